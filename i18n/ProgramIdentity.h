#pragma once

#include <QString>

namespace gx5 {

// The program's name as its window, dialogs and documents give it.
inline const QString kProgramTitle = QStringLiteral("GX-5 Simulator");

// The version the program says it is ("1.1.0"), the project's own.
QString ProgramVersion();

} // namespace gx5
