#pragma once

#include <optional>
#include <vector>

#include "StartOptions.h"
#include "exports/SharedPage.h"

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

// Whether a FILE is a system file, by its name's ".gx5system".
bool IsSystemFile(const QByteArray& path);

// --export-site DIR SYSTEM: the site with the system inside, each unit's Set replaced by the
// texts it plays so that the page carries it whole; nothing once the mistakes are said.
std::optional<std::vector<TSiteFile>> SystemSiteOrFail(const QByteArray& path);

} // namespace gx5
