#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "EditHistory.h"
#include "StepEditor.h"

namespace gx5 {

// The undo history keeps at most this many steps, and at most this much slot text in them.
inline constexpr std::size_t kUndoStepLimit = 300;
inline constexpr std::size_t kUndoByteLimit = std::size_t{256} << 20;

// Which earlier step an edit may merge with, as a command's merge id does in an undo stack.
enum class TMerge {
    Never,
    Selection, // consecutive changes of the selected sequence make one step
};

// The editor with undo, under the session (session/SetSession): each edit goes through the
// editor and is recorded as one step carrying the name the session gives it, and undo and redo
// put the editor back. An edit that changes nothing records nothing.
class TUndoableEditing {
public:
    explicit TUndoableEditing(TStepEditor& editor, std::size_t stepLimit = kUndoStepLimit,
                              std::size_t byteLimit = kUndoByteLimit);

    // Makes the change and records it; returns whether anything changed.
    bool Edit(std::string name, const std::function<void(TStepEditor&)>& change,
              TMerge merge = TMerge::Never);
    // Return whether a step was taken back or made again.
    bool Undo();
    bool Redo();
    // Makes the editor's state the start of the session: nothing to undo or redo.
    void Clear();

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The names of the steps Undo and Redo would take; empty when there is none.
    std::string UndoName() const { return m_history.UndoName(); }
    std::string RedoName() const { return m_history.RedoName(); }

    const TEditHistory& History() const { return m_history; }
    const TStepEditor& Editor() const { return m_editor; }

private:
    TStepEditor& m_editor;
    TEditHistory m_history;
};

} // namespace gx5
