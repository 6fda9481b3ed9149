// How long the lamps stop when a paste meets a huge clipboard, through the real X11 clipboard.
// One process owns the clipboard with MEGABYTES of pattern lines; the real window, playing,
// pastes into the Flash 1 row and records every Timer1Timer call. Prints the longest
// time between two ticks, in milliseconds, from a second before the paste to two after.
// Usage: gx5_paste_stall_bench [MEGABYTES]                 (default 100; needs a display)
//        gx5_paste_stall_bench --own-clipboard MEGABYTES   (the clipboard's owner, run by the
//        first)
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QProcess>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/application/Application.h"
#include "ui/Unit1.h"

namespace {

int OwnClipboard(int argc, char** argv, int megabytes) {
    QApplication application(argc, argv);
    const QString line = QStringLiteral("O-O-O-O-O-O-O-O-\n");
    QString text;
    text.reserve(qsizetype(megabytes) * 1000 * 1000);
    while (text.size() < qsizetype(megabytes) * 1000 * 1000)
        text += line;
    QApplication::clipboard()->setText(text);
    std::puts("owned");
    std::fflush(stdout);
    return application.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--own-clipboard") == 0)
        return OwnClipboard(argc, argv, std::atoi(argv[2]));
    using TClock = std::chrono::steady_clock;
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;

    gx5::TApplication application(argc, argv);
    QProcess owner;
    owner.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--own-clipboard"), QString::number(megabytes)});
    if (!owner.waitForReadyRead(60000)) {
        std::fputs("the clipboard's owner did not start\n", stderr);
        return 1;
    }

    gx5::TForm1 form;
    form.show();
    auto* timer = form.findChild<QTimer*>(QStringLiteral("Timer1"));
    std::vector<TClock::time_point> ticks;
    QObject::connect(timer, &QTimer::timeout, &form, [&] { ticks.push_back(TClock::now()); });
    // The "too long" box is modal; the lamps go on behind it, and it is closed after a while.
    QTimer closer;
    bool refused = false;
    QObject::connect(&closer, &QTimer::timeout, &form, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            refused = true;
            box->close();
        }
    });
    QTimer::singleShot(1000, &form, [&] {
        closer.start(1500);
        form.Actions()
            .Row(gx5::TChannel::Flash1, "Paste")
            ->trigger(); // as Ctrl+V on a Flash 1 step box
    });
    // exit, not quit: a paste that went in leaves steps not applied, and quit would ask.
    QTimer::singleShot(4000, &form, [] { QCoreApplication::exit(0); });
    application.exec();
    owner.kill();
    owner.waitForFinished();

    double longest = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        longest = std::max(
            longest, std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count());
    std::printf("%.1f\n", longest);
    if (!refused)
        std::fputs("note: the paste was not refused as too long\n", stderr);
    return 0;
}
