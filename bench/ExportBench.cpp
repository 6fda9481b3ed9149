// How long the exports take, and how large they are: a five-cycle GIF and a WebP of the
// default Set's sequence 0 with the window's own lamps, and the PDF sheet of the default Set.
// Each time is the median of RUNS; no display is needed.
// Usage: gx5_export_bench [RUNS]   (default 9)
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ui/ClientArea.h"
#include "ui/ExportActions.h"

namespace {

void Measure(const char* name, int runs, const std::function<QByteArray()>& make) {
    std::vector<double> times;
    qsizetype size = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        size = make().size();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("%s: %.1f ms, %lld bytes\n", name, times[times.size() / 2],
                static_cast<long long>(size));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const gx5::TSequenceSet set;
    const auto played =
        gx5::PlayedPatterns(set.Text(0, gx5::TChannel::Flash1), set.Text(0, gx5::TChannel::Flash2));
    const auto cycle = [&] {
        return gx5::SequenceAnimationCycle(0, QStringLiteral("Default.txt"), played[0], played[1],
                                           1);
    };
    Measure("GIF, 5 cycles", runs, [&] { return gx5::EncodeGif(cycle(), 1); });
    Measure("WebP", runs, [&] { return gx5::EncodeWebP(cycle(), 1); });
    Measure("PDF sheet", runs, [&] {
        return gx5::WritePdfSheet(gx5::SheetOf(set, QStringLiteral("Default.txt")), QLocale());
    });
    return 0;
}
