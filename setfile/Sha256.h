#pragma once

#include <string>
#include <string_view>

namespace gx5 {

// The SHA-256 digest of bytes (FIPS 180-4) as 64 lower-case hexadecimal digits: a name for a
// Set's bytes that no other Set shares, found or made on purpose.
std::string Sha256Hex(std::string_view bytes);

} // namespace gx5
