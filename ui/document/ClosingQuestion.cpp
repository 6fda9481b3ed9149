#include "ClosingQuestion.h"

#include <QMessageBox>

#include "i18n/ProgramIdentity.h"
#include "i18n/Tr.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TForm1";

} // namespace

TClosingAnswer AskBeforeClosing(QWidget* parent, bool modified, int selection) {
    QMessageBox box(
        QMessageBox::Warning, kProgramTitle,
        modified ? Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TForm1", "The Set has changes that are not saved."))
                 : Tr(kContext,
                      QT_TRANSLATE_NOOP("gx5::TForm1", "The steps of sequence %1 are not applied."))
                       .arg(selection),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("UnsavedWorkBox"));
    box.setInformativeText(
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1", "Save the Set before closing?")));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TClosingAnswer::Save;
    case QMessageBox::Discard:
        return TClosingAnswer::Discard;
    default:
        return TClosingAnswer::Cancel;
    }
}

} // namespace gx5
