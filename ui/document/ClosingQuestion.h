#pragma once

class QWidget;

namespace gx5 {

enum class TClosingAnswer { Save, ApplyAndSave, Discard, Cancel };

// Asks before closing loses work: a modified Set, or steps of sequence `selection` not
// applied. With steps not applied, the default answer applies them and saves ("Apply and
// Save"), since saving the Set without them would lose them; otherwise it is Save. Esc cancels.
TClosingAnswer AskBeforeClosing(QWidget* parent, bool modified, bool stepsNotApplied,
                                int selection);

} // namespace gx5
