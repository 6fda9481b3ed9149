#pragma once

#include <optional>

#include "ClientArea.h"
#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"

namespace gx5 {

// The client area showing the model; nothing is ever read back from a control.

// The tooltips of "Apply", "Load Set", "Save Set" and the selector, in the unit's own words,
// and the descriptions a screen reader reads in the user's language.
void SetTooltips(const TClientArea& client);

// The row of the step box that has the keyboard focus, if one has; whether the selector has.
std::optional<TChannel> FocusedStepRow(const TClientArea& client);
bool SelectorHasFocus(const TClientArea& client);

// The sixteen slot fields show the Set's texts (at most what a field holds).
void ShowSlotTexts(const TClientArea& client, const TSequenceSet& set);
// The selector shows the selected sequence, without an event: a restored selection must not
// be read from the Set again.
void ShowSelectedItem(const TClientArea& client, int selection);
// The 32 step boxes show the editor's rows, without an event.
void ShowStepRows(const TClientArea& client, const TStepEditor& editor);
// "Apply" is drawn as the emphasised button while steps are not applied, so a change that it
// would store, and choosing another sequence would lose, is seen before it is lost.
void ShowApplyEmphasis(const TClientArea& client, bool unapplied);
// The three strobe pictures show the player's lamps.
void ShowStrobes(const TClientArea& client, const TFlashPlayer& player);

} // namespace gx5
