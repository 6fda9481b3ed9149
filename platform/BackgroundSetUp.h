#pragma once

#include <thread>

namespace gx5 {

// Start-up work that waits on others more than it computes, begun on a thread of its own
// before the application object so that it runs while Qt connects to the display:
// - the connection to the session bus, which Qt's accessibility support makes at the first
//   label and waits for; where there is no session bus, libdbus first tries to start one (not
//   in a build with AddressSanitizer, see BackgroundSetUp.cpp);
// - fontconfig reading its configuration and font caches, otherwise done at the window's
//   first text.
// What each is worth is in bench/README.md.
// Join it before the first widget is made.
std::thread StartBackgroundSetUp();

} // namespace gx5
