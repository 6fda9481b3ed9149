#pragma once

#include <string>

namespace gx5 {

// value written with exactly `places` digits after a decimal point (0 to 6), rounded from the
// double's exact binary value to the nearest, ties to even: the bytes that
// std::to_chars(..., std::chars_format::fixed, places) writes, in every locale and with any
// standard library (some lack floating-point to_chars). Meant for the figures, which stay far
// below 2^53; a larger finite value is still written exactly.
std::string FixedDecimal(double value, int places);

} // namespace gx5
