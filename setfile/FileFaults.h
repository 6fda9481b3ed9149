#pragma once

#include "SetFileIo.h"

namespace gx5 {

// Fault injection for tests, linked only into them: the next `calls` file system calls of a
// load or a save succeed, the one after fails with EIO (or throws std::bad_alloc, or the
// process is killed there as by SIGKILL), and everything after it runs normally again. Only
// calls of the given kind count and fail when one is given.
enum class TInjectedFault { InputOutputError, OutOfMemory, Killed };
void InjectFileFault(int calls, TInjectedFault fault = TInjectedFault::InputOutputError,
                     TFileCall call = TFileCall::Any);
// Whether an armed fault is still waiting, so a test can tell when an operation got through
// without reaching it.
bool InjectedFaultPending();
void ClearInjectedFault();

} // namespace gx5
