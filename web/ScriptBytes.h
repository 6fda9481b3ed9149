#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>

namespace gx5 {

// A Uint8Array of the script's as bytes of the core's: copied in one go, never read as text.
inline std::string Bytes(const emscripten::val& array) {
    const auto length = array["length"].as<std::size_t>();
    std::string bytes(length, '\0');
    emscripten::val view(
        emscripten::typed_memory_view(length, reinterpret_cast<std::uint8_t*>(bytes.data())));
    view.call<void>("set", array);
    return bytes;
}

} // namespace gx5
