// How long the exports take, and how large they are: a five-cycle GIF and a WebP of the
// default Set's sequence 0 with the window's own lamps, the Set Overview's animation of the
// example Set whose steps change most (its frames painted, then encoded), and the PDF sheet of
// the default Set. Each time is the median of RUNS, frames and encoding apart; no display is
// needed.
// Usage: gx5_export_bench [RUNS]   (default 9)
#include <QElapsedTimer>
#include <QApplication>
#include <QLocale>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "ui/client/ClientArea.h"
#include "setfile/SetFileIo.h"
#include "ui/document/ExportFiles.h"
#include "ui/overview/SetOverview.h"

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
    QApplication application(argc, argv); // the overview is a widget
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const gx5::TSequenceSet set;
    const auto played =
        gx5::PlayedPatterns(set.Text(0, gx5::TChannel::Flash1), set.Text(0, gx5::TChannel::Flash2));
    const auto cycle = [&] {
        return gx5::SequenceAnimationCycle(0, QStringLiteral("Default.txt"), played[0], played[1],
                                           1);
    };
    Measure("Sequence GIF, 5 cycles, frames and encoding", runs,
            [&] { return gx5::EncodeGif(cycle(), 1); });
    Measure("Sequence WebP, frames and encoding", runs,
            [&] { return gx5::EncodeWebP(cycle(), 1); });
    gx5::TSequenceSet alternating;
    alternating.ReplaceSlotTexts(gx5::ReadSetFileFrom(QStringLiteral(GX5_EXAMPLES_DIR) +
                                                      QStringLiteral("/Alternating.txt")));
    const QString caption = gx5::AnimationCaption(-1, QStringLiteral("Alternating.txt"), 1);
    const std::vector<QImage> overview = gx5::OverviewAnimationCycle(alternating, caption);
    Measure("Overview frames, painted", runs, [&] {
        return QByteArray::number(
            qsizetype(gx5::OverviewAnimationCycle(alternating, caption).size()));
    });
    Measure("Overview GIF, 5 cycles, encoded", runs, [&] { return gx5::EncodeGif(overview, 1); });
    Measure("Overview WebP, encoded", runs, [&] { return gx5::EncodeWebP(overview, 1); });
    Measure("PDF sheet", runs, [&] {
        return gx5::WritePdfSheet(gx5::SheetOf(set, QStringLiteral("Default.txt")), QLocale());
    });
    return 0;
}
