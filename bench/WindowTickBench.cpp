// Runs the real window and records when each Timer1Timer call ends, then prints the mean
// period, the 99th percentile and largest deviation from 62 ms, and the drift over the run.
// Usage: gx5_window_tick_bench [TICKS]   (default 160; needs a display)
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/application/Application.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    using TClock = std::chrono::steady_clock;
    gx5::TApplication application(argc, argv);
    const int tickCount = argc > 1 ? std::max(2, std::atoi(argv[1])) : 160;

    gx5::TForm1 form;
    form.show();
    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    std::vector<TClock::time_point> ticks;
    ticks.reserve(static_cast<std::size_t>(tickCount) + 1);
    // Connected after the window's own handler, so each time stamp follows a Timer1Timer call.
    QObject::connect(timer, &QTimer::timeout, &form, [&] {
        ticks.push_back(TClock::now());
        if (static_cast<int>(ticks.size()) == tickCount + 1)
            QApplication::quit();
    });
    application.exec();

    // The first tick is the reference, so start-up does not count.
    std::vector<double> deviations;
    double sum = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        const double period =
            std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count();
        sum += period;
        deviations.push_back(std::abs(period - gx5::kStepMilliseconds));
    }
    const auto n = deviations.size();
    std::sort(deviations.begin(), deviations.end());
    const double p99 = deviations[static_cast<std::size_t>(std::ceil(0.99 * double(n))) - 1];
    const double drift =
        std::chrono::duration<double, std::milli>(ticks.back() - ticks.front()).count() -
        double(n) * gx5::kStepMilliseconds;
    // mean_ms p99_dev_ms max_dev_ms drift_ms
    std::printf("%.3f %.3f %.3f %+.3f\n", sum / double(n), p99, deviations.back(), drift);
    return 0;
}
