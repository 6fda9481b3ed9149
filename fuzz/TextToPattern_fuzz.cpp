// Any bytes as a slot text: reading it must agree with a slow, obviously right reading.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "model/FlashPattern.h"

namespace {

// Aborts rather than asserts, so the check also holds in builds with NDEBUG; the fuzzer reports
// the abort as a crash.
void Check(bool holds) {
    if (!holds)
        std::abort();
}

// Takes the digits after the "$". No digits, a character that is not hex, or more than eight
// significant digits give nothing; otherwise the low 16 bits remain, so "12345" gives 0x2345.
std::optional<gx5::TFlashPattern> ReferenceHex(std::string_view digits) {
    if (digits.empty())
        return std::nullopt;
    // Leading zeros are not significant: "000000001" has nine digits and still reads as 1.
    const auto nonZero = digits.find_first_not_of('0');
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // The mask keeps long inputs from overflowing, as the loop must reach the end to find a
        // bad character there.
        value = (value * 16 + static_cast<std::uint64_t>(digit)) & 0xFFFFFFFFu;
    }
    // More than eight significant digits do not fit in 32 bits.
    if (nonZero != std::string_view::npos && digits.size() - nonZero > 8)
        return std::nullopt;
    return static_cast<gx5::TFlashPattern>(value & 0xFFFF);
}

// Only the last 16 characters count, the last one being bit 0. "O", "o" and the digit "0" set a
// bit and anything else clears it, so "O-O" gives 5 and an empty text 0.
gx5::TFlashPattern ReferencePattern(std::string_view text) {
    if (text.size() > 16)
        text = text.substr(text.size() - 16);
    unsigned value = 0;
    for (char c : text)
        value = value * 2 + ((c == 'O' || c == 'o' || c == '0') ? 1 : 0);
    return static_cast<gx5::TFlashPattern>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto pattern = gx5::TextToPattern(text);
    if (!text.empty() && text.front() == '$')
        Check(pattern == ReferenceHex(text.substr(1)));
    else
        Check(pattern == ReferencePattern(text));

    if (size >= 2) {
        // The first byte is the high one: 0x12 and 0x34 make 0x1234.
        const auto word = static_cast<gx5::TFlashPattern>(data[0] << 8 | data[1]);
        const std::string canonical = gx5::PatternToText(word);
        Check(canonical.size() == 16);
        Check(gx5::TextToPattern(canonical) == word);
        Check(gx5::StepsToPattern(gx5::PatternToSteps(word)) == word);
    }
    return 0;
}
