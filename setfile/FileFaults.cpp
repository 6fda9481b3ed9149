/*
 * Counts down the file calls reported through the file call hook and makes one of them fail. The
 * armed state is global, so arming again replaces the earlier fault.
 */
#include "FileFaults.h"

#include <cerrno>
#include <csignal>
#include <new>

namespace gx5 {

namespace {

int g_callsBeforeFault = -1;
TInjectedFault g_fault = TInjectedFault::InputOutputError;
TFileCall g_faultCall = TFileCall::Any;

bool FaultDue(TFileCall call) {
    if (g_callsBeforeFault < 0 || (g_faultCall != TFileCall::Any && g_faultCall != call))
        return false;
    // With calls at 2, two matching calls pass (2, then 1) and the third finds 0 and fails.
    if (g_callsBeforeFault-- > 0)
        return false;
    // Disarmed before the throw, so the calls of any cleanup run normally.
    g_callsBeforeFault = -1;
    if (g_fault == TInjectedFault::OutOfMemory)
        throw std::bad_alloc();
    if (g_fault == TInjectedFault::Killed)
        ::raise(SIGKILL);
    errno = EIO;
    return true;
}

} // namespace

void InjectFileFault(int calls, TInjectedFault fault, TFileCall call) {
    g_callsBeforeFault = calls;
    g_fault = fault;
    g_faultCall = call;
    SetFileCallHook(FaultDue);
}

bool InjectedFaultPending() {
    return g_callsBeforeFault >= 0;
}

void ClearInjectedFault() {
    g_callsBeforeFault = -1;
    SetFileCallHook(nullptr);
}

} // namespace gx5
