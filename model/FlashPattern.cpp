/*
 * Converts a channel's steps between a row of flags, a 16-bit pattern and text. StepBit sets the
 * order the conversions share: the first step is the highest bit, so a pattern reads from left to
 * right like its text.
 */
#include "FlashPattern.h"

namespace gx5 {

namespace {

// Index 0 gives 0x8000 and index 15 gives 0x0001; the index must not be negative.
TFlashPattern StepBit(int stepIndex) {
    return static_cast<TFlashPattern>(0x8000u >> stepIndex);
}

std::optional<unsigned> HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return static_cast<unsigned>(c - '0');
    if (c >= 'A' && c <= 'F')
        return static_cast<unsigned>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f')
        return static_cast<unsigned>(c - 'a' + 10);
    return std::nullopt;
}

std::optional<TFlashPattern> HexTextToPattern(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits) {
        const auto digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        // Checked before the digit is taken, so leading zeros never overflow.
        if (value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16u + *digit;
    }
    // Only the last four digits count: "18001" gives 0x8001.
    return static_cast<TFlashPattern>(value & 0xFFFFu);
}

// The digit zero counts as lit, like the letter O; any other character, "1" included, is dark.
bool IsLitCharacter(char c) {
    return c == 'O' || c == 'o' || c == '0';
}

} // namespace

TFlashPattern StepsToPattern(const TStepRow& row) {
    TFlashPattern pattern = 0;
    for (int i = 0; i < kStepCount; ++i) {
        if (row[static_cast<std::size_t>(i)])
            pattern |= StepBit(i);
    }
    return pattern;
}

// Steps count from 1 here, while StepBit counts from 0.
bool IsStepLit(TFlashPattern pattern, int step) {
    return (pattern & StepBit(step - 1)) != 0;
}

TStepRow PatternToSteps(TFlashPattern pattern) {
    TStepRow row{};
    for (int i = 0; i < kStepCount; ++i)
        row[static_cast<std::size_t>(i)] = IsStepLit(pattern, i + 1);
    return row;
}

std::string PatternToText(TFlashPattern pattern) {
    std::string text;
    text.reserve(kStepCount);
    for (int i = 0; i < kStepCount; ++i)
        text.push_back((pattern & StepBit(i)) != 0 ? 'O' : '-');
    return text;
}

std::optional<TFlashPattern> TextToPattern(std::string_view text) {
    // Only text starting with "$" can fail, for example "$" alone; empty text gives a dark
    // pattern.
    if (!text.empty() && text.front() == '$')
        return HexTextToPattern(text.substr(1));
    // Shifting a 16-bit accumulator drops the characters beyond the last sixteen.
    TFlashPattern pattern = 0;
    // Short text fills the last steps, not the first: "O-" gives 0x0002, which is step 15.
    for (char c : text)
        pattern = static_cast<TFlashPattern>((pattern << 1) | (IsLitCharacter(c) ? 1u : 0u));
    return pattern;
}

std::array<TFlashPattern, 2> PlayedPatterns(std::string_view flash1Text,
                                            std::string_view flash2Text) {
    const auto flash1 = TextToPattern(flash1Text);
    const auto flash2 = TextToPattern(flash2Text);
    // One unreadable text darkens both channels, even if the other could be read.
    if (!flash1 || !flash2)
        return {0, 0};
    return {*flash1, *flash2};
}

} // namespace gx5
