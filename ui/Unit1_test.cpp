/*
 * Drives the main window through its controls and checks what the fields, step boxes, lamps and
 * title show against the state of the session behind them. Each test builds a fresh window over
 * one shared set of scripted dialogs, so a load takes its file from a prepared answer instead of
 * waiting for a user. Edits arrive as mouse clicks and key presses, and the results are read back
 * from both the controls and the editor or player. Tests that depend on focus or visibility must
 * first show the window and wait for it. The main function supplies the application object that
 * must exist before any widget is made.
 */
#include "Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "application/Application.h"
#include "application/ErrorReport.h"
#include "document/QtSetFileDialogs.h"
#include "setfile/SetFileIo.h"
#include "TestSupport.h"

namespace gx5 {

// The checks share one numbering. Step boxes 1 to 16 are the first channel's steps and 17 to 32
// the second's, so box 19 is step 3 of the second. Slot fields come in pairs, 2 * sequence for the
// first channel and one more for the second. Qt Test runs the private slots as tests, so helpers
// must stay outside that section.
class TForm1Test final : public QObject {
    Q_OBJECT

private:
    // The window keeps a pointer to m_dialogs, so a test must let its window go before this object
    // ends; holding it in a local variable does that.
    std::unique_ptr<TForm1> NewForm() { return std::make_unique<TForm1>(&m_dialogs); }

    TScriptedDialogs m_dialogs;

private slots:
    // Qt Test calls this before each test function. Assigning a fresh value drops answers left
    // unused and the errors noted by the test before.
    void init() { m_dialogs = TScriptedDialogs(); }

