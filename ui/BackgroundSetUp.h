#pragma once

#include <thread>

namespace gx5 {

// Lets fontconfig read its configuration and font caches on a thread of its own while Qt
// connects to the display, instead of at the window's first text: 2 to 4 ms of the window's
// start-up. Join it before the first widget is made.
std::thread StartBackgroundSetUp();

} // namespace gx5
