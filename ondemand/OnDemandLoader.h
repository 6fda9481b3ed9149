#pragma once

#include "ondemand/OnDemand.h"

namespace gx5 {

// The module of OnDemand.h, loaded on first use and kept until the program ends. It is looked
// for beside the program (the build tree), then where the package installs it. Throws
// TExportError, saying why, when neither loads.
const TOnDemandFunctions& OnDemand();

// The bytes of an animation for a file name ending in .gif or .webp (any case), encoded by
// the module. Throws TExportError for any other name.
QByteArray EncodedAnimation(const QString& path, const std::vector<QImage>& cycle,
                            int speedDivisor);

} // namespace gx5
