#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "SequenceSet.h"

namespace gx5 {

// The Set as tab-separated values: a header line, then one line for each sequence and channel
// with the columns sequence, channel, text, pulses, flashes, flashes_per_second, lit_percent,
// relation and note. toUtf8 turns a slot text's bytes into UTF-8; a tab, line break or
// backslash in a text is written as \t, \n, \r or \\ so that every line keeps its nine
// columns.
std::string SetReport(const TSequenceSet& set,
                      const std::function<std::string(std::string_view)>& toUtf8);

// The same in pieces, for many files in one report: the header, with a first column "file"
// when asked, and the lines of one Set, each starting with fileField and a tab unless it is
// empty.
std::string SetReportHeader(bool withFile);
std::string SetReportLines(const TSequenceSet& set,
                           const std::function<std::string(std::string_view)>& toUtf8,
                           std::string_view fileField);

// A text written as one field of a line: tabs, line ends, backslashes and other control
// characters as escapes.
std::string EscapedField(std::string_view text);

// Whether every slot text of the Set parses.
bool EveryTextParses(const TSequenceSet& set);

} // namespace gx5
