#include "BackgroundSetUp.h"

#include <QDBusConnection>
#include <QThread>

#include <fontconfig/fontconfig.h>

namespace gx5 {

namespace {

// Where there is no session bus, libdbus forks to try to start one while the main thread goes
// on building the application. glibc's allocator is safe across such a fork; AddressSanitizer's
// (GCC 12) is not: the child can stop for good on an allocator lock that another thread held,
// and the program with it. Built with it, the connection waits for Qt to make it, as it would
// without this thread.
#if defined(__has_feature)
#define GX5_HAS_FEATURE(feature) __has_feature(feature)
#else
#define GX5_HAS_FEATURE(feature) 0
#endif
// GCC names AddressSanitizer with the macro, Clang with the feature.
#if defined(__SANITIZE_ADDRESS__) || GX5_HAS_FEATURE(address_sanitizer)
constexpr bool kAllocatorSurvivesForkFromThread = false;
#else
constexpr bool kAllocatorSurvivesForkFromThread = true;
#endif

} // namespace

std::thread StartBackgroundSetUp() {
    // Qt takes the first thread that asks for its thread data as the main thread: this one must
    // ask before the other does, or the application object would be made on the "wrong" one.
    QThread::currentThread();
    // Qt later asks for the same bus connection and the same fontconfig configuration, which
    // are then already there. The bus goes first: a failed attempt to start a bus forks, and
    // forking is cheapest while the process is still small.
    return std::thread([] {
        if (kAllocatorSurvivesForkFromThread)
            QDBusConnection::sessionBus();
        FcInit();
    });
}

} // namespace gx5
