// Starting the program: its command line and the file given on it.
#include "Unit1.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QMenu>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QToolTip>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "application/Application.h"
#include "ProgramEntry.h"
#include "cli/Commands.h"
#include "painting/RawPicture.h"
#include "exports/OutputNames.h"
#include "painting/UnitLamps.h"
#include "overview/SetOverview.h"
#include "painting/ShownFigures.h"
#include "model/SequenceFigures.h"
#include "platform/TerminationSignals.h"
#include "i18n/Translations.h"
#include "TestSupport.h"

namespace gx5 {

class TStartUpTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    void commandLineTakesOneOptionalFile_data() {
        QTest::addColumn<QByteArrayList>("arguments");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("none") << QByteArrayList{"gx5sim"} << QByteArray();
        QTest::newRow("one") << QByteArrayList{"gx5sim", "a.txt"} << QByteArray("a.txt");
        QTest::newRow("after --") << QByteArrayList{"gx5sim", "--", "-odd.txt"}
                                  << QByteArray("-odd.txt");
        QTest::newRow("not UTF-8")
            << QByteArrayList{"gx5sim", "\xe8.txt"} << QByteArray("\xe8.txt");
    }

    void commandLineTakesOneOptionalFile() {
        QFETCH(QByteArrayList, arguments);
        QFETCH(QByteArray, file);
        const TStartOptions options = ParseCommandLine(arguments);
        QCOMPARE(options.setFile.value_or(QByteArray()), file);
    }

    // --sequence all names each file as OUT with the sequence before the suffix; a folder's
    // dot or a name without a suffix does not confuse it.
    void eachSequenceGetsItsOwnFileName() {
        const struct {
            QByteArray out, three;
        } cases[] = {
            {"seq.gif", "seq-3.gif"},
            {"a/b.c/out.webp", "a/b.c/out-3.webp"},
            {"dir.v2/seq", "dir.v2/seq-3"},
            {"/tmp/.gif", "/tmp/3.gif"},
            {".gif", "3.gif"},
            {"x.tar.gif", "x.tar-3.gif"},
            {"/tmp/.anim.gif", "/tmp/.anim-3.gif"},
        };
        for (const auto& c : cases)
            QCOMPARE(NumberedOutput(c.out, 3), c.three);
        const TStartOptions all = ParseCommandLine(
            {"gx5sim", "--export-animation", "s.gif", "--sequence", "all", "set.txt"});
        QCOMPARE(all.mistake, QString());
        QCOMPARE(all.sequence, kAllSequences);
    }

    // A file name that is not valid UTF-8 (an old Latin-2 name, say) opens from the command
    // line: its bytes go from argv to the file system untouched.
    void fileNamedInOtherBytesLoadsFromTheCommandLine() {
        QTemporaryDir folder;
        const QByteArray nativePath = QFile::encodeName(folder.path()) + "/sada \xe8\xed\xed.txt";
        const int fd = ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        const char text[] = "$0F00\r\n-O\r\n";
        QCOMPARE(::write(fd, text, sizeof text - 1), qsizetype(sizeof text - 1));
        ::close(fd);
        // What a QString alone would lose.
        QVERIFY(QFile::encodeName(QFile::decodeName(nativePath)) != nativePath);

        const TStartOptions options = ParseCommandLine({"gx5sim", nativePath});
        QCOMPARE(options.setFile.value_or(QByteArray()), nativePath);
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        form.show();
        OpenAtStartUp(form, options);
        QTRY_COMPARE(c.FieldText(0), QStringLiteral("$0F00"));
        QCOMPARE(c.FieldText(1), QStringLiteral("-O"));
        QCOMPARE(m_dialogs.errors, 0);
    }

    // The file of the command line loads as "Load Set" would load it, once the window is up.
    void fileFromTheCommandLineLoadsAtStartUp() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "start.txt", "$F000\r\nOO\r\n");
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        form.show();
        const QString relative = QDir::current().relativeFilePath(path);
        OpenAtStartUp(form, ParseCommandLine({"gx5sim", QFile::encodeName(relative)}));
        QTRY_COMPARE(c.FieldText(0), QStringLiteral("$F000"));
        QCOMPARE(c.FieldText(1), QStringLiteral("OO"));
        QCOMPARE(c.FieldText(2), QString());
        QCOMPARE(form.Document().ProposedFileName(), path); // the full path, as the dialog gives
        QCOMPARE(m_dialogs.errors, 0);
        // Nothing was edited yet: the rows show the loaded sequence 0, steps 1 to 4.
        QVERIFY(c.StepBox(4)->isChecked());
        QVERIFY(!form.Editor().HasUnappliedSteps());
    }

    void missingFileFromTheCommandLineReportsOnceAfterTheWindowIsUp() {
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        OpenAtStartUp(form, ParseCommandLine({"gx5sim", "/nonexistent/Set9.txt"}));
        QCOMPARE(m_dialogs.errors, 0); // not before the loop runs, with the window up
        form.show();
        QTRY_COMPARE(m_dialogs.errors, 1);
        QCOMPARE(form.Document().ProposedFileName(), QStringLiteral("/nonexistent/Set9.txt"));
        QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0]));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TStartUpTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "StartUp_test.moc"
