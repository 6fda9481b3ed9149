#pragma once

#include <QIcon>

namespace gx5 {

// The program's icon, from the same pictures that are installed into the desktop's icon
// theme, the scalable drawing's renderings from 16 to 256 pixels. Each size is read only when
// something asks for it. The window offers the sizes up to 64 pixels, the ones window
// managers draw; larger requests get the larger renderings, and the desktop takes its big
// icons from the installed theme.
QIcon ProgramIcon();

} // namespace gx5
