#include "BackgroundSetUp.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

namespace gx5 {

std::thread StartBackgroundSetUp() {
    // Qt takes the first thread that asks for its thread data as the main thread: this one must
    // ask before the other does, or the application object would be made on the "wrong" one.
    QThread::currentThread();
    // Qt later asks for the same bus connection and the same fontconfig configuration, which
    // are then already there. The bus goes first: a failed attempt to start a bus forks, and
    // forking is cheapest while the process is still small.
    return std::thread([] {
        QDBusConnection::sessionBus();
        FcInit();
    });
}

} // namespace gx5
