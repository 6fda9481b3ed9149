// Plays two real players side by side in one event loop, one on the precise timer the program
// uses and one on Qt's default coarse timer, and prints how closely each keeps the 62 ms step.
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "playback/FlashPlayer.h"
#include "ui/QtTickTimer.h"

namespace {

using TClock = std::chrono::steady_clock;

struct TTimedPlayer {
    TTimedPlayer(QObject* parent, Qt::TimerType type, const char* name)
        : ticks(parent, type), player(ticks), name(name), start(TClock::now()) {
        player.Restart(0xA5A5, 0x0F0F);
        start = TClock::now();
    }

    gx5::TQtTickTimer ticks;
    gx5::TFlashPlayer player;
    const char* name;
    TClock::time_point start;
    std::vector<TClock::time_point> tickTimes;
};

double Milliseconds(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void PrintRow(const TTimedPlayer& p) {
    std::vector<double> deviations;
    double sum = 0;
    TClock::time_point previous = p.start;
    for (const auto& t : p.tickTimes) {
        const double period = Milliseconds(t - previous);
        sum += period;
        deviations.push_back(std::abs(period - gx5::kStepIntervalMs));
        previous = t;
    }
    const auto n = p.tickTimes.size();
    std::sort(deviations.begin(), deviations.end());
    const double p99 =
        deviations[std::min(n - 1, static_cast<std::size_t>(std::ceil(0.99 * n)) - 1)];
    const double drift =
        Milliseconds(p.tickTimes.back() - p.start) - double(n) * gx5::kStepIntervalMs;
    std::printf("| %-8s | %5zu | %8.3f | %7.3f | %7.3f | %+9.3f |\n", p.name, n, sum / double(n),
                p99, deviations.back(), drift);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int tickCount = argc > 1 ? std::max(160, std::atoi(argv[1])) : 160;

    TTimedPlayer precise(&app, Qt::PreciseTimer, "precise");
    TTimedPlayer coarse(&app, Qt::CoarseTimer, "coarse");
    for (TTimedPlayer* p : {&precise, &coarse}) {
        QObject::connect(&p->ticks.Timer(), &QTimer::timeout, &app,
                         [p, tickCount, &precise, &coarse] {
                             p->player.Tick();
                             p->tickTimes.push_back(TClock::now());
                             if (static_cast<int>(p->tickTimes.size()) == tickCount)
                                 p->player.Pause();
                             if (!precise.player.IsRunning() && !coarse.player.IsRunning())
                                 QCoreApplication::quit();
                         });
    }
    app.exec();

    std::printf("%d ticks of %d ms each (deviations are |period - %d ms|)\n\n", tickCount,
                gx5::kStepIntervalMs, gx5::kStepIntervalMs);
    std::printf("| timer    | ticks | mean ms  | p99 dev | max dev | drift ms  |\n");
    std::printf("|----------|-------|----------|---------|---------|-----------|\n");
    PrintRow(precise);
    PrintRow(coarse);
    return 0;
}
