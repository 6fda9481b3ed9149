#pragma once

namespace gx5 {

// What Qt's own interfaces cannot tell a screen reader: the Set Overview's eight sequences,
// painted rather than built of widgets, as a list of items that can be read and chosen; and
// whether a strobe lamp is lit or dark, read when asked rather than announced at every step.
// Installed before the first window is made; a second call does nothing.
void InstallAccessibleInterfaces();

} // namespace gx5
