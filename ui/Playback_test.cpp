// The playing-step marks and the Playback menu of the window.
#include "Unit1.h"

#include <QAction>
#include <QEventLoop>
#include <QMenuBar>
#include <QMessageBox>

#include "application/Application.h"
#include "client/StepMarks.h"
#include "TestSupport.h"

namespace gx5 {

// The private slots are the test functions that QTest runs; the helpers above them aren't slots
// and so aren't run as tests. Each test makes its own window, so no player state carries over.
class TPlaybackTest final : public QObject {
    Q_OBJECT

private:
    // Gives a shown window whose timer is stopped. Key presses reach menu shortcuts only in an
    // active window, hence the wait; a failure just warns, so tests that need no keys can still
    // pass.
    std::unique_ptr<TForm1> NewForm() {
        auto form = std::make_unique<TForm1>(&m_dialogs);
        // The test delivers the ticks itself.
        form->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window did not become active");
        return form;
    }

    // Null when there is no such child, which callers check before using it.
    static TStepMarks* Marks(TForm1& form) {
        return form.findChild<TStepMarks*>(QStringLiteral("StepMarks"));
    }

    // The lit mark, read from the pixels: 0 when none is lit.
    static int LitMark(TStepMarks& marks) {
        const QImage image = marks.grab().toImage();
        // A second lit mark turns the result into -1, and it stays there. With marks 3 and 7 lit
        // the value goes from 3 to -1, which matches no step, so a comparison fails.
        int lit = 0;
        for (int step = 1; step <= 16; ++step) {
            // MarkRect is in logical pixels but the grabbed image is in device pixels: at a ratio
            // of 2 the centre (10, 4) is read at (20, 8).
            const QPoint centre = marks.MarkRect(step).center() * image.devicePixelRatio();
            if (QColor(image.pixel(centre)) == QColor(0, 255, 0))
                lit = lit ? -1 : step;
        }
        return lit;
    }

    // Outlives the windows that hold its address, since those are local to the tests.
    TScriptedDialogs m_dialogs;

private slots:
    void marksSitAboveRowOneInFreeSpace() {
        auto form = NewForm();
        TStepMarks* marks = Marks(*form);
        QVERIFY(marks);
        FIND_CONTROLS(c, *form);
        QCOMPARE(marks->parentWidget(), form->ClientArea());
        QVERIFY(marks->geometry().bottom() < 326);
        // Direct children only, because their geometry shares the marks' coordinate system; deeper
        // widgets are placed relative to their own parents.
        for (QWidget* other :
             form->ClientArea()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other != marks)
                QVERIFY2(!other->geometry().intersects(marks->geometry()),
                         qPrintable(other->objectName()));
        }
        for (int step = 1; step <= 16; ++step) {
            // Each mark lies within its column, under both of its step boxes.
            const QRect mark = marks->MarkRect(step).translated(marks->pos());
            // Boxes 1 to 16 form the first row and 17 to 32 the second, so step 5 is compared with
            // boxes 5 and 21.
            for (int row : {0, 16}) {
                const QRect box = c.StepBox(row + step)->geometry();
                QVERIFY(mark.left() >= box.left() && mark.right() <= box.right());
            }
        }
        QCOMPARE(marks->focusPolicy(), Qt::NoFocus);
        QVERIFY(marks->toolTip().isEmpty());
    }

