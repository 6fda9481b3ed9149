#pragma once

#include <QIcon>

namespace gx5 {

// The program's icon, from the same pictures that are installed into the desktop's icon
// theme: the scalable drawing's renderings at every size from 16 to 256 pixels.
QIcon ProgramIcon();

} // namespace gx5
