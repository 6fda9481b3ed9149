#pragma once

#include <thread>

namespace gx5 {

// Lets fontconfig read its configuration and font caches on a thread of its own while Qt
// connects to the display, instead of at the window's first text: about 5 ms of start-up
// that then runs beside other work. Join it before the first widget is made.
std::thread StartFontSetUp();

} // namespace gx5
