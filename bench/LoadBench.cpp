// Loads a 288-byte set file and a 1 GiB one whose first sixteen lines are the same, and prints
// the median time of each and the peak resident memory: reading stops after the sixteenth line,
// so both should cost the same. Usage: gx5_load_bench [FOLDER]   (default: a temporary folder)
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

#include "setfile/SetFileFormat.h"
#include "setfile/SetFileIo.h"

namespace {

double MedianLoadMicroseconds(const QString& path) {
    std::vector<double> times;
    for (int run = 0; run < 101; ++run) {
        const auto start = std::chrono::steady_clock::now();
        const gx5::TSlotTexts texts = gx5::ReadSetFileFrom(path);
        const auto end = std::chrono::steady_clock::now();
        if (texts != gx5::TSequenceSet().SlotTexts())
            std::fprintf(stderr, "wrong texts from %s\n", qPrintable(path));
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + 50, times.end());
    return times[50];
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir temporary;
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const std::string bytes = gx5::WriteSetFile(gx5::TSequenceSet().SlotTexts());
    const QString smallPath = folder + QStringLiteral("/small.txt");
    const QString hugePath = folder + QStringLiteral("/huge.txt");
    for (const QString& path : {smallPath, hugePath}) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return 1;
    }
    QFile::resize(hugePath, qint64{1} << 30); // sparse

    const double small = MedianLoadMicroseconds(smallPath);
    const double huge = MedianLoadMicroseconds(hugePath);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("| file | median load |\n|---|---|\n");
    std::printf("| 288 bytes | %.1f us |\n| 1 GiB, same first 16 lines | %.1f us |\n", small, huge);
    std::printf("peak resident memory of the whole run: %.1f MB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
