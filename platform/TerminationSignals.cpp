/*
 * Turns termination signals into events, an immediate end or a delay. With TTerminationSignals,
 * the handler sends the signal's number through a socket pair, and Receive passes it to the answer
 * in the event loop. After EndCommandBySignals, the handler writes a prepared line and exits. The
 * handlers share globals with the rest because they are given nothing but the signal number.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace gx5 {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int g_signalSockets[2] = {-1, -1};

// The line a command ends with, made before any signal can come: a handler may only write.
char g_signalLines[65][48];

extern "C" void EndBySignal(int signal) {
    const char* line = g_signalLines[signal];
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
    ::_exit(128 + signal);
}

void WriteSignal(int signal) {
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[0], &number, 1);
    errno = savedErrno;
}

} // namespace

TTerminationSignals::TTerminationSignals(std::function<void(int)> answer, QObject* parent)
    : QObject(parent), m_answer(std::move(answer)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSockets) != 0)
        return; // the signals keep their default action
    m_notifier = new QSocketNotifier(g_signalSockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TTerminationSignals::Receive);
    // Installed last, so the handler never runs before its sockets and notifier exist.
    struct sigaction action {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

TTerminationSignals::~TTerminationSignals() {
    if (!m_notifier)
        return;
    // The default actions come back before the sockets close, so the handler cannot write to a
    // closed or reused descriptor.
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    ::close(g_signalSockets[0]);
    ::close(g_signalSockets[1]);
    g_signalSockets[0] = g_signalSockets[1] = -1;
}

void TTerminationSignals::EndProgram(int signal) {
    QCoreApplication::exit(128 + signal);
}

void TTerminationSignals::Receive() {
    // One number per activation; bytes still unread activate the notifier again.
    char number = 0;
    if (::read(g_signalSockets[1], &number, 1) == 1)
        m_answer(number);
}

void EndCommandBySignals() {
    for (int signal : kSignals) {
        std::snprintf(g_signalLines[signal], sizeof g_signalLines[signal],
                      "gx5sim: ended by signal %d\n", signal);
        struct sigaction action {};
        action.sa_handler = EndBySignal;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}

// The destructor puts back the earlier mask rather than unblocking, so an inner hold does not
// release what an outer one still blocks.
TTerminationHeldBack::TTerminationHeldBack() {
    sigset_t held;
    sigemptyset(&held);
    for (int signal : kSignals)
        sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, &m_before);
}

TTerminationHeldBack::~TTerminationHeldBack() {
    ::sigprocmask(SIG_SETMASK, &m_before, nullptr);
}

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace gx5
