/*
 * Keeps the steps in a deque split by m_index: those before it are done, those from it on can be
 * redone. Undo and redo only move the index and copy a state out. Hold counts a step's texts as it
 * comes in and Release as it goes, so the two must stay paired for m_heldBytes to fit the deque.
 */
#include "EditHistory.h"

#include <utility>

namespace gx5 {

TEditHistory::TEditHistory(std::size_t stepLimit, std::size_t byteLimit)
    : m_stepLimit(stepLimit), m_byteLimit(byteLimit) {}

void TEditHistory::Record(std::string name, TEditorState before, TEditorState after,
                          bool selection) {
    // With the undone steps gone, m_index equals the deque's size, so back() below is the last
    // done step.
    while (CanRedo())
        DropNewest();
    if (selection && !m_steps.empty() && m_steps.back().selection) {
        TEditStep& last = m_steps.back();
        // Released before after is overwritten, as the old texts could not be found again later.
        Release(last);
        last.after = std::move(after);
        if (last.after == last.before) {
            // The selection is back where it was: no step at all.
            m_steps.pop_back();
            --m_index;
            return;
        }
        Hold(last);
        return;
    }
    TEditStep step{std::move(name), std::move(before), std::move(after), selection};
    Hold(step);
    m_steps.push_back(std::move(step));
    ++m_index;
    while (m_steps.size() > 1 && (m_steps.size() > m_stepLimit || m_heldBytes > m_byteLimit))
        DropOldest();
}

std::optional<TEditorState> TEditHistory::Undo() {
    if (!CanUndo())
        return std::nullopt;
    // With two steps done, this makes the index 1 and returns m_steps[1].before; Redo then returns
    // m_steps[1].after.
    --m_index;
    return m_steps[m_index].before;
}

std::optional<TEditorState> TEditHistory::Redo() {
    if (!CanRedo())
        return std::nullopt;
    ++m_index;
    return m_steps[m_index - 1].after;
}

void TEditHistory::Clear() {
    m_steps.clear();
    m_index = 0;
    m_references.clear();
    m_heldBytes = 0;
}

std::string TEditHistory::UndoName() const {
    return CanUndo() ? m_steps[m_index - 1].name : std::string();
}

std::string TEditHistory::RedoName() const {
    return CanRedo() ? m_steps[m_index].name : std::string();
}

void TEditHistory::Hold(const TEditStep& step) {
    for (const TEditorState* state : {&step.before, &step.after}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const std::string& text = state->set.Text(slot);
            // A new entry starts at zero, so a text's bytes are added with its first reference
            // only.
            if (m_references[&text]++ == 0)
                m_heldBytes += text.size();
        }
    }
}

void TEditHistory::Release(const TEditStep& step) {
    for (const TEditorState* state : {&step.before, &step.after}) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const std::string& text = state->set.Text(slot);
            // The step must have been held, since find is taken to succeed.
            const auto held = m_references.find(&text);
            if (--held->second == 0) {
                m_heldBytes -= text.size();
                m_references.erase(held);
            }
        }
    }
}

// Drops a step that was undone, so the index stays where it is.
void TEditHistory::DropNewest() {
    Release(m_steps.back());
    m_steps.pop_back();
}

void TEditHistory::DropOldest() {
    Release(m_steps.front());
    m_steps.pop_front();
    // The remaining steps move down one place, and the index with them.
    if (m_index > 0)
        --m_index;
}

} // namespace gx5
