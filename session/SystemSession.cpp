/*
 * Holds a light system as a list of written entries and derives from it what each unit plays. An
 * edit works on a copy of the list; Change then files the old list for undo, takes the new one and
 * calls Resolve. Undo and Redo exchange whole lists and resolve again. Resolve rebuilds units and
 * problems in the order of the entries, so one index serves all three, and queries such as
 * Verdicts and IsLit read its results.
 */
#include "SystemSession.h"

#include <cmath>

#include "model/FixedDecimal.h"
#include "model/Translatable.h"

namespace gx5 {

namespace {

const char* Key(TSystemField field) {
    switch (field) {
    case TSystemField::Name: return "name";
    case TSystemField::Set: return "set";
    case TSystemField::Sequence: return "sequence";
    case TSystemField::Flash1: return "flash1";
    case TSystemField::Flash2: return "flash2";
    case TSystemField::Offset: return "offset";
    case TSystemField::Sector: return "sector";
    }
    return "";
}

} // namespace

TSystemSession::TSystemSession(TSetFileLoader load) : m_load(std::move(load)) {}

std::vector<TSystemFault> TSystemSession::Open(std::string_view text) {
    const TSystemText read = ReadSystemText(text);
    // Returns before anything is touched, so a text with faults leaves the open system and its
    // history as they were.
    if (!read.faults.empty())
        return read.faults;
    m_entries = read.entries;
    m_undo.clear();
    m_redo.clear();
    Resolve();
    Saved();
    return {};
}

void TSystemSession::StartNew(std::vector<TSystemEntry> entries) {
    m_entries = std::move(entries);
    m_undo.clear();
    m_redo.clear();
    m_savedText.clear();
    Resolve();
}

// The index is not checked and must be valid. With a Set the flash fields read empty; without one
// the sequence does.
std::string TSystemSession::Field(int unit, TSystemField field) const {
    const TSystemEntry& entry = m_entries[static_cast<std::size_t>(unit)];
    switch (field) {
    case TSystemField::Name: return entry.name;
    case TSystemField::Set: return entry.set.value_or("");
    case TSystemField::Sequence: return entry.set ? std::to_string(entry.sequence) : "";
    case TSystemField::Flash1: return entry.set ? "" : entry.flash1.value_or("");
    case TSystemField::Flash2: return entry.set ? "" : entry.flash2.value_or("");
    case TSystemField::Offset: return entry.offset ? std::to_string(*entry.offset) : "free";
    case TSystemField::Sector: return entry.sector.Written();
    }
    return {};
}

// Tries the value on a copy and returns the reason when it is refused, so a refusal changes
// neither entries nor history. An empty answer means accepted, even if the value was the same as
// before.
std::string TSystemSession::SetField(int unit, TSystemField field, std::string_view value) {
    std::vector<TSystemEntry> entries = m_entries;
    TSystemEntry& entry = entries[static_cast<std::size_t>(unit)];
    if (field == TSystemField::Name) {
        const std::string name(value);
        if (name.empty() || name.find_first_of("[]\n\r") != std::string::npos)
            return "a unit's name is not empty and holds no [, ] or line end";
        for (std::size_t other = 0; other < entries.size(); ++other) {
            if (other != static_cast<std::size_t>(unit) && entries[other].name == name)
                return "[" + name + "] is given twice";
        }
        entry.name = name;
    } else if (field == TSystemField::Set && value.empty()) {
        // No Set: the unit plays texts of its own, the Set's sequence kept as they were.
        if (entry.set) {
            // Must be read before Change, which rebuilds m_units from the edited entry; until then
            // it still holds what the Set made the unit play.
            const TSystemUnit& played = m_units[static_cast<std::size_t>(unit)];
            entry.flash1 = PatternToText(played.played[0]);
            entry.flash2 = PatternToText(played.played[1]);
        }
        entry.set.reset();
    } else {
        const std::string fault = ReadSystemKey(entry, Key(field), value);
        if (!fault.empty())
            return fault;
        // Keeps a unit to one source: naming a Set drops its own texts, and giving either text
        // drops the Set.
        if (field == TSystemField::Set) {
            entry.flash1.reset();
            entry.flash2.reset();
        } else if (field == TSystemField::Flash1 || field == TSystemField::Flash2) {
            entry.set.reset();
        }
    }
    // An unchanged value makes no undo step and leaves the redo list alone.
    if (entries != m_entries)
        Change(std::move(entries));
    return {};
}

void TSystemSession::AddUnit() {
    std::vector<TSystemEntry> entries = m_entries;
    TSystemEntry unit;
    // Starts at the count plus one and climbs past names in use: with Unit 1 and Unit 3 present it
    // tries Unit 3, finds it taken and settles on Unit 4.
    for (int number = static_cast<int>(entries.size()) + 1;; ++number) {
        unit.name = "Unit " + std::to_string(number);
        bool taken = false;
        for (const TSystemEntry& entry : entries)
            taken = taken || entry.name == unit.name;
        if (!taken)
            break;
    }
    unit.flash1 = "O---------------";
    unit.flash2 = "----------------";
    entries.push_back(std::move(unit));
    Change(std::move(entries));
}

void TSystemSession::RemoveUnit(int unit) {
    std::vector<TSystemEntry> entries = m_entries;
    // The index must be valid; units behind it move down by one.
    entries.erase(entries.begin() + unit);
    Change(std::move(entries));
}

void TSystemSession::Undo() {
    if (m_undo.empty())
        return;
    m_redo.push_back(std::move(m_entries));
    m_entries = std::move(m_undo.back());
    m_undo.pop_back();
    Resolve();
}

void TSystemSession::Redo() {
    if (m_redo.empty())
        return;
    m_undo.push_back(std::move(m_entries));
    m_entries = std::move(m_redo.back());
    m_redo.pop_back();
    Resolve();
}

std::vector<TSystemVerdict> TSystemSession::Verdicts() const {
    // Without a rule the list is empty, which means not judged rather than passed.
    return m_rule ? CheckSystem(m_units, *m_rule) : std::vector<TSystemVerdict>{};
}

void TSystemSession::SetDirection(double degrees) {
    // fmod keeps the sign of its first argument, so 360 is added and the remainder taken again:
    // -90 becomes 270, 725 becomes 5 and 360 becomes 0.
    m_direction = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
}

TSystemPiece TSystemSession::SeenPiece() const {
    return PieceAt(Pieces(), m_direction);
}

std::string TSystemSession::SeenText(const TWordBook& words) const {
    const TSystemPiece piece = SeenPiece();
    std::string names;
    for (int unit : piece.units)
        names += (names.empty() ? "" : ", ") + m_entries[static_cast<std::size_t>(unit)].name;
    // Whole degrees as typed, a fraction with the user's decimal sign.
    std::string degrees = m_direction == std::floor(m_direction) ? std::to_string(static_cast<int>(m_direction))
                                                                   : FixedDecimal(m_direction, 1);
    // Done before the names are filled in, so a dot in a unit's name stays a dot.
    for (char& c : degrees) {
        if (c == '.')
            c = words.decimalSign;
    }
    const auto say = [&](const char* text) { return words.translate ? words.translate("gx5::TSystemWindow", text, -1) : std::string(text); };
    if (names.empty())
        return Filled(say(GX5_TRANSLATABLE("gx5::TSystemWindow",
                                           "Seen from %1° (%2): no unit lights this direction")),
                      {degrees, piece.sector.Written()});
    return Filled(say(GX5_TRANSLATABLE("gx5::TSystemWindow", "Seen from %1° (%2): %3")),
                  {degrees, piece.sector.Written(), names});
}

bool TSystemSession::IsLit(int unit, int channel) const {
    const TSystemUnit& played = m_units[static_cast<std::size_t>(unit)];
    // A unit with a free offset is shown as if its offset were 0.
    return IsStepLit(ChannelsOnTheSharedClock(played, played.offset.value_or(0))[static_cast<std::size_t>(channel)],
                     m_step);
}

void TSystemSession::Change(std::vector<TSystemEntry> entries) {
    m_undo.push_back(std::move(m_entries));
    // The undone lists led on from the state now left behind, so a new edit drops them.
    m_redo.clear();
    m_entries = std::move(entries);
    Resolve();
}

void TSystemSession::Resolve() {
    m_units.clear();
    m_problems.clear();
    for (const TSystemEntry& entry : m_entries) {
        // Each unit alone: one whose Set cannot be read plays dark and says why.
        TSystemText one;
        one.entries = {entry};
        const TLightSystem resolved = ResolveSystem(one, m_load);
        // Filled from the entry first, so an entry that resolves to no unit still gets one and the
        // indexes stay in step.
        TSystemUnit unit;
        unit.name = entry.name;
        unit.offset = entry.offset;
        unit.sector = entry.sector;
        if (!resolved.units.empty())
            unit = resolved.units.front();
        m_units.push_back(std::move(unit));
        // Keeps the first fault's text; an empty one means no problem.
        m_problems.push_back(resolved.faults.empty() ? std::string() : resolved.faults.front().what);
    }
}

} // namespace gx5
