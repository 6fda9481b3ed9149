#pragma once

class QWidget;

namespace gx5 {

enum class TClosingAnswer { Save, Discard, Cancel };

// Asks before closing loses work: a modified Set, or else steps of sequence `selection` not
// applied. Save is the default answer, Esc cancels.
TClosingAnswer AskBeforeClosing(QWidget* parent, bool modified, int selection);

} // namespace gx5
