#pragma once

#include "StartOptions.h"

namespace gx5 {

// Commands on a system of several units (--system SYSTEM, a .gx5system file; see
// model/SystemFile.h). A system that does not read is said one line a mistake, naming the file
// and the line, and nothing of it is judged.

// --report --system: a header and one line a piece (model/LightSystem.h). Returns 0, or 1 when
// the system cannot be read or standard output cannot be written.
int PrintSystemReport(const TStartOptions& options);

// --check RULE --system: a header, one line a piece and one with sector "all" where the rule
// asks every direction lit. Returns 0 when everything passes, 1 when anything fails, 2 when
// the system or the rules cannot be read or standard output cannot be written.
int RunSystemCheck(const TStartOptions& options);

// --export-animation OUT --system SYSTEM --direction DEG. Returns 0, or 1 once the failure is
// said.
int RunSystemAnimation(const TStartOptions& options);

} // namespace gx5
