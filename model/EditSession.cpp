/*
 * Runs changes on the editor and records the state before and after each as one history step; undo
 * and redo put a recorded state back into the editor.
 */
#include "EditSession.h"

#include <utility>

namespace gx5 {

TEditSession::TEditSession(TStepEditor& editor, std::size_t stepLimit, std::size_t byteLimit)
    : m_editor(editor), m_history(stepLimit, byteLimit) {}

bool TEditSession::Edit(std::string name, const std::function<void(TStepEditor&)>& change,
                        TMerge merge) {
    TEditorState before = m_editor.State();
    change(m_editor);
    // A change without effect is not recorded, so the steps that can be redone survive it.
    if (m_editor.State() == before)
        return false;
    m_history.Record(std::move(name), std::move(before), m_editor.State(),
                     merge == TMerge::Selection);
    return true;
}

bool TEditSession::Undo() {
    const auto state = m_history.Undo();
    if (state)
        m_editor.Restore(*state);
    return state.has_value();
}

bool TEditSession::Redo() {
    const auto state = m_history.Redo();
    if (state)
        m_editor.Restore(*state);
    return state.has_value();
}

void TEditSession::Clear() {
    m_history.Clear();
}

} // namespace gx5
