#include "FixedDecimal.h"

#include <cassert>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace gx5 {

namespace {

// An unsigned integer of any size as decimal digits, little-endian in base 10^9 limbs: enough
// arithmetic for mantissa x 2^exponent x 10^places, done exactly.
class TBigDecimal {
public:
    explicit TBigDecimal(std::uint64_t value) {
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    void Multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (auto& limb : m_limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    // Divides by 2 and returns the remainder.
    unsigned Halve() {
        std::uint64_t remainder = 0;
        for (auto limb = m_limbs.rbegin(); limb != m_limbs.rend(); ++limb) {
            const std::uint64_t current = remainder * kBase + *limb;
            *limb = static_cast<std::uint32_t>(current / 2);
            remainder = current % 2;
        }
        while (m_limbs.size() > 1 && m_limbs.back() == 0)
            m_limbs.pop_back();
        return static_cast<unsigned>(remainder);
    }

    void Increment() {
        for (auto& limb : m_limbs) {
            if (++limb < kBase)
                return;
            limb = 0;
        }
        m_limbs.push_back(1);
    }

    bool IsOdd() const { return m_limbs.front() % 2 != 0; }

    std::string Digits() const {
        std::string digits = std::to_string(m_limbs.back());
        for (auto limb = m_limbs.rbegin() + 1; limb != m_limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            digits += std::string(9 - part.size(), '0') + part;
        }
        return digits;
    }

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs;
};

} // namespace

std::string FixedDecimal(double value, int places) {
    assert(places >= 0 && places <= 6 && std::isfinite(value));
    const bool negative = std::signbit(value);
    int exponent = 0;
    // |value| = mantissa x 2^(exponent - 53), with the mantissa a 53-bit integer.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;

    TBigDecimal scaled(mantissa);
    for (int place = 0; place < places; ++place)
        scaled.Multiply(10);
    for (; exponent > 0; --exponent)
        scaled.Multiply(2);
    // Shifted right bit by bit, remembering the first bit shifted out (a half) and whether any
    // later one was set (more than a half), to round to nearest with ties to even.
    bool half = false;
    bool belowHalf = false;
    for (; exponent < 0; ++exponent) {
        belowHalf = belowHalf || half;
        half = scaled.Halve() != 0;
    }
    if (half && (belowHalf || scaled.IsOdd()))
        scaled.Increment();

    std::string digits = scaled.Digits();
    if (digits.size() <= static_cast<std::size_t>(places))
        digits.insert(0, static_cast<std::size_t>(places) + 1 - digits.size(), '0');
    std::string text = negative ? "-" : "";
    text += digits.substr(0, digits.size() - static_cast<std::size_t>(places));
    if (places > 0)
        text += "." + digits.substr(digits.size() - static_cast<std::size_t>(places));
    return text;
}

} // namespace gx5
