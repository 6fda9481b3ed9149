#include "EditCommand.h"

#include <utility>

namespace gx5 {

namespace {

constexpr int kSelectionCommandId = 1;

} // namespace

TEditCommand::TEditCommand(const QString& text, TEditorState before, TEditorState after,
                           bool selection, TRestore restore)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
      m_selection(selection), m_restore(std::move(restore)) {}

void TEditCommand::undo() {
    m_restore(m_before);
    m_done = false;
}

void TEditCommand::redo() {
    if (!m_done)
        m_restore(m_after);
    m_done = true;
}

int TEditCommand::id() const {
    return m_selection ? kSelectionCommandId : -1;
}

bool TEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TEditCommand*>(other);
    m_after = next->m_after;
    setObsolete(m_after == m_before);
    return true;
}

} // namespace gx5
