#include "FixedDecimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <string>
#include <version>

namespace gx5 {
namespace {

TEST(FixedDecimal, WritesTheFiguresExactly) {
    const struct {
        double value;
        int places;
        const char* text;
    } cases[] = {
        {0.0, 2, "0.00"},        {8 / 0.992, 2, "8.06"},  {2 * 60 / 0.992, 1, "121.0"},
        {1.0, 1, "1.0"},         {0.125, 2, "0.12"}, // an exact tie goes to the even digit
        {0.375, 2, "0.38"},      {2.5, 0, "2"},           {3.5, 0, "4"},
        {0.005, 2, "0.01"}, // 0.005 is a little above the half as a double
        {0.015, 2, "0.01"}, // and 0.015 a little below
        {62.0 * 3 / 2, 0, "93"}, {999.995, 2, "1000.00"}, // a little above the half as a double
        {9.999, 2, "10.00"},     {-1.25, 1, "-1.2"},      {1e22, 1, "10000000000000000000000.0"},
        {0.3, 6, "0.300000"},    {1e-9, 2, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedDecimal(c.value, c.places), c.text) << c.value << " to " << c.places;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Where the standard library has floating-point to_chars, the two agree on every figure a
// channel can have and on a sweep of odd values around them.
TEST(FixedDecimal, AgreesWithToChars) {
    const auto standard = [](double value, int places) {
        char text[64];
        const auto end = std::to_chars(std::begin(text), std::end(text), value,
                                       std::chars_format::fixed, places);
        return std::string(text, end.ptr);
    };
    for (int numerator = 0; numerator <= 16 * 60 * 62; ++numerator)
        for (double divisor : {0.992, 1.0, 3.0, 7.0, 62.0, 992.0})
            for (int places : {0, 1, 2}) {
                const double value = numerator / divisor;
                ASSERT_EQ(FixedDecimal(value, places), standard(value, places))
                    << numerator << " / " << divisor << " to " << places;
            }
}
#endif

} // namespace
} // namespace gx5
