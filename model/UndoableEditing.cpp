/*
 * Records edits by comparing the editor's whole state before and after a change, and undoes them
 * by restoring a recorded state. Restoring does not pass through Edit, so undo and redo add no
 * steps. The editor is held by reference and must outlive this object.
 */
#include "UndoableEditing.h"

#include <utility>

namespace gx5 {

TUndoableEditing::TUndoableEditing(TStepEditor& editor, std::size_t stepLimit,
                                   std::size_t byteLimit)
    : m_editor(editor), m_history(stepLimit, byteLimit) {}

bool TUndoableEditing::Edit(std::string name, const std::function<void(TStepEditor&)>& change,
                        TMerge merge) {
    // Taken before the change runs, since this copy is what undo will restore.
    TEditorState before = m_editor.State();
    change(m_editor);
    if (m_editor.State() == before)
        return false;
    m_history.Record(std::move(name), std::move(before), m_editor.State(),
                     merge == TMerge::Selection);
    return true;
}

bool TUndoableEditing::Undo() {
    const auto state = m_history.Undo();
    if (state)
        m_editor.Restore(*state);
    return state.has_value();
}

bool TUndoableEditing::Redo() {
    const auto state = m_history.Redo();
    if (state)
        m_editor.Restore(*state);
    return state.has_value();
}

void TUndoableEditing::Clear() {
    m_history.Clear();
}

} // namespace gx5
