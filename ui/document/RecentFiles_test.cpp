// Open Recent and the settings file it is kept in.
// caption, Save and Save As, and the recent files kept in a private configuration folder.
#include "Unit1.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <climits>
#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "RecentFiles.h"
#include "Settings.h"
#include "DocumentFixture.h"
#include "TestSupport.h"

namespace gx5 {

class TRecentFilesTest : public TDocumentFixture {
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

    // The last eight Sets loaded or saved, newest first; a file that has gone is reported
    // once and dropped; Clear Menu empties the list; all kept between runs.
    void recentFilesKeepTheLastEight() {
        QTemporaryDir folder;
        QStringList paths;
        for (int index = 0; index < 10; ++index)
            paths << WriteFile(folder, qPrintable(QStringLiteral("set%1.txt").arg(index)), "O\r\n");
        {
            auto form = NewShownForm(m_dialogs);
            for (const QString& path : paths)
                form->OpenSetFile(QFile::encodeName(path));
        }
        auto form = NewShownForm(m_dialogs);
        QStringList expected;
        for (int index = 9; index >= 2; --index)
            expected << paths[index];
        QCOMPARE(RecentPaths(*form), expected);

        form->OpenSetFile(QFile::encodeName(paths[4]));
        QCOMPARE(RecentPaths(*form).constFirst(), paths[4]);
        QVERIFY(QFile::remove(paths[7]));
        QMenu* recent = RecentMenu(*form);
        for (QAction* action : recent->actions()) {
            if (action->data().toString() == paths[7])
                action->trigger();
        }
        QCOMPARE(m_dialogs.errors, 1);
        QVERIFY(!RecentPaths(*form).contains(paths[7]));

        RecentMenu(*form)->findChild<QAction*>(QStringLiteral("ClearRecentAction"))->trigger();
        QVERIFY(RecentPaths(*form).isEmpty());
    }

    // A damaged or unwritable settings file neither crashes nor blocks the program.
    void damagedOrUnwritableSettingsAreHarmless() {
        QDir().mkpath(QFileInfo(SettingsFile()).path());
        QFile damaged(SettingsFile());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Garbage around one list that holds an absolute path, a relative one and the first
        // again: only the absolute path is taken, once.
        damaged.write("\x01\x02[General\n\xff\xfe garbage = = =\n"
                      "recentFiles=/kept/one.txt, relative.txt, /kept/one.txt\n"
                      "other=\"unterminated\n");
        damaged.close();
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "set.txt", "O\r\n");
        auto form = NewShownForm(m_dialogs);
        QCOMPARE(RecentPaths(*form), QStringList{QStringLiteral("/kept/one.txt")});
        form->OpenSetFile(QFile::encodeName(path));
        QCOMPARE(RecentPaths(*form).constFirst(), path);

        QFile::remove(SettingsFile());
        QVERIFY(QDir().mkpath(SettingsFile())); // a folder where the file should be
        form->OpenSetFile(QFile::encodeName(path));
        QCOMPARE(RecentPaths(*form).constFirst(), path);
        QVERIFY(QDir().rmdir(SettingsFile()));
    }

    // Settings are written only from what was read: a temporary folder that is not one plays
    // no part, and a write that fails (here past a file size limit) leaves the file exactly as
    // it was, never empty, and is said once however often it fails.
    void settingsThatCannotBeWrittenAreKeptAndSaidOnce() {
        QTemporaryDir folder;
        QStringList paths;
        for (int index = 0; index < 4; ++index)
            paths << WriteFile(folder, qPrintable(QStringLiteral("set%1.txt").arg(index)), "O\r\n");
        auto form = NewShownForm(m_dialogs);
        form->OpenSetFile(QFile::encodeName(paths[0]));

        const QByteArray temporaryFolder = qgetenv("TMPDIR");
        const QString notAFolder = WriteFile(folder, "tmp-file", "x");
        qputenv("TMPDIR", QFile::encodeName(notAFolder));
        form->OpenSetFile(QFile::encodeName(paths[1]));
        qputenv("TMPDIR", temporaryFolder);
        QCOMPARE(RecentPaths(*NewShownForm(m_dialogs)), (QStringList{paths[1], paths[0]}));
        QCOMPARE(m_dialogs.errors, 0);

        QFile settings(SettingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray before = settings.readAll();
        settings.close();
        rlimit limit{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
        const rlimit kept = limit;
        limit.rlim_cur = 16;
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        form->OpenSetFile(QFile::encodeName(paths[2]));
        form->OpenSetFile(QFile::encodeName(paths[3]));
        ::setrlimit(RLIMIT_FSIZE, &kept);
        std::signal(SIGXFSZ, oldHandler);
        QCOMPARE(m_dialogs.errors, 1);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), before);
        // The session still has the newer list.
        QCOMPARE(RecentPaths(*form).constFirst(), paths[3]);
    }

