#pragma once

#include <string>
#include <string_view>

#include "SequenceSet.h"

namespace gx5 {

// The Set as tab-separated values: a header line, then one line for each sequence and channel
// with the columns sequence, channel, text, pulses, flashes, flashes_per_second, lit_percent,
// relation, note, flashes_per_minute, on_time_ms, longest_dark_ms and
// effective_intensity_percent. A text is written in UTF-8 from the slot code page, a tab,
// line break or backslash in it as \t, \n, \r or \\, so that every line keeps its columns.
std::string SetReport(const TSequenceSet& set);

// The same in pieces, for many files in one report: the header, with a first column "file"
// when asked, and the lines of one Set, each starting with fileField and a tab unless it is
// empty.
std::string SetReportHeader(bool withFile);
std::string SetReportLines(const TSequenceSet& set, std::string_view fileField);

// A text written as one field of a line: tabs, line ends, backslashes and other control
// characters as escapes.
std::string EscapedField(std::string_view text);

// Whether every slot text of the Set parses.
bool EveryTextParses(const TSequenceSet& set);

} // namespace gx5
