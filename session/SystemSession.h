#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FigureWords.h"
#include "model/LightSystem.h"
#include "model/PatternRules.h"
#include "model/SystemFile.h"

namespace gx5 {

// The fields of a unit a system's editor shows, as the system file names them.
enum class TSystemField { Name, Set, Sequence, Flash1, Flash2, Offset, Sector };

// A system of units being edited and watched: its entries as the file holds them, each
// resolved to what it plays (a Set read through the loader the front end gives), the rule it
// is judged by, the direction an observer looks from and the shared step clock. Every edit is
// one undo step. The window and the page both edit through it.
class TSystemSession {
public:
    explicit TSystemSession(TSetFileLoader load);

    // Opens a system file's text. Returns its faults; with any, nothing changes.
    std::vector<TSystemFault> Open(std::string_view text);
    // A new system of these units, not saved.
    void StartNew(std::vector<TSystemEntry> entries);
    // The text Save writes, and from then on what counts as saved.
    std::string Text() const { return WriteSystemText(m_entries); }
    void Saved() { m_savedText = Text(); }
    bool IsModified() const { return Text() != m_savedText; }

    const std::vector<TSystemEntry>& Entries() const { return m_entries; }
    const std::vector<TSystemUnit>& Units() const { return m_units; }
    // Why a unit plays dark (its Set cannot be read), or empty.
    const std::string& Problem(int unit) const { return m_problems[static_cast<std::size_t>(unit)]; }
    // A field as the file writes it: "free", "180..360", "(own texts)" for a unit's Set...
    std::string Field(int unit, TSystemField field) const;

    // Edits, each one undo step. A field that does not read changes nothing: the fault is
    // returned in the file's words.
    std::string SetField(int unit, TSystemField field, std::string_view value);
    void AddUnit();
    void RemoveUnit(int unit);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    void Undo();
    void Redo();

    void SetRule(const TPatternRule* rule) { m_rule = rule; }
    const TPatternRule* Rule() const { return m_rule; }
    // The rule's verdicts; none without a rule.
    std::vector<TSystemVerdict> Verdicts() const;
    std::vector<TSystemPiece> Pieces() const { return SystemPieces(m_units); }

    // The direction an observer looks from, degrees clockwise from straight ahead.
    void SetDirection(double degrees);
    double Direction() const { return m_direction; }
    // The piece of the circle the observer stands in.
    TSystemPiece SeenPiece() const;
    // What the observer sees, in the words given: "Seen from 135° (110..180): Right wingtip,
    // Tail", or that no unit lights the direction.
    std::string SeenText(const TWordBook& words) const;

    // The shared step clock: one step a tick, 1 to 16.
    void Tick() { m_step = m_step % kStepCount + 1; }
    int Step() const { return m_step; }
    // Whether a unit's channel is lit at the shared step now (a free unit at offset 0).
    bool IsLit(int unit, int channel) const;

private:
    void Change(std::vector<TSystemEntry> entries);
    void Resolve();

    TSetFileLoader m_load;
    std::vector<TSystemEntry> m_entries;
    std::vector<TSystemUnit> m_units;
    std::vector<std::string> m_problems;
    std::vector<std::vector<TSystemEntry>> m_undo;
    std::vector<std::vector<TSystemEntry>> m_redo;
    std::string m_savedText;
    const TPatternRule* m_rule = nullptr;
    double m_direction = 0;
    int m_step = 1;
};

} // namespace gx5
