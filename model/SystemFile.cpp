/*
 * Reads a text of [name] sections into unit entries, writes entries back as such a text, and
 * resolves them into the patterns each unit plays. Reading collects faults with their line numbers
 * instead of stopping at the first, and ResolveSystem carries them on and adds those of set files
 * that cannot be loaded. Both give either a full result or faults with an empty list.
 * SelfContained then uses the resolved units to replace references to set files with texts.
 */
#include "SystemFile.h"

#include <algorithm>
#include <map>

#include "SectionedText.h"

namespace gx5 {

namespace {

// Reads one "key = value" line into the entry. Returns the fault, or empty.
std::string ReadKey(TSystemEntry& entry, const TSectionedLine& line, std::vector<std::string>& seen) {
    const std::string key(line.name);
    const std::string value(line.value);
    if (std::find(seen.begin(), seen.end(), key) != seen.end())
        return key + " is given twice";
    // Noted before the value is read, so a key with a bad value still counts as given, both for a
    // repeat and for Incomplete. A value that is refused leaves its field in the entry as it was.
    seen.push_back(key);
    if (key == "set") {
        if (value.empty())
            return "set names no file";
        entry.set = value;
        entry.setLine = line.number;
    } else if (key == "sequence") {
        const std::optional<int> sequence = WholeNumber(value, kSequenceCount - 1);
        if (!sequence)
            return "sequence " + value + " is not 0 to 7";
        entry.sequence = *sequence;
    } else if (key == "flash1" || key == "flash2") {
        // Parsing is only a check here: the entry keeps the text as written, so "$C000" is not
        // turned into steps.
        if (!TextToPattern(value))
            return key + ": " + value + " is no flash sequence (a \"$\" must be followed by "
                                        "hexadecimal digits)";
        (key == "flash1" ? entry.flash1 : entry.flash2) = value;
    } else if (key == "offset") {
        if (value == "free") {
            // Cleared explicitly, because ReadSystemKey can be given an entry that already has an
            // offset.
            entry.offset.reset();
        } else {
            const std::optional<int> offset = WholeNumber(value, kStepCount - 1);
            if (!offset)
                return "offset " + value + " is neither 0 to 15 nor free";
            entry.offset = *offset;
        }
    } else if (key == "sector") {
        const std::optional<TSector> sector = ReadSector(value);
        if (!sector)
            return "sector " + value + " is not A..B in whole degrees from 0 to 360";
        entry.sector = *sector;
    } else {
        return "unknown key " + key;
    }
    return {};
}

// What a whole section lacks or holds too much of.
std::string Incomplete(const TSystemEntry& entry, const std::vector<std::string>& seen) {
    const auto has = [&](const char* key) { return std::find(seen.begin(), seen.end(), key) != seen.end(); };
    // Keys given, read or not: a key that did not read is said at its own line.
    const bool texts = has("flash1") || has("flash2");
    const bool set = has("set");
    // One of flash1 and flash2 is enough to count as texts. A sequence is accepted only beside a
    // set, since it chooses which of the set's sequences is played.
    if (set && texts)
        return "[" + entry.name + "] has both a set and texts of its own";
    if (!set && !texts)
        return "[" + entry.name + "] has neither a set nor flash1 and flash2";
    if (texts && has("sequence"))
        return "[" + entry.name + "] has a sequence but no set";
    return {};
}

} // namespace

// Reads a single key with the same rules as a whole file. The list of seen keys starts empty on
// each call, so setting a key again is no fault, and the checks on a complete section are not
// made. Only the value is trimmed; the key must match exactly.
std::string ReadSystemKey(TSystemEntry& entry, std::string_view key, std::string_view value) {
    TSectionedLine line;
    line.kind = TSectionedLine::TKind::Setting;
    line.name = key;
    line.value = Trimmed(value);
    std::vector<std::string> seen;
    return ReadKey(entry, line, seen);
}

TSystemText ReadSystemText(std::string_view text) {
    TSystemText read;
    std::vector<std::string> seen;
    const auto finish = [&] {
        if (read.entries.empty())
            return;
        const std::string fault = Incomplete(read.entries.back(), seen);
        if (!fault.empty())
            read.faults.push_back({read.entries.back().line, fault});
    };
    using TKind = TSectionedLine::TKind;
    for (const TSectionedLine& line : SectionedLines(text)) {
        const auto fault = [&](std::string what) { read.faults.push_back({line.number, std::move(what)}); };
        if (line.kind == TKind::Section) {
            // Has to come before the new entry is added and the keys are cleared, as it judges the
            // last entry by the keys seen in it.
            finish();
            seen.clear();
            TSystemEntry entry;
            entry.name = std::string(line.name);
            entry.line = line.number;
            if (!line.closed || entry.name.empty())
                fault(std::string(line.text) + " is not a unit's name: [name]");
            else if (std::any_of(read.entries.begin(), read.entries.end(),
                                 [&](const TSystemEntry& other) { return other.name == entry.name; }))
                fault("[" + entry.name + "] is given twice");
            // Added even when its heading is faulty, so that the keys below it are checked under
            // it and not reported as standing before the first section.
            read.entries.push_back(std::move(entry));
        } else if (line.kind == TKind::Other) {
            fault(std::string(line.text) + " is neither [name] nor key = value");
        } else if (read.entries.empty()) {
            fault(std::string(line.name) + " comes before the first [name]");
        } else {
            const std::string problem = ReadKey(read.entries.back(), line, seen);
            if (!problem.empty())
                fault(problem);
        }
    }
    // No heading follows the last section, so it is checked here.
    finish();
    if (read.entries.empty() && read.faults.empty())
        read.faults.push_back({1, "no unit: a system file holds [name] sections"});
    std::stable_sort(read.faults.begin(), read.faults.end(),
                     [](const TSystemFault& a, const TSystemFault& b) { return a.line < b.line; });
    if (!read.faults.empty())
        read.entries.clear();
    return read;
}

std::string WriteSystemText(const std::vector<TSystemEntry>& entries) {
    std::string text;
    for (const TSystemEntry& entry : entries) {
        text += (text.empty() ? "[" : "\n[") + entry.name + "]\n";
        // Writes either the set with its sequence or the two texts, never both, because Incomplete
        // refuses the mixture when the text is read back.
        if (entry.set) {
            text += "set = " + *entry.set + "\n";
            text += "sequence = " + std::to_string(entry.sequence) + "\n";
        } else {
            text += "flash1 = " + entry.flash1.value_or("----------------") + "\n";
            text += "flash2 = " + entry.flash2.value_or("----------------") + "\n";
        }
        text += "offset = " + (entry.offset ? std::to_string(*entry.offset) : std::string("free")) + "\n";
        text += "sector = " + entry.sector.Written() + "\n";
    }
    return text;
}

TLightSystem ResolveSystem(const TSystemText& text, const TSetFileLoader& load) {
    TLightSystem system;
    system.faults = text.faults;
    // Keyed by the name as written, holding either the Set or the reason it failed. Each name is
    // thus loaded once, failures included, while every unit that uses a failed one still gets a
    // fault at its own line.
    std::map<std::string, std::variant<TSequenceSet, std::string>> sets;
    for (const TSystemEntry& entry : text.entries) {
        TSystemUnit unit;
        unit.name = entry.name;
        unit.offset = entry.offset;
        unit.sector = entry.sector;
        if (entry.set) {
            auto found = sets.find(*entry.set);
            if (found == sets.end())
                found = sets.emplace(*entry.set, load(*entry.set)).first;
            if (const std::string* why = std::get_if<std::string>(&found->second)) {
                system.faults.push_back({entry.setLine, "set " + *entry.set + " cannot be read: " + *why});
                continue;
            }
            const TSequenceSet& set = std::get<TSequenceSet>(found->second);
            unit.played = PlayedPatterns(set.Text(entry.sequence, TChannel::Flash1),
                                         set.Text(entry.sequence, TChannel::Flash2));
        } else {
            unit.played = PlayedPatterns(entry.flash1.value_or(""), entry.flash2.value_or(""));
        }
        system.units.push_back(std::move(unit));
    }
    // Skipped units would shift the later ones, so after a fault none are kept. Without faults,
    // unit n belongs to entry n, which SelfContained depends on.
    if (!system.faults.empty())
        system.units.clear();
    return system;
}

std::vector<TSystemEntry> SelfContained(std::vector<TSystemEntry> entries,
                                        const std::vector<TSystemUnit>& units) {
    // Pairs by position. With no units, as after a fault, the entries come back unchanged.
    for (std::size_t unit = 0; unit < entries.size() && unit < units.size(); ++unit) {
        if (!entries[unit].set)
            continue;
        // Set and sequence go together, since a section with its own texts may have neither. A set
        // text "$C000" is replaced by "OO--------------", the pattern played and not its original
        // spelling.
        entries[unit].set.reset();
        entries[unit].sequence = 0;
        entries[unit].flash1 = PatternToText(units[unit].played[0]);
        entries[unit].flash2 = PatternToText(units[unit].played[1]);
    }
    return entries;
}

} // namespace gx5
