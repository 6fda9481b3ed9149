// The Set Overview window: opened and closed by menu and key, following every change of the
// Set and the player, choosing sequences, and drawn as the Set says (read back from pixels).
#include "SetOverview.h"

#include <QAction>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QPushButton>
#include <QScopeGuard>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

#include <memory>

#include "ExportActions.h"
#include "TestSupport.h"
#include "Unit1.h"

namespace gx5 {

class TOverviewTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    void opensAndClosesByMenuAndKey() {
        auto form = NewShownForm(m_dialogs);
        QAction* action = form->findChild<QAction*>(QStringLiteral("SetOverviewAction"));
        QVERIFY(action);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QVERIFY(!form->Overview());

        action->trigger();
        QVERIFY(OverviewShown(*form));
        QCOMPARE(form->Overview()->windowTitle(), QStringLiteral("Set Overview"));
        QVERIFY(action->isChecked());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(
            form->Overview()->frameGeometry()));

        form->Overview()->close(); // its own close button
        QVERIFY(!OverviewShown(*form));
        QVERIFY(!action->isChecked());

        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(OverviewShown(*form));
        action->trigger();
        QVERIFY(!OverviewShown(*form));
        // Closing it changed nothing else.
        QCOMPARE(form->History().Count(), std::size_t(0));
    }

    // Beside the main window where the screen has room: right, else left, below, above; else
    // at the screen edge where it covers less of the window; never off the screen.
    void overviewOpensBesideTheWindow() {
        const QRect available(0, 0, 2000, 1200);
        const QSize size(600, 436);
        const struct {
            QRect main;
            QPoint expected;
        } cases[] = {
            {{100, 100, 610, 480}, {718, 100}},   // room to the right
            {{1300, 100, 610, 480}, {692, 100}},  // room only to the left
            {{100, 100, 1400, 900}, {1400, 100}}, // nowhere: the right edge covers less
            {{500, 100, 1100, 900}, {0, 100}},    // nowhere: the left edge covers less
            {{100, -50, 1400, 1300}, {1400, 0}},  // nowhere, and kept on the screen
            {{500, 100, 1200, 600}, {500, 708}},  // room only below
            {{500, 600, 1200, 500}, {500, 156}},  // room only above
            {{1500, 100, 400, 1200}, {892, 100}}, // room only to the left, a tall window
            {{793, 100, 600, 480}, {1401, 100}},  // just room to the right
            {{608, 100, 1400, 480}, {0, 100}},    // just room to the left
            {{100, -50, 610, 480}, {718, 0}},     // a window above the screen's top
        };
        for (const auto& c : cases)
            QCOMPARE(OverviewPosition(c.main, size, available), c.expected);
    }

    // The cells show each sequence's pattern; the selected one shows the rows being edited.
    void cellsAndMarksAreDrawnAsTheSetSays() {
        QTemporaryDir folder;
        const QString path = WriteFile(folder, "known.txt",
                                       "O---------------\r\n"
                                       "--O-------------\r\n"
                                       "O-O-------------\r\n"
                                       "OOOO------------\r\n");
        m_dialogs.answers = {path};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->LoadBtnClick();
        c.ClickItem(1);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        form->findChild<QAction*>(QStringLiteral("HoldAction"))->trigger();
        form->findChild<QAction*>(QStringLiteral("StepForwardAction"))->trigger();
        form->findChild<QAction*>(QStringLiteral("StepForwardAction"))->trigger();
        QCOMPARE(form->Player().ShownStep(), 2);
        QImage image = Grab(*overview);

        auto cell = [&](int sequence, TChannel channel, int step) {
            return image.pixelColor(TSetOverview::CellRect(sequence, channel, step).center());
        };
        const QColor lit = TSetOverview::LitCellColour();
        const QColor dark = TSetOverview::DarkCellColour();
        QCOMPARE(cell(0, TChannel::Flash1, 1), lit);
        QCOMPARE(cell(0, TChannel::Flash1, 2), dark);
        QCOMPARE(cell(0, TChannel::Flash2, 3), lit);
        QCOMPARE(cell(1, TChannel::Flash1, 3), lit);
        QCOMPARE(cell(1, TChannel::Flash2, 4), lit);
        QCOMPARE(cell(1, TChannel::Flash2, 5), dark);
        QCOMPARE(cell(5, TChannel::Flash1, 1), dark); // an empty slot
        // Every row marks the same playing step.
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            QCOMPARE(image.pixelColor(TSetOverview::MarkRect(sequence, 2).center()),
                     TSetOverview::MarkColour());
            QVERIFY(image.pixelColor(TSetOverview::MarkRect(sequence, 1).center()) !=
                    TSetOverview::MarkColour());
        }

        // An edit of the selected sequence shows at once, before it is applied; undo takes
        // it back.
        QTest::mouseClick(c.StepBox(16), Qt::LeftButton);
        image = Grab(*overview);
        QCOMPARE(cell(1, TChannel::Flash1, 16), lit);
        QCOMPARE(cell(0, TChannel::Flash1, 16), dark);
        form->findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();
        QCOMPARE(
            Grab(*overview).pixelColor(TSetOverview::CellRect(1, TChannel::Flash1, 16).center()),
            dark);
        // A step forward moves every mark (the undo restarted the player before step 1).
        form->findChild<QAction*>(QStringLiteral("StepForwardAction"))->trigger();
        QCOMPARE(form->Player().ShownStep(), 1);
        image = Grab(*overview);
        QCOMPARE(image.pixelColor(TSetOverview::MarkRect(7, 1).center()),
                 TSetOverview::MarkColour());
    }

    // "Not applied" shows while the rows differ from the Set, and goes with Apply; the rows
    // keep playing in step at another speed.
    void followsApplyAndSpeed() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QVERIFY(!overview->NoteLine(0).contains(QStringLiteral("not applied")));
        QTest::mouseClick(c.StepBox(16), Qt::LeftButton);
        QVERIFY(overview->NoteLine(0).contains(QStringLiteral("not applied")));
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QVERIFY(!overview->NoteLine(0).contains(QStringLiteral("not applied")));
        QCOMPARE(
            Grab(*overview).pixelColor(TSetOverview::CellRect(0, TChannel::Flash1, 16).center()),
            TSetOverview::LitCellColour());

        Trigger(*form, TAction::HalfSpeed);
        QTRY_VERIFY(form->Player().ShownStep() > 0);
        Trigger(*form, TAction::Hold);
        const int step = form->Player().ShownStep();
        const QImage image = Grab(*overview);
        for (int sequence = 0; sequence < kSequenceCount; ++sequence)
            QCOMPARE(image.pixelColor(TSetOverview::MarkRect(sequence, step).center()),
                     TSetOverview::MarkColour());
    }

    // A click on a row, the keys 0 to 7 and the arrows choose a sequence as the selector does:
    // one undoable selection step each time.
    void clicksAndKeysChooseTheSequence() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QTest::mouseClick(overview, Qt::LeftButton, {}, TSetOverview::RowRect(4).center());
        QCOMPARE(form->Editor().Selection(), 4);
        QVERIFY(c.items[4]->isChecked());
        QCOMPARE(form->History().UndoName(), std::string("Select Sequence"));

        QTest::keyClick(overview, Qt::Key_7);
        QCOMPARE(form->Editor().Selection(), 7);
        QTest::keyClick(overview, Qt::Key_Up);
        QCOMPARE(form->Editor().Selection(), 6);
        QTest::keyClick(overview, Qt::Key_Down);
        QTest::keyClick(overview, Qt::Key_Down); // past the last: stays
        QCOMPARE(form->Editor().Selection(), 7);
        // The keypad's digits choose as the others do; 8, 9 and a digit with Ctrl do not.
        QTest::keyClick(overview, Qt::Key_3, Qt::KeypadModifier);
        QCOMPARE(form->Editor().Selection(), 3);
        QTest::keyClick(overview, Qt::Key_8);
        QTest::keyClick(overview, Qt::Key_5, Qt::ControlModifier);
        QCOMPARE(form->Editor().Selection(), 3);
        QTest::keyClick(overview, Qt::Key_0);
        QTest::keyClick(overview, Qt::Key_Up); // before the first: stays
        QCOMPARE(form->Editor().Selection(), 0);
        QTest::keyClick(overview, Qt::Key_7);
        QCOMPARE(form->History().Count(), std::size_t(1)); // selection steps merge
        form->findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();
        QCOMPARE(form->Editor().Selection(), 0);
        QVERIFY(c.items[0]->isChecked());
    }

    // The rule chooser: each sequence passes or fails the chosen rule, with the reasons in the
    // note line's tooltip; the choice is remembered for the next start. The amber hint is the
    // warning rule's verdict, whatever rule is chosen.
    void sequencesAreCheckedAgainstTheChosenRule() {
        QTemporaryDir config;
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "rules.txt",
                                       "O-------O-------\r\n\r\nO-O-O-O-O-O-O-O-\r\n\r\n"
                                       "OOOOOOOOOOOOOOOO\r\n\r\n")};
        {
            auto form = NewShownForm(m_dialogs);
            form->LoadBtnClick();
            ShowOverview(*form);
            TSetOverview* overview = form->Overview();
            auto* chooser = overview->findChild<QComboBox*>(QStringLiteral("RuleChooser"));
            QVERIFY(chooser);
            QCOMPARE(overview->RuleName(), QString());
            QVERIFY(!overview->NoteLine(1).contains(QStringLiteral("warning")));
            QVERIFY(overview->FiguresLine(1, TChannel::Flash1).endsWith(QStringLiteral("  !")));
            QVERIFY(overview->FiguresLine(2, TChannel::Flash1).endsWith(QStringLiteral("  !")));
            QVERIFY(!overview->FiguresLine(0, TChannel::Flash1).endsWith(QStringLiteral("!")));

            // Amber where the warning rule fails: sequence 1's flicker, not sequence 0.
            const QImage image = Grab(*overview);
            const auto amber = [&](int sequence) {
                const QRect line(302, TSetOverview::RowRect(sequence).top() + 4, 280, 14);
                for (int y = line.top(); y <= line.bottom(); ++y) {
                    for (int x = line.left(); x <= line.right(); ++x) {
                        const QColor c = image.pixelColor(x, y);
                        if (c.red() > 200 && c.green() > 130 && c.green() < 220 && c.blue() < 90)
                            return true;
                    }
                }
                return false;
            };
            QVERIFY(amber(1));
            QVERIFY(!amber(0));

            chooser->setCurrentIndex(chooser->findData(QStringLiteral("warning")));
            QCOMPARE(overview->RuleName(), QStringLiteral("warning"));
            QVERIFY2(overview->NoteLine(0).startsWith(QStringLiteral("\u2714 warning")),
                     qPrintable(overview->NoteLine(0)));
            QVERIFY2(overview->NoteLine(1).startsWith(QStringLiteral("\u2716 warning")),
                     qPrintable(overview->NoteLine(1)));
            QVERIFY(overview->NoteLine(2).startsWith(QStringLiteral("\u2716 warning")));
            const QPoint at(400, TSetOverview::RowRect(1).top() + 40);
            QHelpEvent help(QEvent::ToolTip, at, overview->mapToGlobal(at));
            QCoreApplication::sendEvent(overview, &help);
            QVERIFY2(QToolTip::text().contains(
                         QStringLiteral("Flash 1: fail, 8.06 a second, above 4.0")),
                     qPrintable(QToolTip::text()));
            QVERIFY(QToolTip::text().contains(QStringLiteral("SAE J845")));
            QVERIFY2(overview->accessibleDescription().contains(
                         QStringLiteral("Sequence 1: Flash 1 fail (8.06 a second, above 4.0)")),
                     qPrintable(overview->accessibleDescription()));
        }
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        QCOMPARE(form->Overview()->RuleName(), QStringLiteral("warning"));
        form->Overview()->ChooseRule(QStringLiteral("emergency"));
        QVERIFY(form->Overview()->NoteLine(0).startsWith(QStringLiteral("\u2716 emergency")));
        qputenv("XDG_CONFIG_HOME", configBefore);
    }

    // A text that does not parse plays dark and says so in its tooltip.
    // The chosen rule is remembered also where the settings folder does not exist yet.
    void ruleIsRememberedInAFreshSettingsFolder() {
        QTemporaryDir settings;
        const QByteArray shared = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.filePath(QStringLiteral("new"))));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", shared); });
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        form->Overview()->ChooseRule(QStringLiteral("hazard"));
        QCOMPARE(TSetOverview::RememberedRule(), QStringLiteral("hazard"));
    }

    // The header's titles can be read: light on the black ground.
    void headerIsWrittenLight() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        const QImage image = Grab(*form->Overview());
        int light = 0;
        for (int y = 0; y < TSetOverview::RowRect(0).top(); ++y) {
            for (int x = 0; x < TSetOverview::CellRect(0, TChannel::Flash1, 16).right(); ++x)
                light += qGray(image.pixel(x, y)) > 100 ? 1 : 0;
        }
        QVERIFY2(light > 50, qPrintable(QString::number(light)));
    }

    // The figures and notes are written in the overview's small type, not in the large one of
    // the sequence numbers beside them: each line's ink ends where its text in that type ends.
    void figuresAreWrittenSmall() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        const QImage image = Grab(*overview);
        for (int sequence : {0, 5}) {
            for (int line = 0; line < 3; ++line) {
                const QRect place = TSetOverview::TextLineRect(sequence, line);
                const int textEnd = place.left() + overview->fontMetrics().horizontalAdvance(
                                                       overview->ShownLine(sequence, line));
                int inkEnd = -1;
                for (int y = place.top(); y <= place.bottom(); ++y) {
                    for (int x = place.left(); x < image.width(); ++x) {
                        if (qGray(image.pixel(x, y)) > 100)
                            inkEnd = std::max(inkEnd, x);
                    }
                }
                QVERIFY(inkEnd > place.left());
                QVERIFY2(inkEnd <= textEnd + 1,
                         qPrintable(QStringLiteral("%1 %2: ink to %3, text to %4")
                                        .arg(sequence)
                                        .arg(line)
                                        .arg(inkEnd)
                                        .arg(textEnd)));
            }
        }
    }

    // File > Compare With… holds the Set against another set file in the overview: what plays
    // differently is marked, the other rows drawn; nothing of the Set or its history changes.
    void comparesWithAnotherSetFile() {
        QTemporaryDir folder;
        // Sequence 0 the same steps in other text, sequence 1 other steps, the rest alike.
        const QString mine = WriteFile(folder, "mine.txt", "O\r\n-O\r\nO-O-\r\n");
        const QString theirs =
            WriteFile(folder, "theirs.txt", "---------------O\r\n-O\r\nO--O\r\n");
        m_dialogs.answers = {mine, theirs};
        auto form = NewShownForm(m_dialogs);
        Trigger(*form, TAction::LoadSet);
        const std::size_t historySteps = form->History().Count();
        const TEditorState before = form->Editor().State();
        QAction* compare = form->findChild<QAction*>(QStringLiteral("CompareWithAction"));
        QVERIFY(compare && compare->text().contains(QLatin1Char('&'))); // a key in File
        compare->trigger();

        TSetOverview* overview = form->Overview();
        QVERIFY(OverviewShown(*form) && overview->IsComparing());
        QVERIFY(overview->windowTitle().contains(QStringLiteral("theirs.txt")));
        QCOMPARE(m_dialogs.requests.last().title, QStringLiteral("Compare With Set File"));
        QVERIFY(!overview->PlaysDifferently(0));
        QVERIFY(overview->PlaysDifferently(1));
        for (int sequence = 2; sequence < kSequenceCount; ++sequence)
            QVERIFY(!overview->PlaysDifferently(sequence));
        QVERIFY(form->Editor().State() == before);
        QCOMPARE(form->History().Count(), historySteps);
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->Document().FilePath(), mine); // still the Set's own file

        // The other rows beside the own ("O-O-" and "O--O" are right-aligned): sequence 1's
        // Flash 1 step 13 lit in both (lime), 16 lit only there (amber), 15 only here (dark).
        const QImage image = Grab(*overview);
        const QPoint shift = TSetOverview::TextLineRect(0, 0).topLeft() -
                             QPoint(TSetOverview::CellRect(0, TChannel::Flash1, 1).left(),
                                    TSetOverview::TextLineRect(0, 0).top());
        const auto other = [&](int sequence, int step) {
            return image.pixelColor(TSetOverview::CellRect(sequence, TChannel::Flash1, step)
                                        .translated(shift)
                                        .center());
        };
        QCOMPARE(other(1, 13), TSetOverview::LitCellColour());
        QVERIFY(other(1, 16) != TSetOverview::LitCellColour() &&
                other(1, 16) != TSetOverview::DarkCellColour());
        QCOMPARE(other(1, 15), TSetOverview::DarkCellColour());
        QCOMPARE(other(1, 1), TSetOverview::DarkCellColour());

        // A screen reader hears it too.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview);
        const QString said =
            list->child(list->childCount() - kSequenceCount + 1)->text(QAccessible::Description);
        QVERIFY2(said.contains(QStringLiteral("plays differently in theirs.txt")) &&
                     said.contains(QStringLiteral("O--O")),
                 qPrintable(said));
        // Sequence 0 differs only in its text; sequence 2 not at all.
        const auto description = [&](int sequence) {
            return list->child(list->childCount() - kSequenceCount + sequence)
                ->text(QAccessible::Description);
        };
        QVERIFY2(description(0).contains(QStringLiteral("= same steps as theirs.txt, other text")),
                 qPrintable(description(0)));
        QVERIFY2(description(2).contains(QStringLiteral("= the same as in theirs.txt")),
                 qPrintable(description(2)));

        // Esc ends it; so does its button.
        overview->activateWindow();
        QTest::keyClick(overview, Qt::Key_Escape);
        QVERIFY(!overview->IsComparing());
        QCOMPARE(overview->windowTitle(), QStringLiteral("Set Overview"));
        m_dialogs.answers = {theirs};
        compare->trigger();
        QVERIFY(overview->IsComparing());
        QPushButton* end = overview->findChild<QPushButton*>(QStringLiteral("EndComparison"));
        QVERIFY(end && end->isVisible());
        QTest::mouseClick(end, Qt::LeftButton);
        QVERIFY(!overview->IsComparing() && !end->isVisible());

        // A file that cannot be read: one error, no comparison.
        m_dialogs.answers = {folder.filePath(QStringLiteral("missing.txt"))};
        compare->trigger();
        QCOMPARE(m_dialogs.errors, 1);
        QVERIFY(!overview->IsComparing());
        QVERIFY(form->Editor().State() == before);
    }

    // The overview exported as one animation, also while it is closed: all eight sequences
    // playing in step, every row's mark and lamps on the frame's step, five cycles in exactly
    // 4.96 s, no row highlighted; the Set and its selection as they were.
    void exportedOverviewPlaysAllEightInStep() {
        QTemporaryDir folder;
        QByteArray lines; // sequence n: Flash 1 lit on step n + 1, Flash 2 on step 16 - n
        for (int n = 0; n < kSequenceCount; ++n) {
            lines += QByteArray(n, '-') + 'O' + QByteArray(15 - n, '-') + "\r\n";
            lines += QByteArray(15 - n, '-') + 'O' + QByteArray(n, '-') + "\r\n";
        }
        const QString out = folder.filePath(QStringLiteral("overview.gif"));
        m_dialogs.answers = {WriteFile(folder, "steps.txt", lines), out};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        Trigger(*form, TAction::LoadSet);
        c.ClickItem(2);
        const TEditorState before = form->Editor().State();
        Trigger(*form, TAction::ExportOverview);
        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(m_dialogs.requests.last().title, QStringLiteral("Export Animation"));
        QVERIFY(!OverviewShown(*form));
        QVERIFY(form->Editor().State() == before);

        QImageReader reader(out);
        QCOMPARE(reader.imageCount(), 80);
        int totalMs = 0;
        for (int frame = 0; frame < 80; ++frame) {
            const QImage image = reader.read();
            QVERIFY(!image.isNull());
            totalMs += reader.nextImageDelay();
            const int step = frame % 16 + 1;
            const auto lime = [&](const QRect& box) {
                const QColor colour = image.pixelColor(box.center());
                return colour.green() > 200 && colour.red() < 100;
            };
            const auto lit = [&](int sequence, int lamp) {
                return image.pixelColor(TSetOverview::LampRect(sequence, lamp).center())
                           .lightness() > 128;
            };
            for (int n = 0; n < kSequenceCount; ++n) {
                for (int marked = 1; marked <= kStepCount; ++marked)
                    QCOMPARE(lime(TSetOverview::MarkRect(n, marked)), marked == step);
                QCOMPARE(lit(n, 0), step == n + 1);
                QCOMPARE(lit(n, 2), step == n + 1);
                QCOMPARE(lit(n, 1), step == 16 - n);
            }
            QCOMPARE(image.pixelColor(1, TSetOverview::RowRect(2).center().y()), QColor(Qt::black));
        }
        QCOMPARE(totalMs, 4960);
        QVERIFY(QFileInfo(out).size() <= 300 * 1024);
    }

    // The command line's overview of a set file: the Set as saved, sequence 0 too, with the
    // caption strip under it.
    void overviewAnimationOfASetFile() {
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, "OOOOOOOO--------");
        set.SetText(0, TChannel::Flash2, "--------OOOOOOOO");
        const std::vector<QImage> cycle = OverviewAnimationCycle(set, QStringLiteral("Set.txt"));
        QCOMPARE(cycle.size(), std::size_t(kStepCount));
        QCOMPARE(cycle.front().height(), TSetOverview::RowRect(7).bottom() + 1 + 6 + 20);
        for (int step = 1; step <= kStepCount; ++step) {
            const auto lit = [&](TChannel channel) {
                return cycle.front().pixelColor(
                           TSetOverview::CellRect(0, channel, step).center()) ==
                       TSetOverview::LitCellColour();
            };
            QCOMPARE(lit(TChannel::Flash1), step <= 8);
            QCOMPARE(lit(TChannel::Flash2), step > 8);
        }
    }

    // Exported after it was closed, the overview shows the rows as they are now, not as they
    // were when it was last open.
    void exportedOverviewIsTheSetAsItIsNow() {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("now.gif"));
        m_dialogs.answers = {out};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        ShowOverview(*form);
        Trigger(*form, TAction::SetOverview);
        QVERIFY(!OverviewShown(*form));
        c.ClickItem(3);
        QTest::mouseClick(c.StepBox(16), Qt::LeftButton);
        Trigger(*form, TAction::ExportOverview);
        QCOMPARE(m_dialogs.errors, 0);
        const QImage first = QImageReader(out).read();
        QCOMPARE(first.pixelColor(TSetOverview::CellRect(3, TChannel::Flash1, 16).center()),
                 TSetOverview::LitCellColour());
    }

    // The window shows its header's controls and nothing under them; a picture of it has no
    // controls and writes what they hold in their place: the other file and the rule.
    void headerControlsAreWrittenOutOnlyInPictures() {
        QTemporaryDir settings;
        const QByteArray shared = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", shared); });
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "a-long-name-for-the-other-set.txt", "O\r\n")};
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        const auto ink = [](const QImage& image, int left, int right) {
            int light = 0;
            for (int y = 0; y < TSetOverview::RowRect(0).top(); ++y)
                for (int x = left; x <= right; ++x)
                    light += qGray(image.pixel(x, y)) > 60 ? 1 : 0;
            return light;
        };
        QCOMPARE(ink(overview->AnimationFrame(1), 442, 596), 0); // no rule, no comparison
        overview->ChooseRule(QStringLiteral("warning"));
        QVERIFY(ink(overview->AnimationFrame(1), 442, 596) > 20);
        Trigger(*form, TAction::CompareWith);
        QVERIFY(overview->IsComparing());
        QVERIFY(ink(overview->AnimationFrame(1), 302, 440) > 20);
        // Between the End Comparison button and the rule chooser the window is black.
        QCOMPARE(ink(Grab(*overview), 432, 439), 0);
    }

    // A file name with a direction mark cannot turn the comparison's words or an animation's
    // caption around: the mark shows as its code.
    void fileNamesShowAsTheyAre() {
        QTemporaryDir folder;
        const QString other = folder.filePath(QStringLiteral("txt.\u202Eevil.set"));
        QFile::copy(WriteFile(folder, "plain.txt", "O\r\n"), other);
        m_dialogs.answers = {other};
        auto form = NewShownForm(m_dialogs);
        Trigger(*form, TAction::CompareWith);
        const QString title = form->Overview()->windowTitle();
        QVERIFY2(title.contains(QStringLiteral("txt.\\u202eevil.set")) &&
                     !title.contains(QChar(0x202E)),
                 qPrintable(title));
        QCOMPARE(AnimationCaptionOf(2, QStringLiteral("a\u202Eb.txt"), 1),
                 QStringLiteral("Sequence 2  ·  a\\u202eb.txt  ·  normal speed, 62 ms a step"));
    }

    // The program's keyed commands work in the overview window too: Ctrl+2 slows the player.
    void programKeysWorkInTheOverview() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QApplication::setActiveWindow(overview); // the offscreen platform leaves the main one
        QCOMPARE(QApplication::activeWindow(), overview);
        QTest::keyClick(overview, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(form->Player().Speed(), TSpeed::Half);
    }

    // The overview's context menu (a right click, or the Menu key) exports it and compares.
    void contextMenuExportsAndCompares() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  overview->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(overview, &menuKey);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList names;
        for (const QAction* action : menu->actions())
            names << action->objectName();
        QCOMPARE(names, QStringList({QStringLiteral("ExportOverviewAction"),
                                     QStringLiteral("CompareWithAction")}));
        menu->close();
    }

    void textThatDoesNotParseIsMarked() {
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "bad.txt", "O\r\nO\r\n$XYZ\r\nOOOO\r\nO\r\nO\r\n")};
        auto form = NewShownForm(m_dialogs);
        form->LoadBtnClick();
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        overview->ChooseRule(QString()); // whatever another suite left remembered
        const QImage image = Grab(*overview);
        QCOMPARE(image.pixelColor(TSetOverview::CellRect(1, TChannel::Flash2, 13).center()),
                 TSetOverview::DarkCellColour());
        const QPoint at = TSetOverview::RowRect(1).center();
        QHelpEvent help(QEvent::ToolTip, at, overview->mapToGlobal(at));
        QCoreApplication::sendEvent(overview, &help);
        QVERIFY2(QToolTip::text().contains(QStringLiteral("plays dark")),
                 qPrintable(QToolTip::text()));
        // The note says which text fails, not how the dark channels relate; a sequence that
        // parses says how its channels relate.
        QCOMPARE(overview->NoteLine(1), QStringLiteral("\u2716 Flash 1 text does not parse"));
        QCOMPARE(overview->NoteLine(2), QStringLiteral("together"));
        QCOMPARE(overview->FiguresLine(2, TChannel::Flash2),
                 QStringLiteral("Flash 2: 1 pulse, 1 flash, 1.01/s, 6.25 % lit"));
        QCOMPARE(overview->FiguresLine(1, TChannel::Flash1), QStringLiteral("Flash 1: dark"));
    }

    // Steps > Patterns fills the edited rows: one undo step, not applied until Apply.
    void patternFillsTheRows() {
        auto form = NewShownForm(m_dialogs);
        QMenu* patterns = form->findChild<QMenu*>(QStringLiteral("PatternsMenu"));
        QVERIFY(patterns);
        emit patterns->aboutToShow(); // filled when first opened
        QVERIFY(patterns->actions().size() >= 10);
        QAction* wigWag = nullptr;
        for (QAction* action : patterns->actions()) {
            if (action->text().startsWith(QStringLiteral("Wig-Wag (")))
                wigWag = action;
        }
        QVERIFY(wigWag);
        QCOMPARE(wigWag->text(), QStringLiteral("Wig-Wag (60.5 a minute)"));
        const std::string before = form->Editor().Set().Text(0, TChannel::Flash1);
        wigWag->trigger();
        QCOMPARE(form->Editor().RowText(TChannel::Flash1), std::string("OOOOOOOO--------"));
        QCOMPARE(form->Editor().RowText(TChannel::Flash2), std::string("--------OOOOOOOO"));
        QVERIFY(form->Editor().HasUnappliedSteps());
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash1), before);
        QCOMPARE(form->History().Count(), std::size_t(1));
    }

private:
    static QImage Grab(QWidget& widget) {
        QCoreApplication::processEvents();
        const QImage image = widget.grab().toImage();
        // Read back at the layout's own size, whatever the screen's scale.
        return image.scaled(widget.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    TScriptedDialogs m_dialogs;
};

} // namespace gx5

QTEST_MAIN(gx5::TOverviewTest)
#include "Overview_test.moc"
