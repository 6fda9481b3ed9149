/*
 * Tests the error report's rules, the catching of stray exceptions, and how the window deals with
 * set files and their failures. Forms from NewForm() take their file dialogs from the scripted
 * m_dialogs, which also counts errors. Tests with real dialogs meet calls that block until the
 * dialog closes, so they arm a timer or a TModalWatch beforehand, which inspects the dialog from
 * inside its own event loop and then closes it. main() creates a TApplication first, because the
 * exception and file size tests depend on its behaviour.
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

#include "Application.h"
#include "ErrorReport.h"
#include "document/QtSetFileDialogs.h"
#include "setfile/SetFileIo.h"
#include "TestSupport.h"

namespace gx5 {

class TErrorReportTest final : public QObject {
    Q_OBJECT

private:
    // The form gets a pointer to m_dialogs, a member of the test object, so it outlives the forms
    // that the tests hold as locals.
    std::unique_ptr<TForm1> NewForm() { return std::make_unique<TForm1>(&m_dialogs); }

    TScriptedDialogs m_dialogs;

private slots:
    // Qt Test runs this before each test function and each data row, so answers and error counts
    // do not leak from one test into the next.
    void init() { m_dialogs = TScriptedDialogs(); }

    void failedLoadReportsOnceAndChangesNoField() {
        // The folder does not exist, so opening the file is bound to fail after the dialog has
        // returned a name.
        m_dialogs.answers = {QStringLiteral("/nonexistent/folder/Set9.txt")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QTest::mouseClick(c.load, Qt::LeftButton);
        QCOMPARE(m_dialogs.errors, 1);
        for (int slot = 0; slot < 16; ++slot)
            QCOMPARE(c.FieldText(slot), QString::fromLatin1(kDefaultTexts[slot]));
        // The chosen name is kept as the next proposal even though the load failed.
        QCOMPARE(form->Document().ProposedFileName(),
                 QStringLiteral("/nonexistent/folder/Set9.txt"));
    }

    // A 50 MB line is held whole in the Set; its field shows the start of it, and the window
    // goes on working.
    void fiftyMegabyteLineLoadsAndTheWindowStaysUsable() {
        QTemporaryDir folder;
        const qsizetype length = 50 * 1000 * 1000;
        // The first line goes to slot 0, Flash 1 of sequence 0, and $8000 to slot 1, its Flash 2.
        m_dialogs.answers = {WriteFile(folder, "long.txt", QByteArray(length, 'O') + "\r\n$8000")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);

        QTest::mouseClick(c.load, Qt::LeftButton);

        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(qsizetype(form->Editor().Set().Text(0, TChannel::Flash1).size()), length);
        // 32767 is the default maximum length of a QLineEdit, so the field holds that much while
        // the Set above keeps all 50,000,000 characters.
        QCOMPARE(c.FieldText(0), QString(32767, u'O'));
        // Shown from its start, not scrolled to its end.
        QCOMPARE(c.fields[0]->cursorPosition(), 0);
        QCOMPARE(c.FieldText(1), QStringLiteral("$8000"));
        // Going to item 1 first makes the click on item 0 a real change of selection, whichever
        // item was chosen before.
        c.ClickItem(1);
        c.ClickItem(0);
        // The long row of O sets all sixteen bits, 0xFFFF; the hexadecimal text sets just the top
        // one, 0x8000.
        QCOMPARE(form->Player().Register1(), 0xFFFF);
        QCOMPARE(form->Player().Register2(), 0x8000);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        // Apply writes the text anew from the sixteen-step pattern, so the long line shrinks to
        // sixteen letters.
        QCOMPARE(c.FieldText(0), QStringLiteral("OOOOOOOOOOOOOOOO"));
    }

    // Qt's own dialogs: their settings, and the lamps going on flashing behind them.
    void fileDialogsAreSetUpAndPlaybackGoesOnBehindThem_data() {
        // QFETCH looks the columns up by these names, so a renamed column needs its QFETCH
        // variable renamed too.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("load") << QStringLiteral("LoadBtn") << QStringLiteral("OpenDialog1")
                              << QStringLiteral("Load Set from File") << QString();
        QTest::newRow("save") << QStringLiteral("SaveBtn") << QStringLiteral("SaveDialog1")
                              << QStringLiteral("Save Set into File") << QStringLiteral("Set1.txt");
    }

    // The click on the button blocks while the dialog is open, so the checks run in a timer
    // callback inside the dialog's event loop. The first tick that finds the dialog checks its
    // settings; later ticks wait until the player's register differs from its value at opening,
    // which proves that playback goes on, and then cancel.
    void fileDialogsAreSetUpAndPlaybackGoesOnBehindThem() {
        QFETCH(QString, button);
        QFETCH(QString, dialogName);
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        TForm1 form; // with Qt's dialogs
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        bool seen = false;
        TFlashPattern registerWhenOpened = 0;
        bool tickedBehindDialog = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Ticks that come before the dialog is up find no modal file dialog and wait for the
            // next one.
            if (!dialog)
                return;
            if (!seen) {
                // Set before the checks, since a failing QCOMPARE returns from this lambda; the
                // next tick then moves on to the closing branch instead of repeating them.
                seen = true;
                registerWhenOpened = form.Player().Register1();
                QCOMPARE(dialog->objectName(), dialogName);
                QCOMPARE(dialog->windowTitle(), title);
                QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Text files (*.txt)")});
                QCOMPARE(dialog->directory().absolutePath(),
                         QDir(QCoreApplication::applicationDirPath()).absolutePath());
                QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
                QCOMPARE(dialog->defaultSuffix(), QString());
                // fileNameEdit is the object name of the name field inside Qt's own dialog widget;
                // the proposed name is read from there.
                const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QCOMPARE(name->text(), proposed);
            } else if (form.Player().Register1() != registerWhenOpened) {
                tickedBehindDialog = true;
                dialog->reject();
            }
        });
        watch.start();
        // A way out if the register never changes: after 20 seconds the dialog is cancelled,
        // tickedBehindDialog stays false, and the test fails instead of hanging.
        QTimer::singleShot(20000, this, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });

        auto* pressed = form.findChild<QPushButton*>(button);
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);

        watch.stop();
        // Without this check a dialog that never opened would leave the comparisons in the
        // callback unrun and unnoticed.
        QVERIFY(seen);
        QVERIFY(tickedBehindDialog);
        QCOMPARE(form.Document().ProposedFileName(), QStringLiteral("Set1.txt")); // cancelled
    }

    // The rows take the steps of ApplicationTitle apart. GX5SIM.release.exe is cut to GX5SIM and
    // becomes Gx5sim; the dot in /a.b does not count because the folder is removed first; X.exe
    // leaves one letter, which skips the lower-casing.
    void titleRule_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/gx5sim") << QStringLiteral("gx5sim");
        QTest::newRow("cut at first dot")
            << QStringLiteral("/opt/GX5SIM.release.exe") << QStringLiteral("Gx5sim");
        QTest::newRow("dotted folder")
            << QStringLiteral("/a.b/SimUlator") << QStringLiteral("Simulator");
        QTest::newRow("one letter") << QStringLiteral("X.exe") << QStringLiteral("X");
    }

    void titleRule() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void fullStopRule_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << QStringLiteral("Disk full") << QStringLiteral("Disk full.");
        QTest::newRow("digit") << QStringLiteral("Error 5") << QStringLiteral("Error 5.");
        QTest::newRow("full stop") << QStringLiteral("Done.") << QStringLiteral("Done.");
        QTest::newRow("bang") << QStringLiteral("Stop!") << QStringLiteral("Stop!");
        QTest::newRow("closing bracket") << QStringLiteral("(x)") << QStringLiteral("(x)");
        // "/" is the character directly after "." in the code table, so this row pins the boundary
        // of the comparison from above.
        QTest::newRow("slash") << QStringLiteral("a/") << QStringLiteral("a/.");
        QTest::newRow("empty") << QString() << QString();
    }

    void fullStopRule() {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReportText(failure), shown);
    }

    // A failure no handler catches is shown once, at the application, and the program goes on.
    void uncaughtFailureIsReportedAndTheProgramGoesOn() {
        // Declared as a local so that it lives until the posted event has been delivered within
        // this function.
        struct TThrowingObject final : QObject {
            bool event(QEvent*) override { throw std::runtime_error("Boom"); }
        } thrower;
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        // Posted rather than called directly: the exception has to pass through
        // TApplication::notify(), which happens when the event loop delivers the event.
        // postEvent() takes ownership of the event, so it must be on the heap.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        // The waiting macro runs the event loop; that delivers the event, opens the report and
        // lets the watch close it.
        QTRY_VERIFY_WITH_TIMEOUT(watch.Seen(), 10000);
        QCOMPARE(text, QStringLiteral("Boom."));
        // This is the test executable's own name after the title rule, so renaming the build
        // target means changing this text.
        QCOMPARE(caption, QStringLiteral("gx5_ui_error_report_tests"));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // The helpers' own promise: a control that is gone is named, not dereferenced.
    void missingControlIsNamedNotDereferenced() {
        auto form = NewForm();
        // Deleting a child also takes it out of its parent, so the search by name finds nothing
        // afterwards.
        delete form->findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
        TControls controls;
        QVERIFY(!controls.Find(*form));
        QCOMPARE(controls.missing, QStringLiteral("CheckBox17"));
    }

    // The one message keeps its text and caption and says which file and why.
    void ioErrorBoxNamesTheFileAndTheReason() {
        TQtSetFileDialogs dialogs(nullptr);
        QString caption, text, details;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        // The watch has to exist before ShowIoError() is called, because that call returns only
        // after the box is closed.
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            details = box->informativeText();
            icon = box->icon();
            // The count is taken while the box is open, and a result of 1 shows that the user has
            // nothing to choose.
            buttons = static_cast<int>(box->buttons().size());
            box->accept();
        });
        dialogs.ShowIoError(QStringLiteral("/home/ann/Sets/Set1.txt"),
                            QStringLiteral("Permission denied"));
        QVERIFY(watch.Seen());
        QCOMPARE(caption, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("File I/O error."));
        QCOMPARE(details, QStringLiteral("/home/ann/Sets/Set1.txt\nPermission denied"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
    }

    // A path of any length leaves the box a box: cut in the middle, whole in the details.
    void ioErrorBoxCutsALongPathInTheMiddle() {
        TQtSetFileDialogs dialogs(nullptr);
        // 10 characters of prefix, twelve folders of 41 with their slash, and 8 for the file name
        // make a path of 510 characters.
        const QString path = QStringLiteral("/home/ann/") +
                             QString(40, u'd').append(u'/').repeated(12) +
                             QStringLiteral("Set1.txt");
        QString informative, details;
        int width = 0;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            informative = box->informativeText();
            details = box->detailedText();
            // Read while the box is on screen, when its layout has settled the width.
            width = box->width();
            box->accept();
        });
        dialogs.ShowIoError(path, QStringLiteral("Permission denied"));
        QVERIFY(watch.Seen());
        // The start and the file name both have to survive the cut, as they tell the user where
        // and which file it was.
        QVERIFY2(informative.startsWith(QStringLiteral("/home/ann/")), qPrintable(informative));
        QVERIFY(informative.contains(QStringLiteral("…")));
        QVERIFY(informative.endsWith(QStringLiteral("/Set1.txt\nPermission denied")));
        QCOMPARE(details, path);
        QVERIFY2(width < 700, qPrintable(QString::number(width)));
    }

    // Under a file size limit an over-size write must be a failed save, not a signal that ends
    // the program and the user's work with it. The child inherits the application's handling.
    void saveBeyondTheFileSizeLimitFailsWithoutKillingTheProgram() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Set1.txt"));
        TSlotTexts texts;
        // One slot's text alone is 100 bytes, the whole limit set below, so the complete file
        // cannot fit.
        texts.fill(std::string(100, 'O'));
        // The limit is set in a child process so that the test program itself can still write its
        // files and log. An ignored signal stays ignored across fork(), which carries the
        // application's setting over.
        const pid_t child = fork();
        QVERIFY(child != -1);
        if (child == 0) {
            // The soft and the hard limit, both in bytes.
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                WriteSetFileTo(path, texts);
                // _exit() skips destructors and exit handlers; otherwise the child would delete
                // the parent's temporary folder or go on running tests. Status 0 means the save
                // went through, 1 that it was refused.
                _exit(0);
            } catch (const TSetFileError&) {
                _exit(1);
            }
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        // False if a signal ended the child, which is the very case this test is there to rule
        // out.
        QVERIFY2(WIFEXITED(status), "the save ended the program");
        QCOMPARE(WEXITSTATUS(status), 1);
        // The failed save must not leave a shortened file behind under the chosen name.
        QVERIFY(!QFile::exists(path));
    }
};

} // namespace gx5

// A main of its own, since Qt Test's ready-made one would create a plain QApplication without the
// notify() override and signal handling tested here. The result of qExec() becomes the exit
// status, nonzero when a test failed.
int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TErrorReportTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorReport_test.moc"
