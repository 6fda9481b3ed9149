/*
 * Holds a fixed table of named patterns, each with one row of 16 steps per channel, and hands it
 * out as a read-only view. The names are only marked for translation here, so whoever shows one
 * has to translate it. The table's order is the order callers see.
 */
#include "PatternLibrary.h"

namespace gx5 {

namespace {

// A cycle is 16 steps, 0.992 s; a gap of one or two dark steps joins pulses into one flash.
const TNamedPattern kPatterns[] = {
    {GX5_TRANSLATABLE("gx5::TPatterns", "Single Flash"), "OO--------------", "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Single Flash, Fast"), "OO------OO------",
     "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Double Flash"), "O-O-------------", "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Double Flash, Fast"), "O-O-----O-O-----",
     "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Triple Flash"), "O-O-O-----------", "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Quad Flash"), "O-O-O-O---------", "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Three a Second"), "O----O----O-----", "----------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Wig-Wag"), "OOOOOOOO--------", "--------OOOOOOOO"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Wig-Wag, Fast"), "OOOO----OOOO----", "----OOOO----OOOO"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Wig-Wag, Double Flash"), "O-O-------------",
     "--------O-O-----"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Wig-Wag, Quad Flash"), "O-O-O-O---------",
     "--------O-O-O-O-"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Both Together, Double Flash"), "O-O-------------",
     "O-O-------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Both Together, Slow"), "OOOO------------",
     "OOOO------------"},
    {GX5_TRANSLATABLE("gx5::TPatterns", "Steady"), "OOOOOOOOOOOOOOOO", "OOOOOOOOOOOOOOOO"},
};

} // namespace

// The span points at the static table and copies nothing, so it and the texts in it stay valid for
// the whole run. Its length follows the table when a pattern is added or removed.
std::span<const TNamedPattern> PatternLibrary() {
    return kPatterns;
}

} // namespace gx5
