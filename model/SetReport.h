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

// Whether every slot text of the Set parses.
bool EveryTextParses(const TSequenceSet& set);

} // namespace gx5
