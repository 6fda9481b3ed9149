#pragma once

#include <thread>

namespace gx5 {

// Start-up work that waits on others more than it computes, begun on a thread of its own
// before the application object so that it runs while Qt connects to the display:
// - the connection to the session bus, which Qt's accessibility support makes at the first
//   label and waits for; where there is no session bus, libdbus first tries to start one
//   (1 to 4 ms of the window's start-up under Xvfb, nothing measurable on a desktop; not in
//   a build with AddressSanitizer, see BackgroundSetUp.cpp);
// - fontconfig reading its configuration and font caches, otherwise done at the window's
//   first text (2 to 4 ms of the window's start-up).
// Join it before the first widget is made.
std::thread StartBackgroundSetUp();

} // namespace gx5
