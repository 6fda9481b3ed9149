// How long comparing two set files takes: in the process (read both, compare, write the
// report), and as the command `gx5sim --compare FIRST SECOND` from start to exit. The two
// Sets differ in every text: half of them play differently, half only in text.
// Usage: gx5_compare_bench [PROGRAM]   (default: gx5sim beside this build's ui/)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "model/SetComparison.h"
#include "setfile/SetFileFormat.h"
#include "setfile/SetFileIo.h"

namespace {

double MedianMs(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../ui/gx5sim");
    QTemporaryDir folder;
    const gx5::TSequenceSet first;
    gx5::TSlotTexts other = first.SlotTexts();
    for (std::size_t slot = 0; slot < other.size(); ++slot)
        // Even slots: the same steps written out in full; odd slots: one more step lit.
        other[slot] =
            slot % 2 == 0
                ? std::string(16 - std::min<std::size_t>(other[slot].size(), 16), '-') + other[slot]
                : "O" + std::string(15, '-');
    const QString firstPath = folder.filePath(QStringLiteral("first.txt"));
    const QString secondPath = folder.filePath(QStringLiteral("second.txt"));
    gx5::WriteSetFileTo(firstPath, first.SlotTexts());
    gx5::WriteSetFileTo(secondPath, other);

    std::size_t bytes = 0;
    const double inProcess = MedianMs(1001, [&] {
        gx5::TSequenceSet a;
        gx5::TSequenceSet b;
        a.ReplaceSlotTexts(gx5::ReadSetFileFrom(firstPath));
        b.ReplaceSlotTexts(gx5::ReadSetFileFrom(secondPath));
        bytes = gx5::ComparisonReport(a, b).size();
    });
    int status = -1;
    const double command = MedianMs(21, [&] {
        QProcess compare;
        compare.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        compare.start(program, {QStringLiteral("--compare"), firstPath, secondPath});
        compare.waitForFinished();
        status = compare.exitCode();
    });
    std::printf("| compare of two set files | median |\n|---|---|\n");
    std::printf("| read, compared and reported in the process (%zu bytes) | %.3f ms |\n", bytes,
                inProcess);
    std::printf("| the command `gx5sim --compare`, start to exit (status %d) | %.1f ms |\n", status,
                command);
    return 0;
}
