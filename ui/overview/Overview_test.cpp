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
#include <QPaintEvent>
#include <QMessageBox>
#include <QToolTip>
#include <QtTest>

#include <memory>

#include "document/ExportFiles.h"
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

        Trigger(*form, TCommand::HalfSpeed);
        QTRY_VERIFY(form->Player().ShownStep() > 0);
        Trigger(*form, TCommand::Hold);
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
            QVERIFY2(QToolTip::text().contains(QStringLiteral(
                         "Flash 1: fail, 483.9 a minute, above flashes_per_minute 60..240")),
                     qPrintable(QToolTip::text()));
            QVERIFY(QToolTip::text().contains(QStringLiteral("SAE J845")));
            QVERIFY2(
                overview->accessibleDescription().contains(QStringLiteral(
                    "Sequence 1: Flash 1 fail (483.9 a minute, above flashes_per_minute 60..240)")),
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
    // The keyboard starts in the list of sequences, where the digits choose; the rule chooser
    // is reached with Tab and moved by intent only (not by a wheel passing over it), and the
    // rule is remembered once the choice rests, not at every key.
    void keysStartInTheSequencesAndTheRuleIsRememberedOnceItRests() {
        QTemporaryDir settings;
        const QByteArray shared = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", shared); });
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        auto* chooser = overview->findChild<QComboBox*>(QStringLiteral("RuleChooser"));
        QCOMPARE(overview->focusWidget(), overview);
        QTest::keyClick(overview, Qt::Key_3);
        QCOMPARE(form->Editor().Selection(), 3);
        QTest::keyClick(overview, Qt::Key_Down);
        QCOMPARE(form->Editor().Selection(), 4);
        QCOMPARE(overview->RuleName(), QString());

        const QPoint middle = chooser->rect().center();
        QWheelEvent wheel(middle, chooser->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(chooser, &wheel);
        QCOMPARE(overview->RuleName(), QString());

        QTest::keyClick(overview, Qt::Key_Tab);
        QCOMPARE(overview->focusWidget(), chooser);
        for (int press = 0; press < 3; ++press)
            QTest::keyClick(chooser, Qt::Key_Down);
        const QString chosen = overview->RuleName();
        QVERIFY(!chosen.isEmpty());
        QVERIFY(!QFile::exists(SettingsPath())); // nothing written at a key
        QTRY_COMPARE(TSetOverview::RememberedRule(), chosen);
        QCOMPARE(form->Editor().Selection(), 4);
    }

    // "Rules From File…" lists a file's rules after the built-in ones, checks against them and
    // remembers the file; a file with a fault is refused whole, each fault said at its line.
    // The closed chooser shortens its text visibly; the whole is in its tooltip and its list.
    void rulesFromAFileAreOfferedAfterTheBuiltInOnes() {
        QTemporaryDir settings;
        const QByteArray shared = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", shared); });
        QTemporaryDir folder;
        const QString rules = WriteFile(folder, "rules.txt",
                                        "[club]\nfor = night flying at our field\n"
                                        "source = club handbook 2026\n"
                                        "flashes_per_minute = 50..70\n"
                                        "effective_intensity_percent = 30..\n");
        const QString bad = WriteFile(folder, "bad.txt",
                                      "[club2]\nfor = x\nsource = y\n"
                                      "flashes_per_minute = 70..50\n");
        {
            auto form = NewShownForm(m_dialogs);
            ShowOverview(*form);
            TSetOverview* overview = form->Overview();
            auto* chooser = overview->findChild<QComboBox*>(QStringLiteral("RuleChooser"));
            QCOMPARE(chooser->itemText(chooser->count() - 1),
                     QStringLiteral("Rules From File\u2026"));
            QCOMPARE(chooser->itemData(5).toString(), QStringLiteral("anticollision"));
            m_dialogs.answers = {rules};
            chooser->setCurrentIndex(chooser->count() - 1);
            QCOMPARE(overview->RuleName(), QStringLiteral("club"));
            QCOMPARE(chooser->itemText(7), QStringLiteral("club (club handbook 2026)"));
            QVERIFY(chooser->toolTip().contains(QStringLiteral("night flying at our field")));
            // Sequence 0 of the default Set: one 62 ms flash, too dim for 30 %.
            QVERIFY2(overview->NoteLine(0).startsWith(QStringLiteral("\u2716 club")),
                     qPrintable(overview->NoteLine(0)));

            QString said;
            TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
                said = box->informativeText();
                box->accept();
            });
            m_dialogs.answers = {bad};
            chooser->setCurrentIndex(chooser->count() - 1);
            QVERIFY(watch.Seen());
            QCOMPARE(said,
                     QStringLiteral("bad.txt:4: flashes_per_minute: 70..50 is an empty range"));
            QCOMPARE(overview->RuleName(), QStringLiteral("club"));
            QCOMPARE(chooser->findData(QStringLiteral("club2")), -1);
            // Cancelling the dialog keeps the rule too.
            chooser->setCurrentIndex(chooser->count() - 1);
            QCOMPARE(overview->RuleName(), QStringLiteral("club"));
        }
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        QCOMPARE(form->Overview()->RuleName(), QStringLiteral("club"));
    }

    // An edit paints again only the row it changed (ticks repaint lamps and marks, never a
    // row's text), so that on a huge Set the open overview adds little to an edit.
    void anEditPaintsOnlyItsOwnRow() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QVERIFY(QTest::qWaitForWindowExposed(overview));
        QTest::qWait(50);
        struct TPainted final : QObject {
            QRegion region;
            bool eventFilter(QObject*, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    region += static_cast<QPaintEvent*>(event)->region();
                return false;
            }
        } painted;
        overview->installEventFilter(&painted);
        QTest::mouseClick(c.StepBox(5), Qt::LeftButton); // sequence 0 is the one edited
        QTRY_VERIFY(painted.region.intersects(TSetOverview::TextLineRect(0, 2)));
        for (int sequence = 1; sequence < kSequenceCount; ++sequence)
            QVERIFY2(!painted.region.intersects(TSetOverview::TextLineRect(sequence, 0)),
                     qPrintable(QString::number(sequence)));
        // A change to a sequence that is not the selected one paints that row.
        painted.region = QRegion();
        QTemporaryDir folder;
        QByteArray texts;
        for (int slot = 0; slot < kSlotCount; ++slot)
            texts += QByteArray(slot == 10 ? "OOOOOOOO--------" : kDefaultTexts[slot]) + "\r\n";
        form->OpenSetFile(QFile::encodeName(WriteFile(folder, "five.txt", texts)));
        QTRY_VERIFY(painted.region.intersects(TSetOverview::TextLineRect(5, 0)));
    }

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
        QCOMPARE(overview->NoteLine(2),
                 QStringLiteral("together  \u00b7  effective 23.66 % / 23.66 %"));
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
