#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "LightSystem.h"
#include "SequenceSet.h"

namespace gx5 {

// A system file (".gx5system", UTF-8) in the form of a rules file: one section a unit, named
// by the section, and its keys:
//   set = Wingtip.txt       a Set file, its path relative to the system file
//   sequence = 2            0 to 7
//   flash1 = O-------O----- or the unit's own two texts instead of set and sequence
//   flash2 = ...
//   offset = 0              steps 0 to 15 on the shared clock (step s shows at s + offset), or
//                           free: not on the sync line (0 when not given)
//   sector = 180..360       degrees clockwise from straight ahead (0..360 when not given)
// Blank lines and lines starting with "#" or ";" are skipped, and so is a byte order mark.
struct TSystemEntry {
    std::string name;
    int line = 0; // of its [name]
    std::optional<std::string> set;
    int setLine = 0;
    int sequence = 0;
    std::optional<std::string> flash1;
    std::optional<std::string> flash2;
    std::optional<int> offset = 0; // none: free
    TSector sector;

    friend bool operator==(const TSystemEntry&, const TSystemEntry&) = default;
};

// What is wrong at a line (from 1): "sequence 9 is not 0 to 7".
struct TSystemFault {
    int line = 0;
    std::string what;

    friend bool operator==(const TSystemFault&, const TSystemFault&) = default;
};

struct TSystemText {
    std::vector<TSystemEntry> entries;
    std::vector<TSystemFault> faults; // any fault: no entry is used
};

// The most a system file may hold, wherever it is read.
inline constexpr std::size_t kLongestSystemFile = std::size_t{1} << 20;

TSystemText ReadSystemText(std::string_view text);

// One "key = value" of a unit read into the entry, as the file's line would be: the fault in
// the words ReadSystemText gives ("offset 16 is neither 0 to 15 nor free"), or empty. For the
// editors of a system, which take a unit's fields one at a time.
std::string ReadSystemKey(TSystemEntry& entry, std::string_view key, std::string_view value);

// The system file's text for entries, as ReadSystemText reads it back.
std::string WriteSystemText(const std::vector<TSystemEntry>& entries);

// A Set file by its path as written in the system file: its Set, or why it cannot be read.
using TSetFileLoader = std::function<std::variant<TSequenceSet, std::string>(const std::string& path)>;

// The units of a system read without fault: each entry's sequence from its Set (read through
// load, once a path) or its own texts. A Set that cannot be read is a fault at its set line;
// with any fault there are no units.
struct TLightSystem {
    std::vector<TSystemUnit> units;
    std::vector<TSystemFault> faults;
};
TLightSystem ResolveSystem(const TSystemText& text, const TSetFileLoader& load);

// The entries with each unit's Set and sequence replaced by the texts it plays, so that the
// system file travels alone (to a page, which has no files beside it).
std::vector<TSystemEntry> SelfContained(std::vector<TSystemEntry> entries,
                                        const std::vector<TSystemUnit>& units);

} // namespace gx5
