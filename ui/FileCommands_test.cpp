// The file commands a user relies on not to lose work: the question before closing, the
// caption, Save and Save As, and the recent files kept in a private configuration folder.
#include "Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QtTest>

#include <climits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "document/RecentFiles.h"
#include "document/DocumentFixture.h"
#include "TestSupport.h"

namespace gx5 {

class TFileCommandsTest : public TDocumentFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    }

    void init() {
        m_dialogs = TScriptedDialogs();
        QFile::remove(SettingsFile());
    }

    void closingAsksOnlyWhenWorkWouldBeLost_data() {
        QTest::addColumn<QString>("change"); // none, set, steps
        QTest::addColumn<QString>("answer"); // the button pressed, or Escape
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("nothing changed") << "none"
                                         << "" << false << true;
        QTest::newRow("changed Set, Discard") << "set"
                                              << "Discard" << true << true;
        QTest::newRow("changed Set, Cancel") << "set"
                                             << "Cancel" << true << false;
        QTest::newRow("changed Set, Escape") << "set"
                                             << "Escape" << true << false;
        QTest::newRow("unapplied steps, Discard") << "steps"
                                                  << "Discard" << true << true;
        QTest::newRow("changed Set, Save cancelled") << "set"
                                                     << "Save" << true << false;
    }

    void closingAsksOnlyWhenWorkWouldBeLost() {
        QFETCH(QString, change);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, closed);
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        if (change != QLatin1String("none"))
            QTest::mouseClick(c.StepBox(16), Qt::LeftButton);
        if (change == QLatin1String("set"))
            QTest::mouseClick(c.apply, Qt::LeftButton);
        QString question;
        QPushButton* defaultButton = nullptr;
        QPushButton* expectedDefault = nullptr;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            question = box->text();
            defaultButton = box->defaultButton();
            expectedDefault =
                change == QLatin1String("set")
                    ? qobject_cast<QPushButton*>(box->button(QMessageBox::Save))
                    : box->findChild<QPushButton*>(QStringLiteral("ApplyAndSaveButton"));
            if (answer == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answer == QLatin1String("Save"))
                box->button(QMessageBox::Save)->click(); // the dialog then is cancelled
            else if (answer == QLatin1String("Cancel"))
                box->button(QMessageBox::Cancel)->click();
            else
                box->button(QMessageBox::Discard)->click();
        });
        form->close();
        QCOMPARE(watch.Seen(), asked);
        QCOMPARE(!form->isVisible(), closed);
        if (!asked)
            return;
        // Enter saves (applying steps first): the safe answer is the default one. The question
        // says what would go.
        QVERIFY(expectedDefault);
        QCOMPARE(defaultButton, expectedDefault);
        QCOMPARE(question, change == QLatin1String("set")
                               ? QStringLiteral("The Set has changes that are not saved.")
                               : QStringLiteral("The steps of sequence 0 are not applied."));
    }

    // Save As writes the Set into the file chosen and clears the modified mark; the file
    // becomes the Set's own.
    void saveAsClearsTheModifiedMark() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Saved.txt"));
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QTest::mouseClick(c.StepBox(6), Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QVERIFY(form->isWindowModified());
        m_dialogs.answers = {path};
        Trigger(*form, TCommand::SaveAs);
        QVERIFY(!form->isWindowModified());
        QVERIFY(!form->Document().IsModified());
        QCOMPARE(form->Document().FilePath(), path);
        QCOMPARE(form->windowTitle(), QStringLiteral("Saved.txt[*] \u2014 GX-5 Simulator"));
        QVERIFY(form->close()); // nothing left to ask about
    }

    // Save in the question saves; a save that fails keeps the window and reports once.
    void saveInTheQuestionSavesOrKeepsTheWindow() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "set.txt", "O\r\n");
        m_dialogs.answers = {path};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->LoadBtnClick();
        c.ClickItem(0);
        QTest::mouseClick(c.StepBox(9), Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        // The file has become a folder: the save fails, for root too.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        TModalWatch<QMessageBox> failing(
            [](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
        form->close();
        QVERIFY(failing.Seen());
        QVERIFY(form->isVisible());
        QCOMPARE(m_dialogs.errors, 1);
        QVERIFY(QDir().rmdir(path));
        TModalWatch<QMessageBox> saving(
            [](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
        form->close();
        QVERIFY(!form->isVisible());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readLine().startsWith("O-------O"));
    }

    // The caption names the file once there is one, and marks a Set that differs from it;
    // undoing back to the saved Set clears the mark.
    void captionFollowsEditsUndoSavesAndLoads() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "Alarm.txt", "O-O\r\n--O\r\n");
        m_dialogs.answers = {path};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QCOMPARE(form->windowTitle(), QStringLiteral("GX-5 Simulator"));
        QVERIFY(!form->isWindowModified());
        QTest::mouseClick(c.StepBox(5), Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QVERIFY(form->isWindowModified());
        QCOMPARE(form->windowTitle(), QStringLiteral("GX-5 Simulator[*]"));

        form->LoadBtnClick();
        QCOMPARE(form->windowTitle(), QStringLiteral("Alarm.txt[*] \u2014 GX-5 Simulator"));
        QVERIFY(!form->isWindowModified());
        c.ClickItem(0);
        QTest::mouseClick(c.StepBox(7), Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QVERIFY(form->isWindowModified());
        form->findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();
        QVERIFY(!form->isWindowModified());
        form->findChild<QAction*>(QStringLiteral("RedoAction"))->trigger();
        QVERIFY(form->isWindowModified());

        // Ctrl+S writes the loaded file, no dialog.
        Trigger(*form, TCommand::Save);
        QCOMPARE(m_dialogs.errors, 0);
        QVERIFY(m_dialogs.answers.isEmpty());
        QVERIFY(!form->isWindowModified());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readLine(), QByteArray::fromStdString(
                                       form->Editor().Set().Text(0, TChannel::Flash1) + "\r\n"));
    }

    void saveToAFileThatFailsShowsTheOneErrorBox() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "gone.txt", "O\r\n");
        m_dialogs.answers = {path};
        auto form = NewShownForm(m_dialogs);
        form->LoadBtnClick();
        QVERIFY(folder.remove());
        Trigger(*form, TCommand::Save);
        QCOMPARE(m_dialogs.errors, 1);
    }

    // A file given on the command line is the session's start: its sequence 0 in the rows and
    // the lamps, nothing to apply, undo or ask about. (Load Set later keeps the rows.)
    void fileGivenAtStartUpIsShownAndUntouched() {
        QTemporaryDir folder;
        const QString path =
            WriteFile(folder, "start.txt", "OOOO------------\r\n----OOOO--------\r\n");
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->OpenSetFileAtStartUp(QFile::encodeName(path));
        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(form->Editor().RowText(TChannel::Flash1), std::string("OOOO------------"));
        QCOMPARE(form->Editor().RowText(TChannel::Flash2), std::string("----OOOO--------"));
        QVERIFY(c.StepBox(1)->isChecked());
        QVERIFY(!c.StepBox(5)->isChecked());
        QVERIFY(c.StepBox(16 + 5)->isChecked());
        QVERIFY(!form->Editor().HasUnappliedSteps());
        QVERIFY(!c.apply->isDefault());
        QVERIFY(!form->isWindowModified());
        QVERIFY(!form->History().CanUndo());
        // And the menu says so: nothing to undo, not "Undo Load Set".
        QVERIFY(!form->Actions()[TCommand::Undo]->isEnabled());
        QCOMPARE(form->Actions()[TCommand::Undo]->text(), MenuText("&Undo"));
        // The lamps play the loaded rows: the player's register is a rotation of them.
        bool playing = false;
        for (int shift = 0; shift < kStepCount; ++shift) {
            const auto rotated = TFlashPattern((0xF000 << shift | 0xF000 >> (16 - shift)) & 0xFFFF);
            playing = playing || form->Player().Register1() == rotated;
        }
        QVERIFY(playing);
        // Closing asks nothing.
        QVERIFY(form->close());
    }

    // Closing with steps not applied: the question's default answer, Enter, applies them and
    // saves, so the tick is in the file; with only a modified Set it is a plain Save. Cancel
    // keeps the window and the work.
    void closingWithStepsNotAppliedAppliesThemAndSavesByDefault() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "Quit.txt", "O---------------\r\n\r\n");
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->OpenSetFileAtStartUp(QFile::encodeName(path));
        QTest::mouseClick(c.StepBox(3), Qt::LeftButton);
        QVERIFY(form->Editor().HasUnappliedSteps());

        TModalWatch<QMessageBox> cancel([](QMessageBox* box) { box->reject(); });
        QVERIFY(!form->close());
        QVERIFY(cancel.Seen());
        QVERIFY(form->Editor().HasUnappliedSteps());

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QString defaultText;
        TModalWatch<QMessageBox> enter([&defaultText](QMessageBox* box) {
            defaultText = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(enter.Seen());
        QCOMPARE(defaultText, QStringLiteral("&Apply and Save"));
        QVERIFY(!form->isVisible());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readLine(), QByteArray("O-O-------------\r\n"));
    }

    void closingAModifiedSetWithEveryStepAppliedOffersSave() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "Quit.txt", "O---------------\r\n\r\n");
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->OpenSetFileAtStartUp(QFile::encodeName(path));
        QTest::mouseClick(c.StepBox(3), Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QMessageBox::StandardButton chosen = QMessageBox::NoButton;
        TModalWatch<QMessageBox> enter([&chosen](QMessageBox* box) {
            chosen = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(form->close());
        QCOMPARE(chosen, QMessageBox::Save);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readLine(), QByteArray("O-O-------------\r\n"));
    }

    // The sheet names the Set's own file: none for a Set never saved (not the "Set1.txt" the
    // save dialog proposes), and after Load First.txt, Save As Second.txt, the second.
    void sheetNamesTheSetsOwnFile() {
        QTemporaryDir folder;
        const QString first = WriteFile(folder, "First.txt", "O\r\n");
        const QString second = folder.filePath(QStringLiteral("Second.txt"));
        auto form = NewShownForm(m_dialogs);
        QCOMPARE(form->Document().ProposedFileName(), QStringLiteral("Set1.txt"));
        const QString unsaved = ExportedSheetText(*form, folder.filePath(QStringLiteral("a.pdf")));
        QVERIFY2(unsaved.contains(QStringLiteral("Set not saved in a file")), qPrintable(unsaved));
        QVERIFY(!unsaved.contains(QStringLiteral("Set1.txt")));

        m_dialogs.answers = {first};
        form->LoadBtnClick();
        m_dialogs.answers = {second};
        Trigger(*form, TCommand::SaveAs);
        QCOMPARE(form->Document().FilePath(), second);
        const QString saved = ExportedSheetText(*form, folder.filePath(QStringLiteral("b.pdf")));
        QVERIFY2(saved.contains(QStringLiteral("Set file: Second.txt")), qPrintable(saved));
        QVERIFY(!saved.contains(QStringLiteral("First.txt")));
        QCOMPARE(m_dialogs.errors, 0);
    }

    // The export dialogs propose their names beside the Set's own file, once it has one.
    void exportsAreProposedBesideTheSetsFile() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "First.txt", "O\r\n");
        auto form = NewShownForm(m_dialogs);
        Trigger(*form, TCommand::ExportAnimation);
        QCOMPARE(m_dialogs.requests.constLast().proposedName, QStringLiteral("Sequence.gif"));
        Trigger(*form, TCommand::ExportSheet);
        QCOMPARE(m_dialogs.requests.constLast().proposedName, QStringLiteral("Set.pdf"));
        form->OpenSetFile(QFile::encodeName(path));
        Trigger(*form, TCommand::ExportAnimation);
        QCOMPARE(m_dialogs.requests.constLast().proposedName,
                 folder.filePath(QStringLiteral("Sequence.gif")));
        Trigger(*form, TCommand::ExportSheet);
        QCOMPARE(m_dialogs.requests.constLast().proposedName,
                 folder.filePath(QStringLiteral("First.pdf")));
    }
};

} // namespace gx5

QTEST_MAIN(gx5::TFileCommandsTest)
#include "FileCommands_test.moc"
