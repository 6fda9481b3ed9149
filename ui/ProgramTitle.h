/*
 * Keeps the title in one inline constant shared by its includers.
 */
#pragma once

#include <QString>

namespace gx5 {

inline const QString kProgramTitle = QStringLiteral("GX-5 Simulator");

} // namespace gx5
