#pragma once

#include "ondemand/OnDemand.h"

namespace gx5 {

// The module of OnDemand.h, loaded on first use and kept until the program ends. It is looked
// for beside the program (the build tree), then where the package installs it. Throws
// TExportError, saying why, when neither loads.
const TOnDemandFunctions& OnDemand();

} // namespace gx5
