/*
 * Pushes the model's state into the widgets of the client area, and answers which group of
 * controls holds the keyboard focus. No function here keeps state of its own: each works from the
 * widgets and model objects it is handed, so a part can be shown again whenever its model changes.
 * Array positions tie the two sides together, a slot number to its field and a box index to a
 * channel and a step.
 */
#include "ClientView.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

#include "clipboard/SlotTextStrings.h"
#include "model/UnitLayout.h"
#include "i18n/Tr.h"

namespace gx5 {

namespace {

// Nothing is ever read back from a field: it shows the Set, which keeps the whole text.
constexpr std::size_t kMaxShownBytes = kLongestShownText;

} // namespace

void SetTooltips(const TClientArea& client) {
    QPushButton* const buttons[] = {client.applyButton, client.loadButton, client.saveButton};
    // The hints are matched by position alone, so the array above must keep the order of
    // UnitButtons() and have an entry for each of its buttons.
    for (std::size_t index = 0; index < UnitButtons().size(); ++index)
        buttons[index]->setToolTip(QString::fromUtf8(UnitButtons()[index].hint));
    client.selector->setToolTip(QString::fromUtf8(kSelectorHint));
    const auto words = [](const char* text) { return Tr("gx5::TForm1", text); };
    client.loadButton->setAccessibleDescription(
        words(QT_TRANSLATE_NOOP("gx5::TForm1", "Reads a Set of 8 flash sequences from a file")));
    client.saveButton->setAccessibleDescription(
        words(QT_TRANSLATE_NOOP("gx5::TForm1", "Saves the Set of 8 flash sequences to a file")));
    client.selector->setAccessibleDescription(words(QT_TRANSLATE_NOOP(
        "gx5::TForm1", "Choice from the Set of flash sequences to show and edit")));
}

std::optional<TChannel> FocusedStepRow(const TClientArea& client) {
    // focusWidget() is null when nothing has the focus. That matches no box only because the array
    // has been filled; an entry left null would be taken for the focused one.
    const auto box =
        std::find(client.stepBoxes.begin(), client.stepBoxes.end(), QApplication::focusWidget());
    if (box == client.stepBoxes.end())
        return std::nullopt;
    return StepBoxChannel(static_cast<int>(box - client.stepBoxes.begin()));
}

bool SelectorHasFocus(const TClientArea& client) {
    return std::find(client.items.begin(), client.items.end(), QApplication::focusWidget()) !=
           client.items.end();
}

void ShowSlotTexts(const TClientArea& client, const TSequenceSet& set) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QLineEdit* field = client.slotFields[static_cast<std::size_t>(slot)];
        // The cut is made on the bytes before decoding, so a very long text costs no more than its
        // shown part. substr clamps the count, so a shorter text passes whole.
        field->setText(DecodeSlotText(std::string_view(set.Text(slot)).substr(0, kMaxShownBytes)));
        // setText leaves the cursor at the end, which would scroll a long text out of view at its
        // start.
        field->setCursorPosition(0);
    }
}

void ShowSelectedItem(const TClientArea& client, int selection) {
    // Silences the button group only; the radio buttons' own signals still go out.
    const QSignalBlocker quiet(client.selectorItems);
    client.items[static_cast<std::size_t>(selection)]->setChecked(true);
}

void ShowStepRows(const TClientArea& client, const TStepEditor& editor) {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        QCheckBox* box = client.stepBoxes[static_cast<std::size_t>(index)];
        const QSignalBlocker quiet(box); // shown from the editor, not an edit of it
        // Box 17, for example, is in the Flash 2 row at position 17 % 16 = 1, its second step.
        box->setChecked(
            editor.Row(StepBoxChannel(index))[static_cast<std::size_t>(index % kStepCount)]);
    }
}

void ShowApplyEmphasis(const TClientArea& client, bool unapplied) {
    client.applyButton->setDefault(unapplied);
    const QString purpose =
        Tr("gx5::TForm1",
           QT_TRANSLATE_NOOP("gx5::TForm1", "Stores the current flash sequence in the Set"));
    // The emphasis can only be seen, so the same state is also put into words for a screen reader.
    client.applyButton->setAccessibleDescription(
        unapplied ? purpose + QStringLiteral(". ") +
                        Tr("gx5::TForm1", QT_TRANSLATE_NOOP("gx5::TForm1", "Steps not applied"))
                  : purpose);
}

void ShowStrobes(const TClientArea& client, const TFlashPlayer& player) {
    // Flash 1 has two pictures but one lamp state, so both follow the same flag.
    client.flash1LeftLamp->setVisible(player.IsFlash1Lit());
    client.flash1RightLamp->setVisible(player.IsFlash1Lit());
    client.flash2Lamp->setVisible(player.IsFlash2Lit());
}

} // namespace gx5
