/*
 * Turns the outcome of a clipboard read into a reason, adds a fixed second line and shows both in
 * a modal box with only an OK button.
 */
#include "NothingPasted.h"

#include <QMessageBox>

#include "i18n/Tr.h"

namespace gx5 {

namespace {

// Must equal the context literal in each QT_TRANSLATE_NOOP below: the literal is what Qt's
// extraction tool reads, this is what the lookup uses.
constexpr const char* kContext = "gx5::TForm1";

} // namespace

void ShowNothingPasted(QWidget* parent, TClipboardContent::TStatus status) {
    using S = TClipboardContent::TStatus;
    QString why;
    switch (status) {
    case S::TooLong:
        // The number goes in after translation, so a translation must keep %L1; the L groups
        // digits by locale, as 10,000 for 10000 in English.
        why = Tr(kContext,
                 QT_TRANSLATE_NOOP(
                     "gx5::TForm1",
                     "The clipboard holds more than %L1 characters, more than a paste takes."))
                  .arg(kLongestClipboardText);
        break;
    case S::NoText:
        why =
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1", "The clipboard holds no text to paste."));
        break;
    case S::Failed:
        why = Tr(kContext,
                 QT_TRANSLATE_NOOP(
                     "gx5::TForm1",
                     "The program that holds the clipboard did not hand over its text in time."));
        break;
    case S::Busy:
        why =
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1",
                                           "An earlier paste is still waiting for the clipboard."));
        break;
    // Leaves before the box is built, so text that was read opens no dialog.
    case S::Text:
        return;
    }
    QMessageBox box(QMessageBox::Information,
                    Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1", "Paste")),
                    why + QLatin1Char('\n') +
                        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TForm1", "Nothing was pasted.")),
                    QMessageBox::Ok, parent);
    box.setObjectName(status == S::TooLong ? QStringLiteral("ClipboardTooLongBox")
                                           : QStringLiteral("NothingPastedBox"));
    box.exec();
}

} // namespace gx5
