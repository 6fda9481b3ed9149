/*
 * Builds one warning box from two flags, runs it modally and maps the clicked button to an answer.
 * The flags choose the texts and which saving button is added; Discard and Cancel are there in
 * every case.
 */
#include "ClosingQuestion.h"

#include <QMessageBox>
#include <QPushButton>

#include "i18n/ProgramIdentity.h"
#include "i18n/Tr.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TForm1";

} // namespace

// Expects at least one flag to be true: the main text has only two forms, and an unmodified Set
// gets the one about unapplied steps. selection appears only in the texts.
TClosingAnswer AskBeforeClosing(QWidget* parent, bool modified, bool stepsNotApplied,
                                int selection) {
    QMessageBox box(
        QMessageBox::Warning, kProgramTitle,
        modified ? Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TForm1", "The Set has changes that are not saved."))
                 : Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TForm1", "The steps of sequence %1 are not applied."))
                       .arg(selection),
        QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("UnsavedWorkBox"));
    // Points at whichever saving button is added below, so the default button and the final
    // comparison work the same for both.
    QPushButton* save = nullptr;
    if (stepsNotApplied) {
        save = box.addButton(Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1", "&Apply and Save")),
                             QMessageBox::AcceptRole);
        save->setObjectName(QStringLiteral("ApplyAndSaveButton"));
        box.setInformativeText(
            modified ? Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1",
                                                      "The steps of sequence %1 are not applied "
                                                      "either. Apply them and save the Set before "
                                                      "closing?"))
                           .arg(selection)
                     : Tr(kContext,
                          QT_TRANSLATE_NOOP("gx5::TForm1", "Apply them and save the Set before "
                                                           "closing?")));
    } else {
        save = box.addButton(QMessageBox::Save);
        box.setInformativeText(
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1", "Save the Set before closing?")));
    }
    box.setDefaultButton(save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Compared by pointer, because the Apply and Save button is a custom one with no standard
    // button value to test.
    if (box.clickedButton() == save)
        return stepsNotApplied ? TClosingAnswer::ApplyAndSave : TClosingAnswer::Save;
    if (box.clickedButton() == box.button(QMessageBox::Discard))
        return TClosingAnswer::Discard;
    // Reached by the Cancel button and by Esc, so closing goes on only after an explicit choice.
    return TClosingAnswer::Cancel;
}

} // namespace gx5
