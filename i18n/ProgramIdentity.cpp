/*
 * Hands out the build's GX5_VERSION literal as a QString.
 */
#include "ProgramIdentity.h"

namespace gx5 {

QString ProgramVersion() {
    return QStringLiteral(GX5_VERSION);
}

} // namespace gx5
