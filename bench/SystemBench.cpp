// How long a system of 64 units takes: read, cut into pieces, reported and checked against
// anticollision in the process, and as `gx5sim --report --system SYSTEM` from start to exit.
// Each unit its own texts and sector (64 cuts), every eighth one free.
// Usage: gx5_system_bench [PROGRAM]   (default: gx5sim beside this build's ui/)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "model/LightSystem.h"
#include "model/SystemFile.h"

namespace {

// Only the call to run is timed: the clock is read before push_back can grow the vector. runs must
// be at least 1, or there is no middle element to return.
double MedianMs(int runs, const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        run();
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    // A full sort is not needed: nth_element puts just the middle value in its sorted place. With
    // 11 runs that is index 5, with five times on either side, so one slow run hardly moves the
    // result.
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

std::string SixtyFourUnits() {
    std::string text;
    for (int unit = 0; unit < 64; ++unit) {
        std::string flash(16, '-');
        flash[static_cast<std::size_t>(unit % 16)] = 'O';
        // Successive starts lie 12 or 13 degrees apart and wrap at 360: unit 1 gets 5 + 7 = 12, so
        // 12..102, and unit 22 gets 123 + 154 = 277, so 277..7, across zero. An end that falls on
        // zero is written as 360.
        const int from = (unit * 360 / 64 + 7 * unit) % 360;
        text += "[Unit " + std::to_string(unit) + "]\nflash1 = " + flash + "\nflash2 = ----------------\n" +
                "offset = " + (unit % 8 == 7 ? std::string("free") : std::to_string(unit % 16)) + "\n" +
                "sector = " + std::to_string(from) + ".." + std::to_string((from + 90) % 360 == 0 ? 360 : (from + 90) % 360) +
                "\n\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QString program =
        argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../ui/gx5sim");
    const std::string text = SixtyFourUnits();
    std::size_t pieces = 0;
    std::size_t verdicts = 0;
    // Passed to ResolveSystem as its source of Sets; it answers with the string alternative, since
    // the units carry their texts inline.
    const auto none = [](const std::string&) {
        return std::variant<gx5::TSequenceSet, std::string>(std::string("no Sets"));
    };
    const double report = MedianMs(101, [&] {
        const gx5::TLightSystem system = gx5::ResolveSystem(gx5::ReadSystemText(text), none);
        pieces = gx5::SystemPieces(system.units).size();
        (void)gx5::SystemReportLines(system.units);
    });
    // Reading and resolving are repeated inside the timed call, so this figure covers them as well
    // as the check.
    const double check = MedianMs(11, [&] {
        const gx5::TLightSystem system = gx5::ResolveSystem(gx5::ReadSystemText(text), none);
        verdicts = gx5::CheckSystem(system.units, *gx5::FindPatternRule("anticollision")).size();
    });
    // Deletes the folder when main returns, so the file outlasts all the timed processes.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("64.gx5system"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return 1;
    // Flushes QFile's buffer, so that the child processes find the whole text on disk.
    file.close();
    const double command = MedianMs(11, [&] {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, {QStringLiteral("--report"), QStringLiteral("--system"), path});
        process.waitForFinished();
    });
    std::printf("64 units, %zu pieces: read and reported in the process %.2f ms (median of 101); "
                "checked against anticollision (%zu verdicts, free units at every offset) %.2f ms "
                "(median of 11); gx5sim --report --system from start to exit %.1f ms (median of 11; "
                "target: well under a second)\n",
                pieces, report, verdicts, check, command);
    return 0;
}
