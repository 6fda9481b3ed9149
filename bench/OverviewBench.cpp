// The Set Overview's cost, side by side with the main window alone in one run: CPU while
// playing with the overview hidden and shown, alternately, and how long opening it takes
// (from the command to its first paint; the first time it is also made). Prints the medians
// and "overview CPU ratio R".
// Usage: gx5_overview_bench [RUNS [SECONDS]]   (default 3 10; needs a display)
#include <QAction>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "ui/application/Application.h"
#include "ui/overview/SetOverview.h"
#include "ui/Unit1.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Percent of a core the whole program uses while it plays for the given time.
double PlayingCpu(int seconds) {
    const double before = ProcessCpuSeconds();
    Wait(seconds * 1000);
    return 100.0 * (ProcessCpuSeconds() - before) / seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

class TFirstPaint final : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;

    gx5::TForm1 form;
    form.show();
    Wait(1000);
    std::vector<double> alone, withOverview, opening;
    for (int run = 0; run < runs; ++run) {
        alone.push_back(PlayingCpu(seconds));

        TFirstPaint firstPaint;
        QElapsedTimer clock;
        clock.start();
        form.Actions()[gx5::TCommand::SetOverview]->trigger();
        form.Overview()->installEventFilter(&firstPaint);
        while (!firstPaint.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        opening.push_back(double(clock.nsecsElapsed()) / 1e6);
        form.Overview()->removeEventFilter(&firstPaint);
        Wait(1000);
        withOverview.push_back(PlayingCpu(seconds));
        form.Actions()[gx5::TCommand::SetOverview]->trigger();
        Wait(1000);
    }
    const double a = Median(alone);
    const double w = Median(withOverview);
    std::printf("CPU while playing, median of %d x %d s: main window alone %.3f %%, "
                "with the overview %.3f %%\n",
                runs, seconds, a, w);
    std::printf("opening the overview: first %.1f ms, again (median of %d) %.1f ms\n",
                opening.front(), runs - 1,
                runs > 1 ? Median(std::vector<double>(opening.begin() + 1, opening.end())) : 0.0);
    std::printf("overview CPU ratio %.2f\n", w / a);
    return 0;
}
