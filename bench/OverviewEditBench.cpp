// What the open Set Overview adds to an edit, an undo and a redo on a huge Set: a 64 MB Set
// (16 lines of 4,000,000 bytes) is loaded, then ROUNDS times a step box is ticked, the tick undone and
// redone, each followed by the repaint it causes; first with the overview closed, then open.
// Prints the median of each and "overview edit ratio R" (open / closed, the worst of the
// three).
// Usage: gx5_overview_edit_bench [ROUNDS]   (default 15; on any display, offscreen too)
#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/application/Application.h"
#include "ui/overview/SetOverview.h"
#include "ui/Unit1.h"

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Milliseconds that one command takes, with the painting it leaves to the event loop.
template <typename TCommand> double Timed(TCommand command) {
    QElapsedTimer clock;
    clock.start();
    command();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

struct TCosts {
    double edit, undo, redo;
};

TCosts Measure(gx5::TForm1& form, int rounds) {
    auto* box = form.findChild<QCheckBox*>(QStringLiteral("CheckBox3"));
    QAction* undo = form.Actions()[gx5::TCommand::Undo];
    QAction* redo = form.Actions()[gx5::TCommand::Redo];
    std::vector<double> edits, undos, redos;
    for (int round = 0; round < rounds; ++round) {
        edits.push_back(Timed([&] { box->click(); }));
        undos.push_back(Timed([&] { undo->trigger(); }));
        redos.push_back(Timed([&] { redo->trigger(); }));
    }
    return {Median(edits), Median(undos), Median(redos)};
}

} // namespace

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        const QByteArray line = QByteArray("O-O-").repeated(1000 * 1000) + "\r\n";
        for (int slot = 0; slot < 16; ++slot)
            file.write(line);
    }
    gx5::TForm1 form;
    form.show();
    form.OpenSetFile(QFile::encodeName(path));
    QCoreApplication::processEvents();

    const TCosts closed = Measure(form, rounds);
    form.Actions()[gx5::TCommand::SetOverview]->trigger();
    QCoreApplication::processEvents();
    const TCosts open = Measure(form, rounds);
    std::printf("closed: edit %.1f ms, undo %.1f ms, redo %.1f ms\n", closed.edit, closed.undo,
                closed.redo);
    std::printf("open:   edit %.1f ms, undo %.1f ms, redo %.1f ms\n", open.edit, open.undo,
                open.redo);
    const double ratio = std::max({open.edit / closed.edit, open.undo / closed.undo,
                                   open.redo / closed.redo});
    std::printf("overview edit ratio %.2f\n", ratio);
    return 0;
}
