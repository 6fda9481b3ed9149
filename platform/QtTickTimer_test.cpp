// The timerfd behind the player's QTimer, through its real clock. Only lower bounds on time
// are checked, which a slow or busy machine cannot break: a tick never comes early.
#include "QtTickTimer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QtTest>

#include <vector>

namespace gx5 {

class TTickTimerTest : public QObject {
    Q_OBJECT

private slots:
    // A speed change while playing arms the clock with the new period at once, and the ticks
    // then really come that far apart.
    void speedChangeReArmsTheClock_data() {
        QTest::addColumn<int>("interval");
        QTest::newRow("1/2") << 124;
        QTest::newRow("1/4") << 248;
        QTest::newRow("1/8") << 496;
    }

    void speedChangeReArmsTheClock() {
        QFETCH(int, interval);
        TTickTimer timer(nullptr, TTickClock::TimerFd);
        std::vector<qint64> ticks;
        QElapsedTimer clock;
        clock.start();
        connect(&timer, &QTimer::timeout, &timer, [&] { ticks.push_back(clock.nsecsElapsed()); });
        timer.StartTicks();
        QCOMPARE(timer.ArmedInterval(), kStepMilliseconds);
        QTRY_VERIFY(!ticks.empty());

        timer.SetTickInterval(interval);
        QCOMPARE(timer.ArmedInterval(), interval);
        ticks.clear();
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 4, 10 * interval);
        // Three periods from the first tick to the fourth; a late first tick shortens that by
        // its lateness, so half a period is allowed for it.
        const double span = double(ticks[3] - ticks[0]) / 1e6;
        QVERIFY2(span >= 2.5 * interval, qPrintable(QString::number(span)));
    }

    // After the program was busy for five periods, exactly one tick comes for all of them.
    void oneTickAfterTheProgramWasBusy() {
        TTickTimer timer(nullptr, TTickClock::TimerFd);
        int ticks = 0;
        bool busy = false;
        connect(&timer, &QTimer::timeout, &timer, [&] {
            ++ticks;
            if (busy) {
                busy = false;
                // Five expiries pass, and the next one is still 52 ms away afterwards.
                QThread::msleep(5 * kStepMilliseconds + 10);
                ticks = 0;
            }
        });
        timer.StartTicks();
        QTRY_VERIFY(ticks > 0);
        busy = true;
        QTRY_VERIFY(!busy);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(ticks, 1);
    }

    // A modal box opened inside a tick handler runs the event loop again: no tick comes into
    // the tick that is still running, and the ticks go on once it returns.
    void noTickInsideATick() {
        TTickTimer timer(nullptr, TTickClock::TimerFd);
        int ticks = 0;
        int nested = 0;
        bool inTick = false;
        connect(&timer, &QTimer::timeout, &timer, [&] {
            if (inTick) {
                ++nested;
                return;
            }
            ++ticks;
            if (ticks == 1) {
                inTick = true;
                QEventLoop modal;
                QTimer::singleShot(4 * kStepMilliseconds, &modal, &QEventLoop::quit);
                modal.exec();
                inTick = false;
            }
        });
        timer.StartTicks();
        QTRY_VERIFY(ticks >= 3);
        QCOMPARE(nested, 0);
    }

    // Started or stopped as a plain QTimer, it starts or stops its clock too.
    void plainQTimerStartAndStopDriveTheClock() {
        TTickTimer timer(nullptr, TTickClock::TimerFd);
        int ticks = 0;
        connect(&timer, &QTimer::timeout, &timer, [&] { ++ticks; });
        timer.start();
        QTRY_VERIFY(ticks >= 2);
        QCOMPARE(timer.ArmedInterval(), kStepMilliseconds);

        timer.stop();
        QTRY_COMPARE(timer.ArmedInterval(), 0);
        const int stoppedAt = ticks;
        QTest::qWait(3 * kStepMilliseconds);
        QCOMPARE(ticks, stoppedAt);
    }
};

} // namespace gx5

QTEST_GUILESS_MAIN(gx5::TTickTimerTest)
#include "QtTickTimer_test.moc"
