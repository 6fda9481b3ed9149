// Exports and printing through the window's menus.
#include "Unit1.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QMenu>
#include <QDialog>
#include <QDir>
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
#include "cli/Commands.h"
#include "painting/RawPicture.h"
#include "exports/OutputNames.h"
#include "painting/UnitLamps.h"
#include "overview/SetOverview.h"
#include "painting/ShownFigures.h"
#include "model/SequenceFigures.h"
#include "setfile/SetFileFormat.h"
#include "platform/TerminationSignals.h"
#include "i18n/Translations.h"
#include "QtSetFileDialogs.h"
#include "TestSupport.h"

namespace gx5 {

class TExportFilesTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // File > Export through the file dialog: the animation of the selected rows (a name
    // without a suffix becomes a GIF), the sheet as a PDF; File > Print opens a preview.
    void exportsAndPrintThroughTheMenus() {
        QTemporaryDir folder;
        m_dialogs.answers = {folder.filePath(QStringLiteral("lamps")),
                             folder.filePath(QStringLiteral("lamps.webp")),
                             folder.filePath(QStringLiteral("sheet.pdf"))};
        TForm1 form(&m_dialogs);
        auto trigger = [&](const char* name) {
            QAction* action = form.findChild<QAction*>(QLatin1String(name));
            QVERIFY2(action, name);
            action->trigger();
        };
        trigger("ExportAnimationAction");
        trigger("ExportAnimationAction");
        trigger("ExportSheetAction");
        QCOMPARE(m_dialogs.errors, 0);
        auto start = [&](const char* name, qsizetype count) {
            QFile file(folder.filePath(QLatin1String(name)));
            return file.open(QIODevice::ReadOnly) ? file.read(count) : QByteArray();
        };
        QCOMPARE(start("lamps.gif", 6), QByteArray("GIF89a"));
        QCOMPARE(start("lamps.webp", 4), QByteArray("RIFF"));
        QCOMPARE(start("sheet.pdf", 5), QByteArray("%PDF-"));

        bool previewed = false;
        TModalWatch<QDialog> watch([&](QDialog* dialog) {
            previewed = dialog->objectName() == QStringLiteral("PrintPreview");
            dialog->reject();
        });
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("PrintAction"))->shortcut(),
                 QKeySequence(QKeySequence::Print));
        trigger("PrintAction");
        QVERIFY(previewed);
    }

    // The real question before an export replaces a file: Enter keeps the file (No is the
    // default), Replace replaces it.
    void replacingAFileIsAskedAndKeepingItIsTheDefault() {
        TQtSetFileDialogs dialogs(nullptr);
        QString name;
        TModalWatch<QMessageBox> enter([&name](QMessageBox* box) {
            name = box->objectName();
            QTest::keyClick(box, Qt::Key_Return);
        });
        QVERIFY(!dialogs.ConfirmReplace(QStringLiteral("/tmp/Alarm.pdf")));
        QVERIFY(enter.Seen());
        QCOMPARE(name, QStringLiteral("ReplaceFileBox"));
        TModalWatch<QMessageBox> replace(
            [](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        QVERIFY(dialogs.ConfirmReplace(QStringLiteral("/tmp/Alarm.pdf")));
        QVERIFY(replace.Seen());
    }

    // An export never replaces the Set's own file, by its name or through a link, and asks
    // before replacing any other file: No (the default) keeps it, Replace writes it.
    void exportsRefuseTheSetsOwnFileAndAskBeforeReplacing() {
        QTemporaryDir folder;
        const QString own = WriteFile(folder, "own.gif", "O\r\n");
        const QString link = folder.filePath(QStringLiteral("link.gif"));
        QVERIFY(QFile::link(own, link));
        TForm1 form(&m_dialogs);
        form.OpenSetFile(QFile::encodeName(own));
        m_dialogs.answers = {own, link};
        Trigger(form, TCommand::ExportAnimation);
        Trigger(form, TCommand::ExportAnimation);
        QCOMPARE(m_dialogs.errors, 2);
        QVERIFY(m_dialogs.replaceQuestions.isEmpty());
        QFile ownFile(own);
        QVERIFY(ownFile.open(QIODevice::ReadOnly));
        QCOMPARE(ownFile.readAll(), QByteArray("O\r\n"));

        const QString alarm = WriteFile(folder, "Alarm.pdf", "kept");
        m_dialogs = TScriptedDialogs();
        m_dialogs.replace = false;
        m_dialogs.answers = {alarm};
        Trigger(form, TCommand::ExportSheet);
        QCOMPARE(m_dialogs.replaceQuestions, QStringList{alarm});
        QFile alarmFile(alarm);
        QVERIFY(alarmFile.open(QIODevice::ReadOnly));
        QCOMPARE(alarmFile.readAll(), QByteArray("kept"));
        alarmFile.close();
        m_dialogs.replace = true;
        m_dialogs.answers = {alarm};
        Trigger(form, TCommand::ExportSheet);
        QVERIFY(alarmFile.open(QIODevice::ReadOnly));
        QCOMPARE(alarmFile.read(5), QByteArray("%PDF-"));
        QCOMPARE(m_dialogs.errors, 0);
    }

    // File > Export > Web Site writes the whole site into the folder chosen (made if missing),
    // with the Set as it stands inside the page; a second export asks before replacing it,
    // and No leaves the folder as it was.
    void webSiteIsWrittenWholeIntoTheChosenFolder() {
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("site"));
        TForm1 form(&m_dialogs);
        m_dialogs.answers = {folder};
        Trigger(form, TCommand::ExportSite);
        QCOMPARE(m_dialogs.errors, 0);
        QVERIFY(m_dialogs.replaceQuestions.isEmpty()); // nothing there to replace
        QCOMPARE(m_dialogs.requests.constLast().title, QStringLiteral("Export Web Site"));
        const QStringList expected = {QStringLiteral("icon-192.png"), QStringLiteral("icon-512.png"),
                                      QStringLiteral("icon-maskable.png"),
                                      QStringLiteral("index.html"),
                                      QStringLiteral("manifest.webmanifest"),
                                      QStringLiteral("screenshot-phone.png"),
                                      QStringLiteral("screenshot-wide.png"),
                                      QStringLiteral("sw.js")};
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
        QFile page(QDir(folder).filePath(QStringLiteral("index.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        const QByteArray set = QByteArray::fromStdString(WriteSetFile(TSequenceSet().SlotTexts()));
        QVERIFY(html.contains("<meta name=\"gx5-set\" content=\"" + set.toBase64() + "\">"));
        QVERIFY(html.contains("manifest.webmanifest"));
        page.close();

        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("mine");
        page.close();
        m_dialogs.replace = false;
        m_dialogs.answers = {folder};
        Trigger(form, TCommand::ExportSite);
        QCOMPARE(m_dialogs.replaceQuestions, QStringList{QDir(folder).filePath(QStringLiteral("index.html"))});
        QVERIFY(page.open(QIODevice::ReadOnly));
        QCOMPARE(page.readAll(), QByteArray("mine"));
    }

    // A folder that holds another site: each of its files the export would replace is named in
    // a question of its own, and No keeps them all; the Set's own file is never replaced, even
    // through a link named index.html, and a refused export writes nothing.
    void webSiteAsksForEachForeignFileAndNeverReplacesTheSetsOwnFile() {
        QTemporaryDir folder;
        const QString home = WriteFile(folder, "index.html", "<h1>Home</h1>");
        const QString worker = WriteFile(folder, "sw.js", "self.addEventListener('fetch', f);");
        TForm1 form(&m_dialogs);
        m_dialogs.replace = false;
        m_dialogs.answers = {folder.path()};
        Trigger(form, TCommand::ExportSite);
        QCOMPARE(m_dialogs.replaceQuestions, QStringList{worker}); // No: nothing more asked
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
                 (QStringList{QStringLiteral("index.html"), QStringLiteral("sw.js")}));
        m_dialogs.replace = true;
        m_dialogs.replaceQuestions.clear();
        m_dialogs.answers = {folder.path()};
        Trigger(form, TCommand::ExportSite);
        QCOMPARE(m_dialogs.replaceQuestions, (QStringList{worker, home}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 8);

        QTemporaryDir own;
        const QString set = WriteFile(own, "Own.txt", "O\r\n");
        m_dialogs.answers = {set};
        Trigger(form, TCommand::LoadSet);
        QVERIFY(QFile::link(set, own.filePath(QStringLiteral("index.html"))));
        m_dialogs.replace = true;
        m_dialogs.answers = {own.path()};
        Trigger(form, TCommand::ExportSite);
        QCOMPARE(m_dialogs.errors, 1);
        QFile kept(set);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("O\r\n"));
        QVERIFY2(!QFileInfo::exists(own.filePath(QStringLiteral("sw.js"))), "nothing written");
    }

    // The exported animation plays the rows as they stand, each channel on its own lamps, at
    // the speed playing: sequence 0 of the default Set lights Flash 1 (the outer lamps) on
    // step 1 and Flash 2 (the middle one) on step 3; at half speed five cycles last 9.92 s.
    void exportedAnimationKeepsChannelsAndSpeed() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("half.gif"));
        m_dialogs.answers = {path};
        TForm1 form(&m_dialogs);
        Trigger(form, TCommand::HalfSpeed);
        Trigger(form, TCommand::ExportAnimation);
        QCOMPARE(m_dialogs.errors, 0);
        QImageReader reader(path);
        QCOMPARE(reader.imageCount(), 80);
        const TLampLayout layout = UnitLampLayout();
        const QPoint origin = LampArea(layout).topLeft();
        // The strobes in the window's order: Flash 1 left, Flash 2, Flash 1 right.
        std::vector<QPoint> strobes;
        for (const auto& [picture, at, role] : layout.lamps) {
            if (role != TLampRole::Steady)
                strobes.push_back(at - origin + QPoint(picture.width() / 2, picture.height() / 2));
        }
        QCOMPARE(strobes.size(), 3u);
        const auto lit = [&](const QImage& frame, int lamp) {
            return QColor(frame.pixel(strobes[std::size_t(lamp)])).lightness() > 128;
        };
        int totalMs = 0;
        for (int frame = 0; frame < 80; ++frame) {
            const QImage image = reader.read();
            QVERIFY(!image.isNull());
            totalMs += reader.nextImageDelay();
            // The lamp bodies show on every frame, the strobes over them.
            for (const auto& [picture, at, role] : layout.lamps) {
                const QPoint centre =
                    at - origin + QPoint(picture.width() / 2, picture.height() / 2);
                if (role == TLampRole::Steady)
                    QVERIFY(QColor(image.pixel(centre)).value() > 60);
            }
            const int step = frame % 16 + 1;
            QCOMPARE(lit(image, 0), step == 1);
            QCOMPARE(lit(image, 2), step == 1);
            QCOMPARE(lit(image, 1), step == 3);
        }
        QCOMPARE(totalMs, 9920);
        QVERIFY(QFileInfo(path).size() < 100 * 1024);
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TExportFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ExportFiles_test.moc"
