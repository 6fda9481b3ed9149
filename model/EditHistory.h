#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "StepEditor.h"

namespace gx5 {

// One undoable edit: the editor's whole state before and after it, and its name for the Edit
// menu. A state is cheap to keep: a Set shares its texts with its copies.
struct TEditStep {
    std::string name;
    TEditorState before;
    TEditorState after;
    bool selection = false; // a change of the selected sequence only
};

// The undo history, bounded two ways: at most stepLimit steps, and at most byteLimit bytes of
// slot texts held by its steps (each text counted once, however many steps share it). When a
// new step passes either bound the oldest steps are dropped first; the newest step is always
// kept, so the last edit can be undone even when it alone is larger than the bound.
class TEditHistory {
public:
    TEditHistory(std::size_t stepLimit, std::size_t byteLimit);

    // Records an edit already made. Steps that were undone are dropped. A selection step that
    // follows a selection step merges with it, and drops out when the two end where they began.
    void Record(std::string name, TEditorState before, TEditorState after, bool selection);

    // The state to restore, or none when there is nothing to undo or redo.
    std::optional<TEditorState> Undo();
    std::optional<TEditorState> Redo();
    void Clear();

    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_steps.size(); }
    // The names of the steps that Undo and Redo would take back or make again; empty if none.
    std::string UndoName() const;
    std::string RedoName() const;

    std::size_t Count() const { return m_steps.size(); }
    // How many steps are done: Undo takes back the step before this index.
    std::size_t Index() const { return m_index; }
    std::size_t HeldBytes() const { return m_heldBytes; }

private:
    void Hold(const TEditStep& step);
    void Release(const TEditStep& step);
    void DropNewest();
    void DropOldest();

    std::size_t m_stepLimit;
    std::size_t m_byteLimit;
    std::deque<TEditStep> m_steps;
    std::size_t m_index = 0;
    // How many times the steps refer to each text, by the text's address.
    std::unordered_map<const std::string*, std::size_t> m_references;
    std::size_t m_heldBytes = 0;
};

} // namespace gx5
