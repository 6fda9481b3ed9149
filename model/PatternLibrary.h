#pragma once

#include <span>

#include "Translatable.h"

namespace gx5 {

// A classic pattern for the 62 ms step, to start a sequence from.
struct TNamedPattern {
    const char* name; // translated in the context "gx5::TPatterns"
    const char* flash1;
    const char* flash2;
};

// The library, in the order the Steps menu shows it.
std::span<const TNamedPattern> PatternLibrary();

} // namespace gx5
