// Preloaded into the program by the command-line tests: the first time the program syncs a
// folder (the moment a save has swapped its new file in and must make that durable), it sends
// itself the signal named by GX5_SIGNAL_AT_FOLDER_SYNC, then syncs as asked. The program holds
// termination signals back while it writes, so the signal must wait for the write to end.
#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool g_sent = false;

int RealFsync(int fd) {
    using TFsync = int (*)(int);
    static const auto real = reinterpret_cast<TFsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

} // namespace

extern "C" int fsync(int fd) {
    struct stat status {};
    const char* signalNumber = std::getenv("GX5_SIGNAL_AT_FOLDER_SYNC");
    if (!g_sent && signalNumber && ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        g_sent = true;
        ::kill(::getpid(), std::atoi(signalNumber));
    }
    return RealFsync(fd);
}
