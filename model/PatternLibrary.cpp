#include "PatternLibrary.h"

namespace gx5 {

namespace {

#define PATTERN(text) GX5_TRANSLATABLE("gx5::TPatterns", text)

// A cycle is 16 steps, 0.992 s; a gap of one or two dark steps joins pulses into one flash.
const TNamedPattern kPatterns[] = {
    {PATTERN("Single Flash"), "OO--------------", "----------------"},
    {PATTERN("Single Flash, Fast"), "OO------OO------", "----------------"},
    {PATTERN("Double Flash"), "O-O-------------", "----------------"},
    {PATTERN("Double Flash, Fast"), "O-O-----O-O-----", "----------------"},
    {PATTERN("Triple Flash"), "O-O-O-----------", "----------------"},
    {PATTERN("Quad Flash"), "O-O-O-O---------", "----------------"},
    {PATTERN("Three a Second"), "O----O----O-----", "----------------"},
    {PATTERN("Wig-Wag"), "OOOOOOOO--------", "--------OOOOOOOO"},
    {PATTERN("Wig-Wag, Fast"), "OOOO----OOOO----", "----OOOO----OOOO"},
    {PATTERN("Wig-Wag, Double Flash"), "O-O-------------", "--------O-O-----"},
    {PATTERN("Wig-Wag, Quad Flash"), "O-O-O-O---------", "--------O-O-O-O-"},
    {PATTERN("Both Together, Double Flash"), "O-O-------------", "O-O-------------"},
    {PATTERN("Both Together, Slow"), "OOOO------------", "OOOO------------"},
    {PATTERN("Steady"), "OOOOOOOOOOOOOOOO", "OOOOOOOOOOOOOOOO"},
};

#undef PATTERN

} // namespace

std::span<const TNamedPattern> PatternLibrary() {
    return kPatterns;
}

} // namespace gx5
