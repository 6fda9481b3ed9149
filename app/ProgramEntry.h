#pragma once

#include "cli/StartOptions.h"

namespace gx5 {

class TForm1;

// The entry point's part after the window is made: the set file of the command line is loaded
// once the window is up, so that a failure's one "File I/O error." shows over it.
void OpenAtStartUp(TForm1& form, const TStartOptions& options);

} // namespace gx5
