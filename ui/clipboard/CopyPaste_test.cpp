// Copy and paste of rows and sequences through the window, and the pastes it refuses.
#include "Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <random>

#include "application/Application.h"
#include "ClipboardText.h"
#include "EditingSupport.h"
#include "TestSupport.h"

namespace gx5 {

class TCopyPasteTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { StartAfresh(m_dialogs); }

    // Copy and paste through the system clipboard, with a step box or the selector focused.
    void clipboardCarriesRowsAndSequences_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("flash1"); // the row, or the selected sequence's text
        QTest::addColumn<QString>("flash2");
        auto row = [](const char* name, const char* focus, const char* clipboard,
                      const char* flash1, const char* flash2) {
            QTest::newRow(name) << QString::fromUtf8(focus) << QString::fromUtf8(clipboard)
                                << QString::fromUtf8(flash1) << QString::fromUtf8(flash2);
        };
        row("row: canonical", "CheckBox5", "OO-O------------", "OO-O------------",
            "--O-------------");
        row("row: hex", "CheckBox17", "$F000\nignored", "O---------------", "OOOO------------");
        row("row: short text, CR LF", "CheckBox1", "O\r\n", "---------------O", "--O-------------");
        row("row: does not parse", "CheckBox1", "$XYZ", "O---------------", "--O-------------");
        row("sequence: two lines", "RadioGroup1Item0", "$C000\r\nO\r\nthird", "$C000", "O");
        row("sequence: one line", "RadioGroup1Item0", "OOOO", "OOOO", "");
        // "Ś" is 0x8C in the code page; "Ω" is not in it and becomes "?".
        row("sequence: code page", "RadioGroup1Item0", "ŚO\nΩ€", "ŚO", "?€");
        // A character outside the Basic Multilingual Plane is one character: one "?".
        row("sequence: emoji", "RadioGroup1Item0", "O\U0001F600O\n\U0001F4A1", "O?O", "?");
        row("sequence: control characters kept", "RadioGroup1Item0", "\x1A?\nx", "\x1A?", "x");
    }

    void clipboardCarriesRowsAndSequences() {
        QFETCH(QString, focus);
        QFETCH(QString, clipboard);
        QFETCH(QString, flash1);
        QFETCH(QString, flash2);
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        auto* focused = form->findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus();
        QGuiApplication::clipboard()->setText(clipboard);

        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);

        const bool row = focus.startsWith(QStringLiteral("CheckBox"));
        if (row) {
            QCOMPARE(RowOf(*form, TChannel::Flash1), flash1);
            QCOMPARE(RowOf(*form, TChannel::Flash2), flash2);
            QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0])); // Set unchanged
        } else {
            QCOMPARE(c.FieldText(0), flash1);
            QCOMPARE(c.FieldText(1), flash2);
            QCOMPARE(c.FieldText(2), QString::fromLatin1(kDefaultTexts[2]));
            // Shown as if chosen: rows and player follow the pasted texts.
            const auto word1 = TextToPattern(form->Editor().Set().Text(0, TChannel::Flash1));
            const auto word2 = TextToPattern(form->Editor().Set().Text(0, TChannel::Flash2));
            const bool parse = word1 && word2;
            QCOMPARE(form->Player().Register1(), parse ? *word1 : 0);
            QCOMPARE(form->Player().Register2(), parse ? *word2 : 0);
        }
        QVERIFY(PlayerShowsRows(*form));

        // Copy gives back what is there now, the selector's texts verbatim as two lines.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        if (row) {
            const bool flash2Row = focus == QStringLiteral("CheckBox17");
            QCOMPARE(copied, flash2Row ? flash2 : flash1);
        } else {
            QCOMPARE(copied, flash1 + u'\n' + flash2);
        }
    }

    // A clipboard with no text (no owner, or one that failed) pastes nothing: the focused row
    // and, with the selector focused, both texts of the sequence stay, and the user is told.
    void pasteWithNoTextOnTheClipboardChangesNothing() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QGuiApplication::clipboard()->clear();
        for (QWidget* focused :
             {static_cast<QWidget*>(c.StepBox(3)), static_cast<QWidget*>(c.items[0])}) {
            QApplication::setActiveWindow(form.get()); // again, after the box
            focused->setFocus();
            QString shown;
            TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
                shown = box->objectName();
                box->accept();
            });
            Trigger(*form, TCommand::Paste);
            QVERIFY(watch.Seen());
            QCOMPARE(shown, QStringLiteral("NothingPastedBox"));
            QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0]));
            QCOMPARE(c.FieldText(1), QString::fromLatin1(kDefaultTexts[1]));
            QCOMPARE(form->Editor().RowText(TChannel::Flash1), std::string(kDefaultTexts[0]));
            QVERIFY(!form->Editor().HasUnappliedSteps());
            QCOMPARE(form->History().Count(), 0);
        }
    }

    // A clipboard beyond the bound is refused with a message, changing nothing; one at the
    // bound is pasted.
    void pasteRefusesAnOversizedClipboard() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        c.items[0]->setFocus();
        QGuiApplication::clipboard()->setText(QString(kLongestClipboardText + 1, u'O'));
        QString message;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        Trigger(*form, TCommand::Paste);
        QVERIFY(watch.Seen());
        QVERIFY2(message.contains(QStringLiteral("clipboard")), qPrintable(message));
        QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0]));
        QCOMPARE(form->History().Count(), 0);

        QGuiApplication::clipboard()->setText(QString(kLongestClipboardText - 2, u'-') + u'\n' +
                                              QStringLiteral("O"));
        PasteSequence(*form);
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash1).size(),
                 std::size_t(kLongestClipboardText - 2));
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash2), std::string("O"));
    }

    void copyingASequenceKeepsItsBytes() {
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "bytes.txt", "\x8C$zz\r\n\xA5x\r\n")};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->LoadBtnClick();
        c.items[0]->setFocus();
        Trigger(*form, TCommand::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ś$zz\nĄx"));
        // And back in: the same bytes.
        Trigger(*form, TCommand::Paste);
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash1), std::string("\x8C$zz"));
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash2), std::string("\xA5x"));
    }

    void slotFieldKeepsItsOwnCopy() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QLineEdit* field = c.fields[6];
        field->setFocus();
        field->setSelection(0, 8);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("O-------"));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TCopyPasteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "CopyPaste_test.moc"