    void startUpShowsSequenceZeroAndTheDefaultSet() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QVERIFY(c.items[0]->isChecked());
        QCOMPARE(form->Editor().Selection(), 0);
        for (int number = 1; number <= 32; ++number)
            QCOMPARE(c.StepBox(number)->isChecked(), number == 1 || number == 19);
        for (int slot = 0; slot < 16; ++slot)
            QCOMPARE(c.FieldText(slot), QString::fromLatin1(kDefaultTexts[slot]));
        QCOMPARE(form->Document().ProposedFileName(), QStringLiteral("Set1.txt"));
        // The first step is the highest bit: step 1 gives 0x8000, and step 3 of the second channel
        // (box 19) gives 0x8000 >> 2 = 0x2000.
        QCOMPARE(form->Player().Register1(), 0x8000);
        QCOMPARE(form->Player().Register2(), 0x2000);
        QCOMPARE(form->windowTitle(), QStringLiteral("GX-5 Simulator"));
        // The client area is the layout's 608 x 434, right under the menu bar; the window is
        // exactly the two and cannot be resized.
        QCOMPARE(form->ClientArea()->size(), QSize(608, 434));
        QCOMPARE(form->ClientArea()->pos(), QPoint(0, form->menuBar()->height()));
        QCOMPARE(form->size(), QSize(608, 434 + form->menuBar()->height()));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->pos(), QPoint(436, 133));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));

        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 62);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    }

    void firstTicksShowTheLampsOfSequenceZero() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        // The test delivers the ticks itself; a real one on a slow machine would be one too many.
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        timer->stop();
        // isVisible is true only while the parents are shown too, so without this every lamp would
        // read as dark.
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto visible = [&](const char* name) { return c.Picture(name)->isVisible(); };
        // All lamps lit until the first tick; then step 1, 2 and 3 of "O---" and "--O-".
        const bool expected[4][3] = {
            {true, true, true}, {true, true, false}, {false, false, false}, {false, false, true}};
        for (int tick = 0; tick < 4; ++tick) {
            // Round 0 reads the lamps before any tick; rounds 1 to 3 each advance one step first.
            if (tick > 0)
                form->Timer1Timer();
            QCOMPARE(visible("Image5"), expected[tick][0]);
            QCOMPARE(visible("Image9"), expected[tick][1]);
            QCOMPARE(visible("Image1"), expected[tick][2]);
            for (const char* steady : {"Image3", "Image4", "Image7"})
                QVERIFY(visible(steady));
        }
    }

    void tabVisitsTheControlsInOrder() {
        auto form = NewForm();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QStringList expected = {QStringLiteral("RadioGroup1Item0"), QStringLiteral("Edit0A"),
                                QStringLiteral("Edit0B")};
        for (int sequence = 1; sequence < 8; ++sequence)
            expected << QStringLiteral("Edit%1A").arg(sequence);
        for (int sequence = 1; sequence < 8; ++sequence)
            expected << QStringLiteral("Edit%1B").arg(sequence);
        for (int number = 1; number <= 32; ++number)
            expected << QStringLiteral("CheckBox%1").arg(number);
        expected << QStringLiteral("ApplyBtn") << QStringLiteral("LoadBtn")
                 << QStringLiteral("SaveBtn") << QStringLiteral("RadioGroup1Item0");
        QStringList visited;
        // The focus is noted before each Tab, so the last expected name, the first control again,
        // proves that the order wraps round.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    void arrowKeysMoveTheSelection() {
        auto form = NewForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(form->Editor().Selection(), 2);
        // Sequence 2 lights steps 5 and 11 of the second channel: 0x0800 + 0x0020.
        QCOMPARE(form->Player().Register2(), 0x0820);
    }

    void clickingASlotFieldFocusesItAndKeepsTheSelection() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        // Index 6 is 2 * 3, the first channel's text of sequence 3.
        auto* field = c.fields[6];
        // The field lies over item 3's row; the click must reach the field, not the item.
        const QPoint inWindow = field->geometry().center();
        QCOMPARE(form->ClientArea()->childAt(inWindow), field);
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(form->Editor().Selection(), 0);
        // Typing must leave the text as it was, because steps are edited through the boxes and not
        // in the fields.
        QTest::keyClicks(field, QStringLiteral("xyz"));
        QCOMPARE(field->text(), QStringLiteral("O-------O-------"));
    }

    void selectingSequenceSixTicksItsSteps() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        c.ClickItem(6);
        QCOMPARE(form->Editor().Selection(), 6);
        for (int number = 1; number <= 32; ++number) {
            const bool ticked = (number >= 1 && number <= 6) || (number >= 25 && number <= 30);
            QCOMPARE(c.StepBox(number)->isChecked(), ticked);
        }
        // Steps 1 to 6 fill the top six bits, 0xFC00. Boxes 25 to 30 are steps 9 to 14 of the
        // second channel, bits 7 down to 2, which make 0x00FC.
        QCOMPARE(form->Player().Register1(), 0xFC00);
        QCOMPARE(form->Player().Register2(), 0x00FC);
    }

    void toggleThenApplyShowsCanonicalTexts() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QTest::mouseClick(c.StepBox(19), Qt::LeftButton);
        // The player follows a toggle at once, 0x8000 + 0x4000 for steps 1 and 2, while the field
        // keeps the stored text until Apply.
        QCOMPARE(form->Player().Register1(), 0xC000);
        QCOMPARE(form->Player().Register2(), 0x0000);
        QCOMPARE(c.FieldText(0), QStringLiteral("O---------------"));

        QTest::mouseClick(c.apply, Qt::LeftButton);

        QCOMPARE(c.FieldText(0), QStringLiteral("OO--------------"));
        QCOMPARE(c.FieldText(1), QStringLiteral("----------------"));
        // Slot 2 belongs to sequence 1, so this shows that Apply wrote to the selected sequence's
        // two slots and not beyond them.
        QCOMPARE(c.FieldText(2), QStringLiteral("O-O-------------"));
    }

    // A file holding a NUL byte is no set file: the window still reads it as the set file's
    // rules do (each line up to its first NUL), says so in the core's words, and one Undo takes
    // the load back. A file over the budget is refused and changes nothing.
    void aFileHoldingANulIsLoadedAsItReadsAndSaidToBeNoSetFile() {
        QTemporaryDir folder;
        // The explicit length is needed: built from the pointer alone, QByteArray would end at the
        // first NUL and the case would vanish. The two answers serve the two loads in order.
        m_dialogs.answers = {WriteFile(folder, "photo.png",
                                       QByteArray("O-O-\0junk\r\n-O\r\n", 14)),
                             WriteFile(folder, "plain.txt", "OOOO\r\n")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        const QString before = c.FieldText(0);

        QTest::mouseClick(c.load, Qt::LeftButton);
        QCOMPARE(c.FieldText(0), QStringLiteral("O-O-"));
        QCOMPARE(c.FieldText(1), QStringLiteral("-O"));
        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(m_dialogs.notSetFiles,
                 QStringList{QStringLiteral(
                     "photo.png: it is not a set file: it holds a NUL byte, as a picture, a "
                     "document, an archive or a program does. Each of its lines was read up to "
                     "its first NUL byte; Undo gives back the Set from before.")});
        QCOMPARE(form->Actions()[TCommand::Undo]->text(), QStringLiteral("&Undo Load Set"));
        Trigger(*form, TCommand::Undo);
        QCOMPARE(c.FieldText(0), before);

        QTest::mouseClick(c.load, Qt::LeftButton);
        QCOMPARE(c.FieldText(0), QStringLiteral("OOOO"));
        QCOMPARE(m_dialogs.notSetFiles.size(), 1); // a set file is not said to be none
    }

    void loadThenApplyStoresTheRowsFromBeforeTheLoad() {
        QTemporaryDir folder;
        // Byte 0x8C is "Ś" in the Central European code page ("Œ" in the Western one).
        m_dialogs.answers = {WriteFile(folder, "loaded.txt",
                                       "$FFFF\r\n\x8C"
                                       "O\r\n$XYZ\r\nOOOO\r\n")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);

        QTest::mouseClick(c.load, Qt::LeftButton);

        QCOMPARE(c.FieldText(0), QStringLiteral("$FFFF"));
        QCOMPARE(c.FieldText(1), QStringLiteral("ŚO"));
        QCOMPARE(c.FieldText(4), QString());
        QCOMPARE(m_dialogs.errors, 0);
        // A load replaces the texts but not the rows being edited, so box 1 is still ticked and
        // box 2 is not, whatever the new first line says.
        QVERIFY(c.StepBox(1)->isChecked());
        QVERIFY(!c.StepBox(2)->isChecked());

        QTest::mouseClick(c.apply, Qt::LeftButton);
        // Apply writes the edited rows over the loaded texts of sequence 0: step 1 in the first
        // slot, step 3 in the second.
        QCOMPARE(c.FieldText(0), QStringLiteral("O---------------"));
        QCOMPARE(c.FieldText(1), QStringLiteral("--O-------------"));

        // Sequence 1 reaches the editor when chosen; its "$XYZ" darkens both channels.
        c.ClickItem(1);
        // The loop covers boxes 17 to 20 as well, although the second text, "OOOO", is well
        // formed: one unreadable text is enough to darken the pair.
        for (int number = 1; number <= 32; ++number)
            QVERIFY(!c.StepBox(number)->isChecked());
        QCOMPARE(c.FieldText(2), QStringLiteral("$XYZ"));
    }

};

} // namespace gx5

// QTEST_MAIN would create a plain QApplication; this main runs the tests under the program's own
// application class. qExec returns nonzero when a test fails, and that becomes the exit code.
int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TForm1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1_test.moc"