    // The mark follows the lamps tick by tick; a restart clears it, Apply keeps it.
    void markFollowsTheLamps() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        TStepMarks* marks = Marks(*form);
        QVERIFY(marks);
        QCOMPARE(LitMark(*marks), 0);
        // Two ticks more than the sixteen steps, to cover the wrap: tick 17 gives 16 % 16 + 1 = 1
        // and tick 18 gives 2, the step that Apply must keep below.
        for (int tick = 1; tick <= 18; ++tick) {
            form->Timer1Timer();
            const int step = (tick - 1) % 16 + 1;
            QCOMPARE(marks->Step(), step);
            QCOMPARE(LitMark(*marks), step);
            // Sequence 0: Flash 1 at step 1, Flash 2 at step 3.
            QCOMPARE(c.Picture("Image5")->isVisible(), step == 1);
            QCOMPARE(c.Picture("Image1")->isVisible(), step == 3);
        }
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QCOMPARE(marks->Step(), 2);
        // Clicking a step box restarts the sequence: the mark goes out, and the next tick lights
        // step 1 rather than 3.
        QTest::mouseClick(c.StepBox(9), Qt::LeftButton);
        QCOMPARE(marks->Step(), 0);
        QCOMPARE(LitMark(*marks), 0);
        form->Timer1Timer();
        QCOMPARE(LitMark(*marks), 1);
        c.ClickItem(3);
        QCOMPARE(LitMark(*marks), 0);
    }

    void playbackMenuKeys_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("normal") << QStringLiteral("NormalSpeedAction")
                                << QKeySequence(Qt::CTRL | Qt::Key_1);
        QTest::newRow("half") << QStringLiteral("HalfSpeedAction")
                              << QKeySequence(Qt::CTRL | Qt::Key_2);
        QTest::newRow("quarter") << QStringLiteral("QuarterSpeedAction")
                                 << QKeySequence(Qt::CTRL | Qt::Key_4);
        QTest::newRow("eighth") << QStringLiteral("EighthSpeedAction")
                                << QKeySequence(Qt::CTRL | Qt::Key_8);
        QTest::newRow("hold") << QStringLiteral("HoldAction") << QKeySequence(Qt::CTRL | Qt::Key_H);
        QTest::newRow("forward") << QStringLiteral("StepForwardAction")
                                 << QKeySequence(Qt::CTRL | Qt::Key_Period);
        QTest::newRow("back") << QStringLiteral("StepBackAction")
                              << QKeySequence(Qt::CTRL | Qt::Key_Comma);
    }

    // Compares the first shortcut only, so the order in MenuKeys matters here. The window needn't
    // be shown, as no key is pressed.
    void playbackMenuKeys() {
        QFETCH(QString, action);
        QFETCH(QKeySequence, key);
        TForm1 form(&m_dialogs);
        auto* found = form.findChild<QAction*>(action);
        QVERIFY(found);
        QCOMPARE(found->shortcut(), key);
        auto* menu = form.findChild<QMenu*>(QStringLiteral("PlaybackMenu"));
        QVERIFY(menu && menu->actions().contains(found));
        // Position 3 follows File, Edit and Steps; a title inserted before Playback would fail
        // this.
        QCOMPARE(form.menuBar()->actions().at(3)->text(), QStringLiteral("&Playback"));
    }

    // Through the keys: slower speeds, hold, single steps and release.
    void speedHoldAndStepThroughTheKeys() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        TStepMarks* marks = Marks(*form);
        QVERIFY(marks);
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        auto key = [&](Qt::Key k) { QTest::keyClick(form.get(), k, Qt::ControlModifier); };
        QCOMPARE(form->Player().IntervalMs(), 62);
        // NewForm stopped the timer; it must run here so that Hold can be seen to stop it.
        timer->start();

        // Each interval is the normal 62 ms times the divisor: 2 gives 124, 4 gives 248, 8 gives
        // 496. Ending with Ctrl+1 also checks the way back.
        const std::pair<Qt::Key, int> speeds[] = {
            {Qt::Key_2, 124}, {Qt::Key_4, 248}, {Qt::Key_8, 496}, {Qt::Key_1, 62}};
        for (const auto& [k, interval] : speeds) {
            key(k);
            QCOMPARE(form->Player().IntervalMs(), interval);
            QCOMPARE(timer->interval(), interval);
        }

        key(Qt::Key_H);
        QVERIFY(form->Player().IsHeld());
        QVERIFY(!timer->isActive());
        QVERIFY(form->findChild<QAction*>(QStringLiteral("HoldAction"))->isChecked());
        // With the timer stopped only these keys move the mark: three steps forward from 0 reach
        // 3, and two back reach 1.
        key(Qt::Key_Period);
        key(Qt::Key_Period);
        key(Qt::Key_Period);
        QCOMPARE(marks->Step(), 3);
        QVERIFY(c.Picture("Image1")->isVisible()); // step 3 of "--O-"
        key(Qt::Key_Comma);
        key(Qt::Key_Comma);
        QCOMPARE(marks->Step(), 1);
        QVERIFY(c.Picture("Image5")->isVisible());
        key(Qt::Key_Comma); // wraps to step 16
        QCOMPARE(marks->Step(), 16);
        // An edit while held loads the registers but starts no ticks.
        QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QVERIFY(!timer->isActive());
        QCOMPARE(marks->Step(), 0);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QVERIFY(!timer->isActive());

        // Releasing starts the timer again by itself and disables the single-step commands.
        key(Qt::Key_H);
        QVERIFY(!form->Player().IsHeld());
        QVERIFY(timer->isActive());
        QVERIFY(!form->findChild<QAction*>(QStringLiteral("StepForwardAction"))->isEnabled());
    }

    // Real ticks from the program's own source, also inside a modal box's event loop.
    void ticksComeInsideANestedEventLoop() {
        // Made directly rather than by NewForm, which would stop the timer this test relies on.
        TForm1 form(&m_dialogs);
        const TTickTimer* timer = form.findChild<TTickTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(timer->isActive());
        TStepMarks* marks = Marks(form);
        QVERIFY(marks);
        int stepWhenOpened = -1;
        bool tickedInside = false;
        // Set up before exec, which doesn't return until the box is closed; the checks while it is
        // open must run from its event loop.
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            stepWhenOpened = marks->Step();
            auto* poll = new QTimer(box);
            // A step other than the one at opening proves that a tick arrived inside the nested
            // loop, and the box can close.
            connect(poll, &QTimer::timeout, box, [&, box] {
                if (marks->Step() != stepWhenOpened) {
                    tickedInside = true;
                    box->accept();
                }
            });
            poll->start(5);
            // Closes the box after five seconds without a tick, so the test fails at tickedInside
            // instead of hanging.
            QTimer::singleShot(5000, box, &QMessageBox::reject);
        });
        QMessageBox box(QMessageBox::Information, QStringLiteral("Nested"),
                        QStringLiteral("Ticks go on behind me."));
        box.exec();
        QVERIFY(watch.Seen());
        QVERIFY(tickedInside);
    }
};

} // namespace gx5

// The application object must exist before any widget is made. The result of qExec becomes the
// exit code, zero when all tests pass.
int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TPlaybackTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Playback_test.moc"
