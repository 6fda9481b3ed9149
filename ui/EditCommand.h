#pragma once

#include <QUndoCommand>

#include <functional>

#include "model/StepEditor.h"

namespace gx5 {

// One undoable edit: the editor's whole state before and after it. The edit has already been
// made when the command is pushed, so the first redo does nothing. Consecutive changes of
// selection merge into one step, and one that ends where it began drops out of the history.
class TEditCommand final : public QUndoCommand {
public:
    using TRestore = std::function<void(const TEditorState&)>;

    TEditCommand(const QString& text, TEditorState before, TEditorState after, bool selection,
                 TRestore restore);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TEditorState m_before;
    TEditorState m_after;
    bool m_selection;
    TRestore m_restore;
    bool m_done = true;
};

} // namespace gx5
