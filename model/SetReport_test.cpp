#include "SetReport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace gx5 {
namespace {

std::vector<std::string> Lines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(SetReportTest, OneLineForEachSequenceAndChannelWithItsFigures) {
    TSequenceSet set;
    set.SetText(0, TChannel::Flash1, "O-O-------------");
    set.SetText(0, TChannel::Flash2, "--------O-O-----");
    set.SetText(1, TChannel::Flash1, "$XYZ");
    set.SetText(1, TChannel::Flash2, "O");
    set.SetText(2, TChannel::Flash1, "OOOOOOOOOOOOOOOO");
    set.SetText(2, TChannel::Flash2, "O---O---O---O---");
    set.SetText(3, TChannel::Flash1, "a\tb\\");
    set.SetText(3, TChannel::Flash2, "");
    const std::vector<std::string> lines = Lines(SetReport(set));
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "sequence\tchannel\ttext\tpulses\tflashes\tflashes_per_second\t"
                        "lit_percent\trelation\tnote\tflashes_per_minute\ton_time_ms\t"
                        "longest_dark_ms\teffective_intensity_percent");
    EXPECT_EQ(lines[1],
              "0\tFlash 1\tO-O-------------\t2\t1\t1.01\t12.50\talternate\t\t60.5\t124\t806\t32.12");
    EXPECT_EQ(lines[2],
              "0\tFlash 2\t--------O-O-----\t2\t1\t1.01\t12.50\talternate\t\t60.5\t124\t806\t32.12");
    EXPECT_EQ(lines[3], "1\tFlash 1\t$XYZ\t0\t0\t0.00\t0.00\tdark\tdoes not parse\t0.0\t0\t992\t0.00");
    EXPECT_EQ(lines[4], "1\tFlash 2\tO\t0\t0\t0.00\t0.00\tdark\t"
                        "plays dark: the other text does not parse\t0.0\t0\t992\t0.00");
    EXPECT_EQ(lines[5],
              "2\tFlash 1\tOOOOOOOOOOOOOOOO\t0\t0\t0.00\t100.00\tpartly together\tsteady\t"
              "0.0\t0\t0\t100.00");
    EXPECT_EQ(lines[6], "2\tFlash 2\tO---O---O---O---\t4\t4\t4.03\t25.00\tpartly together\t"
                        "rate outside 1-4 per second\t241.9\t62\t186\t23.66");
    EXPECT_EQ(lines[7], "3\tFlash 1\ta\\tb\\\\\t0\t0\t0.00\t0.00\tdark\tnever lit\t0.0\t0\t992\t0.00");
    EXPECT_FALSE(EveryTextParses(set));
    EXPECT_TRUE(EveryTextParses(TSequenceSet()));
}

// How bright each channel's weakest flash looks against the lamp held on (Blondel-Rey-Douglas,
// a = 0.2 s, 62 ms a step), as the report writes it.
TEST(SetReportTest, EffectiveIntensityIsTheWeakestFlashsShareOfTheSteadyLamp) {
    const struct {
        const char* text;
        const char* percent;
    } cases[] = {
        {"O---------------", "23.66"}, {"OO--------------", "38.27"},
        {"O-O-------------", "32.12"}, // a double flash is one flash
        {"O-O-O-O-O-O-O-O-", "23.66"}, // flickering: each pulse a flash
        {"OOOOOOOOOOOOOOOO", "100.00"}, {"----------------", "0.00"},
        {"OOOO--------O---", "23.66"}, // the weakest of two flashes
        {"O------------O-O", "41.52"}, // one flash across the cycle's end: 3 lit of 4 steps
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, c.text);
        const std::string line = Lines(SetReport(set))[1];
        EXPECT_EQ(line.substr(line.rfind('\t') + 1), c.percent);
    }
}

// Bytes of a slot text that would steer a terminal (an escape sequence retitling or clearing
// it, a C1 control) are written as their codes; letters beyond ASCII are written in UTF-8.
TEST(SetReportTest, ControlCharactersOfATextAreWrittenAsCodes) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"\x1b[2J-O", "\\x1b[2J-O"},
        {"O\x7f\x01", "O\\x7f\\x01"},
        // Slot texts are Windows-1250: the bytes the code page leaves unused stand for the C1
        // controls of the same value, the first and the last of them here.
        {"\x81"
         "2J",
         "\\u00812J"},
        {"\x83\x98", "\\u0083\\u0098"},
        // The characters just beside them are letters: the euro sign and a no-break space.
        {"\x80\xa0", "\xe2\x82\xac\xc2\xa0"},
        {"Z\xe1"
         "blesk \xa0O",
         "Z\xc3\xa1"
         "blesk \xc2\xa0O"},
        {"line\r\nend", "line\\r\\nend"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, c.text);
        const std::vector<std::string> lines = Lines(SetReport(set));
        ASSERT_EQ(lines.size(), 17u);
        EXPECT_EQ(lines[1].substr(0, lines[1].find('\t', 10)),
                  std::string("0\tFlash 1\t") + c.written);
    }
}

} // namespace
} // namespace gx5
