/*
 * Collects the embedded pictures in eight sizes, so Qt can choose a fitting one.
 */
#include "ProgramIcon.h"

namespace gx5 {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/gx5sim-%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace gx5
