// How closely each tick source keeps the 62 ms step: the program's timerfd source, Qt's
// precise and coarse timers, and a bare timerfd loop with no Qt at all (the machine's floor).
// Each runs a real player in a process of its own, all four side by side (their schedules a
// quarter period apart), once with the machine idle and once with the other core kept busy.
//
// Usage: gx5_timer_bench [TICKS [RUNS]]   (defaults 160 and 5)
// Prints, per source and phase, the medians over the runs of: median, p90, p99 and largest
// |period - 62 ms|, the mean period, the drift over the run and the CPU time used; then one
// line for scripts about the program's own source (idle and busy runs together).
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "playback/FlashPlayer.h"
#include "platform/QtTickTimer.h"

namespace {

using TClock = std::chrono::steady_clock;

enum class TSource { TimerFd, Precise, Coarse, Bare };
constexpr TSource kSources[] = {TSource::TimerFd, TSource::Precise, TSource::Coarse, TSource::Bare};
constexpr const char* kNames[] = {"timerfd (program)", "Qt precise", "Qt coarse",
                                  "bare timerfd loop"};

struct TFigures {
    double median = 0, p90 = 0, p99 = 0, max = 0, mean = 0, drift = 0, cpuMs = 0;
};

double Ms(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::ceil(q * double(values.size()))) - 1;
    return values[std::min(values.size() - 1, index)];
}

TFigures Figures(TClock::time_point start, const std::vector<TClock::time_point>& ticks,
                 double cpuMs) {
    std::vector<double> deviations;
    TClock::time_point previous = start;
    for (const auto& t : ticks) {
        deviations.push_back(std::abs(Ms(t - previous) - gx5::kStepMilliseconds));
        previous = t;
    }
    const double n = double(ticks.size());
    const double total = Ms(ticks.back() - start);
    return {Quantile(deviations, 0.5),
            Quantile(deviations, 0.9),
            Quantile(deviations, 0.99),
            Quantile(deviations, 1.0),
            total / n,
            total - n * gx5::kStepMilliseconds,
            cpuMs};
}

// A real player on one of the program's tick sources, in this process's own event loop.
TFigures RunQtSource(TSource source, int tickCount) {
    int argc = 1;
    char name[] = "gx5_timer_bench";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const gx5::TTickClock clock = source == TSource::TimerFd   ? gx5::TTickClock::TimerFd
                                  : source == TSource::Precise ? gx5::TTickClock::PreciseTimer
                                                               : gx5::TTickClock::CoarseTimer;
    gx5::TQtTickTimer ticks(&app, clock);
    gx5::TFlashPlayer player(ticks);
    std::vector<TClock::time_point> times;
    times.reserve(static_cast<std::size_t>(tickCount));
    QObject::connect(&ticks.Timer(), &QTimer::timeout, &app, [&] {
        player.Tick();
        times.push_back(TClock::now());
        if (static_cast<int>(times.size()) == tickCount) {
            player.Pause();
            QCoreApplication::quit();
        }
    });
    const double cpuBefore = CpuMs();
    player.Restart(0xA5A5, 0x0F0F); // starts the interval now
    const TClock::time_point start = TClock::now();
    app.exec();
    return Figures(start, times, CpuMs() - cpuBefore);
}

// The floor: a blocking read of a timerfd on the same absolute schedule, nothing else.
TFigures RunBareLoop(int tickCount) {
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const double cpuBefore = CpuMs();
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const TClock::time_point start = TClock::now();
    const long period = gx5::kStepMilliseconds * 1'000'000L;
    timespec first = now;
    first.tv_nsec += period;
    first.tv_sec += first.tv_nsec / 1'000'000'000L;
    first.tv_nsec %= 1'000'000'000L;
    const itimerspec schedule{{0, period}, first};
    timerfd_settime(fd, TFD_TIMER_ABSTIME, &schedule, nullptr);
    std::vector<TClock::time_point> times;
    std::uint64_t expiries = 0;
    while (static_cast<int>(times.size()) < tickCount) {
        if (read(fd, &expiries, sizeof expiries) == sizeof expiries)
            times.push_back(TClock::now());
    }
    close(fd);
    return Figures(start, times, CpuMs() - cpuBefore);
}

