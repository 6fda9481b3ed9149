// The program as a desktop citizen: command line, About box, icon, dialog folder, looks.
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

#include "Application.h"
#include "ProgramEntry.h"
#include "cli/Commands.h"
#include "exports/RawPicture.h"
#include "exports/OutputNames.h"
#include "exports/UnitLamps.h"
#include "SetOverview.h"
#include "exports/FigureWords.h"
#include "model/SequenceFigures.h"
#include "platform/TerminationSignals.h"
#include "i18n/Translations.h"
#include "TestSupport.h"

namespace gx5 {

class TDesktopTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    void windowHasTheProgramIconAtEverySize() {
        TForm1 form(&m_dialogs);
        const QIcon icon = form.windowIcon();
        QVERIFY(!icon.isNull());
        // The window offers the sizes window managers draw; larger ones come from the larger
        // renderings, not from scaling a small one up.
        QList<QSize> offered;
        for (int size : {16, 22, 24, 32, 48, 64})
            offered.append(QSize(size, size));
        QCOMPARE(icon.availableSizes(), offered);
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(image,
                     QImage(QStringLiteral(GX5_UI_SOURCE_DIR "/icons/gx5sim-%1.png").arg(size))
                         .convertToFormat(image.format()));
        }
        // The lamp drawing: a lit red dome near the middle, on a dark ground.
        const QImage image = icon.pixmap(64, 64).toImage();
        QVERIFY(QColor(image.pixel(26, 27)).red() > 150);
        QVERIFY(QColor(image.pixel(4, 60)).lightness() < 60);
        QCOMPARE(QApplication::windowIcon().availableSizes(), offered);
        // A picture that is not there, or not whole, is no picture rather than garbage.
        QVERIFY(ReadRawPicture(QStringLiteral(":/icons/gx5sim-16.png")).isNull());
        QVERIFY(!ReadRawPicture(QStringLiteral(":/icons/gx5sim-16.raw")).isNull());
    }

    // The keys the README promises, written out here rather than read from the table the
    // menus are built from, so a wrong or lost key in that table fails.
    void everyCommandHasTheKeysUsersAreToldOf_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("keys"); // the first is the one the menu shows
        const auto row = [](const char* action, QStringList keys) {
            QTest::newRow(action) << QString::fromLatin1(action) << keys;
        };
        row("LoadSetAction", {QStringLiteral("Ctrl+O")});
        row("SaveSetAction", {QStringLiteral("Ctrl+S")});
        row("SaveAsAction", {QStringLiteral("Ctrl+Shift+S")});
        row("PrintAction", {QStringLiteral("Ctrl+P")});
        row("QuitAction", {QStringLiteral("Ctrl+Q")});
        row("UndoAction", {QStringLiteral("Ctrl+Z")});
        row("RedoAction", {QStringLiteral("Ctrl+Shift+Z"), QStringLiteral("Ctrl+Y")});
        row("CopyAction", {QStringLiteral("Ctrl+C")});
        row("PasteAction", {QStringLiteral("Ctrl+V")});
        row("SetOverviewAction", {QStringLiteral("Ctrl+T")});
        row("ApplyAction", {QStringLiteral("Ctrl+Return"), QStringLiteral("Ctrl+Enter")});
        row("NormalSpeedAction", {QStringLiteral("Ctrl+1")});
        row("HalfSpeedAction", {QStringLiteral("Ctrl+2")});
        row("QuarterSpeedAction", {QStringLiteral("Ctrl+4")});
        row("EighthSpeedAction", {QStringLiteral("Ctrl+8")});
        row("HoldAction", {QStringLiteral("Ctrl+H"), QStringLiteral("Pause")});
        row("StepForwardAction", {QStringLiteral("Ctrl+.")});
        row("StepBackAction", {QStringLiteral("Ctrl+,")});
        row("SwapRowsAction", {});
        row("CompareWithAction", {});
        row("ExportAnimationAction", {});
        row("ExportSheetAction", {});
        row("AboutAction", {});
        row("AboutQtAction", {});
    }

    void everyCommandHasTheKeysUsersAreToldOf() {
        QFETCH(QString, action);
        QFETCH(QStringList, keys);
        TForm1 form(&m_dialogs);
        const auto* found = form.findChild<QAction*>(action);
        QVERIFY(found);
        QVERIFY2(!found->associatedObjects().isEmpty(), "in no menu");
        QStringList shortcuts;
        for (const QKeySequence& key : found->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
        if (keys.isEmpty())
            QVERIFY2(shortcuts.isEmpty(), qPrintable(shortcuts.join(u' ')));
        else
            QCOMPARE(shortcuts.value(0), keys.constFirst());
        for (const QString& key : keys)
            QVERIFY2(shortcuts.contains(key), qPrintable(key + u' ' + shortcuts.join(u' ')));
    }

    // Every action of the table is in the window's menus, under its own name and text.
    void menusHoldEveryActionOfTheTable() {
        TForm1 form(&m_dialogs);
        int actions = 0;
        for (const TMenuEntry& entry : MenuEntries()) {
            if (!entry.action)
                continue;
            ++actions;
            QAction* action = form.Actions()[*entry.action];
            QCOMPARE(action->objectName(), QLatin1String(entry.name));
            QVERIFY2(action->text().startsWith(MenuText(entry.text)), entry.name);
            QVERIFY2(!action->associatedObjects().isEmpty(), entry.name);
        }
        QCOMPARE(actions, 26); // every TAction but Clear Menu, which Open Recent holds
    }

    // A screen reader speaks a row tool's name alone; its key is the action's own, shown by
    // the menu beside it.
    void rowMenuItemsHaveCleanNamesAndTheirOwnKeys() {
        TForm1 form(&m_dialogs);
        for (int number : {1, 2}) {
            auto* menu = form.findChild<QMenu*>(QStringLiteral("Flash%1Menu").arg(number));
            QVERIFY(menu);
            QAccessibleInterface* accessibleMenu = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(accessibleMenu);
            QStringList names;
            for (int i = 0; i < accessibleMenu->childCount(); ++i)
                names << accessibleMenu->child(i)->text(QAccessible::Name);
            QVERIFY2(names.contains(QStringLiteral("Rotate Left")), qPrintable(names.join(u'|')));
            QVERIFY(names.contains(QStringLiteral("Rotate Right")));
            for (const QString& name : names)
                QVERIFY2(!name.contains(u'\t'), qPrintable(name));
            auto* rotateLeft =
                form.findChild<QAction*>(QStringLiteral("Flash%1RotateLeftAction").arg(number));
            QCOMPARE(rotateLeft->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Left));
            QCOMPARE(rotateLeft->shortcutContext(), Qt::WidgetShortcut);
        }
    }

    void fittedWindowPosition_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QSize window(608, 455);
        QTest::newRow("fits") << window << QRect(0, 0, 1280, 1024) << QPoint(436, 133);
        QTest::newRow("exactly fits") << window << QRect(0, 0, 1044, 588) << QPoint(436, 133);
        QTest::newRow("too narrow") << window << QRect(0, 0, 1000, 600) << QPoint(392, 133);
        QTest::newRow("too low") << window << QRect(0, 0, 1280, 500) << QPoint(436, 45);
        QTest::newRow("panel on the left")
            << window << QRect(500, 0, 1000, 800) << QPoint(500, 133);
        QTest::newRow("larger than the area") << window << QRect(0, 20, 400, 300) << QPoint(0, 20);
    }

    void fittedWindowPosition() {
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(FittedWindowPosition(QPoint(436, 133), size, available), expected);
    }

    // Run with a 2000-pixel-wide screen at twice the scale (1000 x 600 logical pixels).
    void windowMovesJustEnoughToFitTheScreen() {
        TForm1 form(&m_dialogs);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        if (available.width() >= 436 + form.width())
            QSKIP("the screen is wide enough for the window's own corner");
        QCOMPARE(form.pos(), QPoint(available.right() + 1 - form.width(), 133));
        QCOMPARE(form.size(), QSize(608, 434 + form.menuBar()->height()));
    }

    void aboutBoxNamesProgramVersionLicenceAndPurpose() {
        TForm1 form(&m_dialogs);
        QStringList titles;
        for (QAction* menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.last(), QStringLiteral("&Help"));
        QString title, text;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        form.findChild<QAction*>(QStringLiteral("AboutAction"))->trigger();
        QVERIFY(watch.Seen());
        QCOMPARE(title, QStringLiteral("About GX-5 Simulator"));
        QVERIFY(text.contains(QStringLiteral("GX-5 Simulator ") +
                              QCoreApplication::applicationVersion()));
        QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
        QVERIFY(text.contains(QStringLiteral("MIT License")));
        QVERIFY(text.contains(QStringLiteral("flash sequences")));
        QVERIFY(form.findChild<QAction*>(QStringLiteral("AboutQtAction")));
    }

    void commandLineTakesOneOptionalFile_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << QStringList{QStringLiteral("gx5sim")} << QString();
        QTest::newRow("one") << QStringList{QStringLiteral("gx5sim"), QStringLiteral("a.txt")}
                             << QStringLiteral("a.txt");
        QTest::newRow("after --") << QStringList{QStringLiteral("gx5sim"), QStringLiteral("--"),
                                                 QStringLiteral("-odd.txt")}
                                  << QStringLiteral("-odd.txt");
    }

    void commandLineTakesOneOptionalFile() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        const TStartOptions options = ParseCommandLine(arguments);
        QCOMPARE(QFile::decodeName(options.setFile.value_or(QByteArray())), file);
    }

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

    // The exported animation plays the rows as they stand, each channel on its own lamps, at
    // the speed playing: sequence 0 of the default Set lights Flash 1 (the outer lamps) on
    // step 1 and Flash 2 (the middle one) on step 3; at half speed five cycles last 9.92 s.
    void exportedAnimationKeepsChannelsAndSpeed() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("half.gif"));
        m_dialogs.answers = {path};
        TForm1 form(&m_dialogs);
        Trigger(form, TAction::HalfSpeed);
        Trigger(form, TAction::ExportAnimation);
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

    // Run with LANG=cs_CZ.UTF-8 (see CMakeLists.txt): the program's own texts and Qt's
    // buttons in Czech, the original's captions and Czech tooltips exactly as they are.
    void czechWhereTheLocaleIsCzech() {
        if (QLocale().language() != QLocale::Czech)
            QSKIP("runs in a Czech locale only");
        InstallTranslations();
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        QStringList titles;
        for (QAction* menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.constFirst(), QStringLiteral("&Soubor"));
        QVERIFY(titles.contains(QStringLiteral("&Přehrávání")));
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("SaveAsAction"))->text(),
                 QStringLiteral("Uložit &jako…"));
        // The animations' captions.
        QCOMPARE(AnimationCaption(3, QStringLiteral("A.txt"), 2),
                 QStringLiteral("Sekvence 3  ·  A.txt  ·  rychlost 1/2, 124 ms na krok"));
        QCOMPARE(c.apply->text(), QStringLiteral("Apply"));
        QCOMPARE(c.load->text(), QStringLiteral("Load Set"));
        QCOMPARE(c.save->text(), QStringLiteral("Save Set"));
        QCOMPARE(form.windowTitle(), QStringLiteral("GX-5 Simulator"));
        QCOMPARE(form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->title(),
                 QStringLiteral(" Selection from the Set  "));
        QCOMPARE(c.apply->toolTip(), QStringLiteral("Uloží aktuální sekvenci záblesků do sady"));
        // Qt's own buttons come from Qt's Czech.
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                        QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }

    // Run in Czech too (see CMakeLists.txt): numbers with a decimal comma, counted words in the
    // form their number takes, and no line of the overview cut, whatever the Set says.
    void figuresReadNaturallyAndWhole() {
        // The rule chosen below is remembered: in a settings folder of this test's own, not
        // the one the suites running beside it read.
        QTemporaryDir settings;
        const QByteArray sharedSettings = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", sharedSettings); });
        InstallTranslations();
        const bool czech = QLocale().language() == QLocale::Czech;
        const struct {
            const char* row;
            const char* english;
            const char* czech;
        } cases[] = {
            {"O---------------", "Flash 1: 1 pulse, 1 flash, 1.01/s, 6.25 % lit",
             "Záblesk 1: 1 puls, 1 záblesk, 1,01/s, svítí 6,25 %"},
            {"O-O-------------", "Flash 1: 2 pulses, 1 flash, 1.01/s, 12.5 % lit",
             "Záblesk 1: 2 pulzy, 1 záblesk, 1,01/s, svítí 12,5 %"},
            {"O---O---O---O---", "Flash 1: 4 pulses, 4 flashes, 4.03/s, 25 % lit",
             "Záblesk 1: 4 pulzy, 4 záblesky, 4,03/s, svítí 25 %"},
            {"O-O-O-O-O-O-O-O-", "Flash 1: 8 pulses, 8 flashes, 8.06/s, 50 % lit",
             "Záblesk 1: 8 pulzů, 8 záblesků, 8,06/s, svítí 50 %"},
        };
        for (const auto& c : cases) {
            const TSequenceFigures figures = SequenceFigures(c.row, "");
            QCOMPARE(ChannelFiguresLine(1, figures.channels[0]),
                     QString::fromUtf8(czech ? c.czech : c.english));
        }
        QCOMPARE(PatternMenuText(QStringLiteral("X"), 60.5),
                 czech ? QStringLiteral("X (60,5 za minutu)")
                       : QStringLiteral("X (60.5 a minute)"));

        // The longest lines the overview can have: every figure at its widest, texts that do
        // not parse, a rule, steps not applied.
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "wide.txt",
                                       "O-O-O-O-O-O-O-O-\r\n-O-O-O-O-O-O-O-O\r\n"
                                       "$XYZ\r\nOO-OO-OO-OO-OO-O\r\n"
                                       "O-OO-OOO-OO-O-OO\r\n$Q\r\n")};
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        form.show();
        Trigger(form, TAction::LoadSet);
        c.ClickItem(2);
        QTest::mouseClick(c.StepBox(16), Qt::LeftButton); // not applied
        ShowOverview(form);
        TSetOverview* overview = form.Overview();
        const auto shortened = [&](int sequence, int line) {
            return overview->ShownLine(sequence, line).endsWith(QChar(0x2026));
        };
        // Without a rule every line fits, a text that does not parse and steps not applied
        // together included.
        overview->ChooseRule(QString());
        QVERIFY(overview->NoteLine(2).contains(czech ? QStringLiteral("neuloženo")
                                                     : QStringLiteral("not applied")));
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            for (int line = 0; line < 3; ++line)
                QVERIFY2(!shortened(sequence, line),
                         qPrintable(overview->ShownLine(sequence, line)));
        }
        // With a rule's verdict too, a note may be longer than its place: shortened, it is
        // whole where the pointer rests on it, and for a screen reader.
        overview->ChooseRule(QStringLiteral("emergency"));
        QVERIFY(shortened(2, 2));
        const QRect place = TSetOverview::TextLineRect(2, 2);
        QHelpEvent help(QEvent::ToolTip, place.center(), overview->mapToGlobal(place.center()));
        QApplication::sendEvent(overview, &help);
        QVERIFY2(QToolTip::text().startsWith(overview->NoteLine(2) + QStringLiteral("\n\n")),
                 qPrintable(QToolTip::text()));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview);
        QVERIFY(list->child(list->childCount() - kSequenceCount + 2)
                    ->text(QAccessible::Description)
                    .contains(overview->NoteLine(2)));
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            for (int line = 0; line < 2; ++line) // a channel's figures always fit
                QVERIFY2(!shortened(sequence, line),
                         qPrintable(overview->ShownLine(sequence, line)));
        }
    }

    void terminationSignalsAreAnsweredInTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    // A signal that comes in the middle of work (a save) is answered only once that work is
    // done and the event loop runs again, never inside the signal handler.
    void terminationSignalsAreAnsweredInTheEventLoop() {
        QFETCH(int, signal);
        int answered = 0;
        const TTerminationSignals termination([&](int number) { answered = number; });
        ::raise(signal);
        QCOMPARE(answered, 0);
        QTRY_COMPARE(answered, signal);
    }

    // --sequence all names each file as OUT with the sequence before the suffix; a folder's
    // dot or a name without a suffix does not confuse it.
    void eachSequenceGetsItsOwnFileName() {
        const struct {
            QByteArray out, three;
        } cases[] = {
            {"seq.gif", "seq-3.gif"},       {"a/b.c/out.webp", "a/b.c/out-3.webp"},
            {"dir.v2/seq", "dir.v2/seq-3"}, {"/tmp/.gif", "/tmp/.gif-3"},
            {"x.tar.gif", "x.tar-3.gif"},
        };
        for (const auto& c : cases)
            QCOMPARE(NumberedOutput(c.out, 3), c.three);
        const TStartOptions all =
            ParseCommandLine({QStringLiteral("gx5sim"), QStringLiteral("--export-animation"),
                              QStringLiteral("s.gif"), QStringLiteral("--sequence"),
                              QStringLiteral("all"), QStringLiteral("set.txt")});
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
        const QStringList arguments = {QStringLiteral("gx5sim"), QFile::decodeName(nativePath)};
        QVERIFY(QFile::encodeName(arguments[1]) != nativePath); // what QString alone would lose

        const TStartOptions options = ParseCommandLine(arguments, {"gx5sim", nativePath});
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
        OpenAtStartUp(form, ParseCommandLine({QStringLiteral("gx5sim"), relative}));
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
        OpenAtStartUp(form, ParseCommandLine({QStringLiteral("gx5sim"),
                                              QStringLiteral("/nonexistent/Set9.txt")}));
        QCOMPARE(m_dialogs.errors, 0); // not before the loop runs, with the window up
        form.show();
        QTRY_COMPARE(m_dialogs.errors, 1);
        QCOMPARE(form.Document().ProposedFileName(), QStringLiteral("/nonexistent/Set9.txt"));
        QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0]));
    }

    // A program folder the user cannot write (as /usr/bin) sends Sets to the documents folder.
    void setsGoWhereTheUserCanWrite() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(false);
        const QString writable = home.path();
        QCOMPARE(SetFolderFor(writable), writable);
        const QString documents = SetFolderFor(QStringLiteral("/nonexistent-gx5/bin"));
        qputenv("HOME", oldHome);
        QCOMPARE(documents, home.filePath(QStringLiteral("Documents")));
        QVERIFY(QFileInfo(documents).isDir());
    }

    // Lit means chosen: dark indicators on black, lime when ticked or selected.
    void indicatorsReadNaturallyOnBlack() {
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Lime pixels in a control's picture: the tick, or the chosen item's dot.
        auto limePixels = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor colour(image.pixel(x, y));
                    count += colour.green() > 150 && colour.red() < 120 && colour.blue() < 120;
                }
            }
            return count;
        };
        QVERIFY(limePixels(c.StepBox(1)) > 4); // ticked at start-up
        QCOMPARE(limePixels(c.StepBox(2)), 0);
        QVERIFY(limePixels(c.items[0]) > 4); // chosen
        QCOMPARE(limePixels(c.items[1]), 0);
        // A clear indicator is dark, not a white disc or box.
        const QImage clear = c.StepBox(2)->grab().toImage();
        const QPoint middle = QPoint(6, c.StepBox(2)->height() / 2) * clear.devicePixelRatio();
        QVERIFY2(QColor(clear.pixel(middle)).lightness() < 80,
                 qPrintable(QColor(clear.pixel(middle)).name()));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Desktop_test.moc"
