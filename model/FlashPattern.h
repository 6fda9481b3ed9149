#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace gx5 {

// A flash pattern as the player rotates it. Bit 15 (0x8000) is step 1, bit 14 step 2, down to
// bit 0, which is step 16; a set bit is a lit step. Steps play from 1 to 16, so a left rotation
// brings the next step into bit 15.
using TFlashPattern = std::uint16_t;

// The same pattern as the editor shows it: element 0 is step 1, element 15 is step 16.
using TStepRow = std::array<bool, 16>;

inline constexpr int kStepCount = 16;
// The unit shows one step every 62 ms, so a cycle of 16 steps lasts 992 ms.
inline constexpr int kStepMilliseconds = 62;
inline constexpr int kCycleMilliseconds = kStepCount * kStepMilliseconds;

// Whether step (1 to 16) is lit.
bool IsStepLit(TFlashPattern pattern, int step);

// Exact inverses of each other.
TFlashPattern StepsToPattern(const TStepRow& row);
TStepRow PatternToSteps(TFlashPattern pattern);

// The canonical slot text: always 16 characters, step 1 first, "O" lit and "-" dark.
std::string PatternToText(TFlashPattern pattern);

// Reads a slot text. A text starting with "$" is hexadecimal ("$A000"); it fails when nothing
// follows the "$", when a character is not a hex digit, or when the value outgrows 32 bits, and
// only its low 16 bits count. Any other text is a pattern that never fails: "O", "o" and the
// digit "0" are lit, everything else is dark, and the last character is step 16, so a short
// text is right-aligned and a long one keeps only its last 16 characters.
std::optional<TFlashPattern> TextToPattern(std::string_view text);

// The two patterns a sequence plays from its Flash 1 and Flash 2 texts: one text that does not
// parse darkens the whole sequence, the good channel included.
std::array<TFlashPattern, 2> PlayedPatterns(std::string_view flash1Text,
                                            std::string_view flash2Text);

} // namespace gx5