// Runs every source in a child process at once, each starting a quarter period after the
// previous one so that no two wake at the same moment, and collects their figures.
std::vector<TFigures> RunSideBySide(int tickCount) {
    std::vector<pid_t> children;
    std::vector<int> pipes;
    int offset = 0;
    for (TSource source : kSources) {
        int ends[2];
        if (pipe(ends) != 0)
            std::exit(1);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            std::this_thread::sleep_for(std::chrono::microseconds(offset * 15'500));
            const TFigures figures =
                source == TSource::Bare ? RunBareLoop(tickCount) : RunQtSource(source, tickCount);
            const bool written = write(ends[1], &figures, sizeof figures) == sizeof figures;
            _exit(written ? 0 : 1);
        }
        close(ends[1]);
        children.push_back(child);
        pipes.push_back(ends[0]);
        ++offset;
    }
    std::vector<TFigures> results;
    for (std::size_t i = 0; i < children.size(); ++i) {
        TFigures figures;
        if (read(pipes[i], &figures, sizeof figures) != sizeof figures)
            std::exit(1);
        close(pipes[i]);
        waitpid(children[i], nullptr, 0);
        results.push_back(figures);
    }
    return results;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename TField>
double MedianOf(const std::vector<std::vector<TFigures>>& runs, std::size_t source, TField field) {
    std::vector<double> values;
    for (const auto& run : runs)
        values.push_back(run[source].*field);
    return Median(values);
}

void PrintTable(const char* phase, const std::vector<std::vector<TFigures>>& runs) {
    std::printf("\n%s, median of %zu runs (deviations are |period - %d ms|, in ms):\n\n", phase,
                runs.size(), gx5::kStepMilliseconds);
    std::printf("| source | median | p90 | p99 | max | mean period | drift | CPU ms |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (std::size_t s = 0; s < std::size(kSources); ++s) {
        std::printf("| %s | %.3f | %.3f | %.3f | %.3f | %.3f | %+.3f | %.1f |\n", kNames[s],
                    MedianOf(runs, s, &TFigures::median), MedianOf(runs, s, &TFigures::p90),
                    MedianOf(runs, s, &TFigures::p99), MedianOf(runs, s, &TFigures::max),
                    MedianOf(runs, s, &TFigures::mean), MedianOf(runs, s, &TFigures::drift),
                    MedianOf(runs, s, &TFigures::cpuMs));
    }
}

} // namespace

int main(int argc, char** argv) {
    const int tickCount = argc > 1 ? std::max(20, std::atoi(argv[1])) : 160;
    const int runCount = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    std::printf("%d runs of %d ticks, each source in its own process, side by side\n", runCount,
                tickCount);
    std::fflush(stdout);

    std::vector<std::vector<TFigures>> idle, busy;
    for (int run = 0; run < runCount; ++run) {
        idle.push_back(RunSideBySide(tickCount));
        const pid_t spinner = fork();
        if (spinner == 0) {
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1u;
        }
        busy.push_back(RunSideBySide(tickCount));
        kill(spinner, SIGKILL);
        waitpid(spinner, nullptr, 0);
    }
    PrintTable("Idle", idle);
    PrintTable("Other core busy", busy);

    std::vector<std::vector<TFigures>> all = idle;
    all.insert(all.end(), busy.begin(), busy.end());
    const std::size_t program = 0, bare = 3;
    std::printf("\nsummary: median %.3f ms, p90 %.3f ms, p99 %.3f ms, bare p99 %.3f ms, "
                "drift %+.3f ms\n",
                MedianOf(all, program, &TFigures::median), MedianOf(all, program, &TFigures::p90),
                MedianOf(all, program, &TFigures::p99), MedianOf(all, bare, &TFigures::p99),
                MedianOf(all, program, &TFigures::drift));
    return 0;
}