    // The settings file is outside input: a FIFO or a device in its place (or behind a link)
    // is neither waited for nor written, a file beyond 1 MiB is neither read nor rewritten,
    // and a path longer than PATH_MAX is not kept. The list still works for the session.
    void settingsThatAreNotAPlainSmallFileAreLeftAlone_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to a FIFO") << "link";
        QTest::newRow("2 MiB file") << "large";
    }

    void settingsThatAreNotAPlainSmallFileAreLeftAlone() {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        QDir().mkpath(QFileInfo(SettingsFile()).path());
        const QByteArray settings = QFile::encodeName(SettingsFile());
        const QByteArray fifo = QFile::encodeName(folder.filePath(QStringLiteral("fifo")));
        QByteArray large;
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(settings.constData(), 0600), 0);
        } else if (kind == QLatin1String("link")) {
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            QCOMPARE(::symlink(fifo.constData(), settings.constData()), 0);
        } else {
            large = "[General]\nrecentFiles=/big/one.txt\n" + QByteArray(2 << 20, '#');
            QFile file(SettingsFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(large);
        }
        const QString path = WriteFile(folder, "set.txt", "O\r\n");
        const QString tooLong = QStringLiteral("/") + QString(PATH_MAX + 10, u'x');
        {
            auto form = NewShownForm(m_dialogs);
            form->OpenSetFile(QFile::encodeName(path)); // would hang on the FIFO
            QCOMPARE(RecentPaths(*form), QStringList{path});
            form->OpenSetFile(QFile::encodeName(tooLong));
            QCOMPARE(RecentPaths(*form), QStringList{path});
        }
        struct stat info {};
        QCOMPARE(::lstat(settings.constData(), &info), 0);
        if (kind == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(info.st_mode));
        if (kind == QLatin1String("link")) {
            QVERIFY(S_ISLNK(info.st_mode));
            QCOMPARE(::stat(fifo.constData(), &info), 0);
            QVERIFY(S_ISFIFO(info.st_mode));
        }
        if (kind == QLatin1String("large")) {
            QFile file(SettingsFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll() == large);
        }
        QFile::remove(SettingsFile());
    }

    // Open Recent shows a name exactly: an ampersand is not a shortcut letter, a tab, a line
    // end or a direction mark shows as its code, and a very long path is shortened in the
    // middle, whole in the tooltip.
    void openRecentShowsNamesExactly_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ampersand") << "Rock&Roll.txt"
                                   << "Rock&&Roll.txt";
        QTest::newRow("tab") << "a\tb.txt"
                             << "a\\tb.txt";
        QTest::newRow("line end") << "a\nb.txt"
                                  << "a\\nb.txt";
        QTest::newRow("right-to-left override") << "evil\u202Etxt.exe"
                                                << "evil\\u202etxt.exe";
        QTest::newRow("left-to-right mark")
            << QString::fromUtf8("a\u200Eb.txt") << QStringLiteral("a\\u200eb.txt");
        QTest::newRow("isolate") << QString::fromUtf8("a\u2066b\u2069.txt")
                                 << QStringLiteral("a\\u2066b\\u2069.txt");
        // The last C1 control, and the first character past the controls.
        QTest::newRow("C1 control")
            << QString::fromUtf8("a\u009F\u00A0b.txt") << QString::fromUtf8("a\\u009f\u00A0b.txt");
    }

    void openRecentShowsNamesExactly() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("O\r\n");
        file.close();
        auto form = NewShownForm(m_dialogs);
        form->OpenSetFile(QFile::encodeName(path));
        QAction* entry = RecentMenu(*form)->findChild<QAction*>(QStringLiteral("Recent1Action"));
        QVERIFY(entry);
        QVERIFY2(entry->text().startsWith(QStringLiteral("&1  ")), qPrintable(entry->text()));
        QVERIFY2(entry->text().endsWith(shown), qPrintable(entry->text()));
        QVERIFY(entry->toolTip().endsWith(
            QString(shown).replace(QStringLiteral("&&"), QStringLiteral("&"))));
        QCOMPARE(entry->data().toString(), path);
        QVERIFY(RecentMenu(*form)->toolTipsVisible()); // the whole path shows on hovering
    }

    void openRecentShortensALongPathInTheMiddle() {
        const QString path =
            QStringLiteral("/start/") + QString(300000, u'x') + QStringLiteral("/end.txt");
        const QFontMetrics metrics(QApplication::font());
        const QString label = RecentFileLabel(path, metrics);
        QVERIFY(metrics.horizontalAdvance(label) <=
                kRecentFileWidthInChars * metrics.averageCharWidth());
        QVERIFY2(label.startsWith(QStringLiteral("/start/")), qPrintable(label));
        QVERIFY2(label.endsWith(QStringLiteral("/end.txt")), qPrintable(label));
        QVERIFY(label.contains(QChar(0x2026)));
    }

    // A plain settings file keeps the list between runs, and a path that cannot be opened (as
    // long as PATH_MAX with its terminating zero, or longer) is dropped.
    void settingsKeepOnlyPathsThatFit() {
        QDir().mkpath(QFileInfo(SettingsFile()).path());
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray longest = "/" + QByteArray(PATH_MAX - 2, 'x');
        file.write("[General]\nrecentFiles=/" + QByteArray(PATH_MAX + 10, 'x') + ", /" +
                   QByteArray(PATH_MAX - 1, 'x') + ", " + longest + ", /kept.txt\n");
        file.close();
        auto form = NewShownForm(m_dialogs);
        QCOMPARE(RecentPaths(*form),
                 (QStringList{QString::fromLatin1(longest), QStringLiteral("/kept.txt")}));
    }

    // A settings file with more entries than the menu keeps: the first eight, in order.
    void settingsKeepAtMostTheLimit() {
        QDir().mkpath(QFileInfo(SettingsFile()).path());
        QFile file(SettingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QStringList written;
        for (int n = 1; n <= TRecentFiles::kLimit + 2; ++n)
            written << QStringLiteral("/set%1.txt").arg(n);
        file.write("[General]\nrecentFiles=" + written.join(QStringLiteral(", ")).toUtf8() + "\n");
        file.close();
        auto form = NewShownForm(m_dialogs);
        QCOMPARE(RecentPaths(*form), written.mid(0, TRecentFiles::kLimit));
    }
};

} // namespace gx5

QTEST_MAIN(gx5::TRecentFilesTest)
#include "RecentFiles_test.moc"
