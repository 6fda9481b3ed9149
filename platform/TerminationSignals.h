#pragma once

#include <QObject>

#include <functional>
#include <signal.h>

class QSocketNotifier;

namespace gx5 {

// SIGTERM, SIGHUP and SIGINT (the session ending, a kill, Ctrl+C in the terminal) as events of
// the event loop. The signal handler only writes the signal's number into a socket pair;
// the answer runs in the event loop, so never in the middle of a save, which runs to its end
// first. The program ends without any question, since nobody may be there to answer it.
class TTerminationSignals final : public QObject {
public:
    // answer: what to do when one of the signals came, given its number. Only one object may
    // exist at a time.
    explicit TTerminationSignals(std::function<void(int signal)> answer, QObject* parent = nullptr);
    ~TTerminationSignals() override;

    // The usual answer: leave every event loop, modal ones included, with status 128 + signal.
    static void EndProgram(int signal);

private:
    void Receive();

    std::function<void(int)> m_answer;
    QSocketNotifier* m_notifier = nullptr;
};

// For a command without a window: each of the signals ends the program at once with one line
// on standard error and status 128 + the signal, as the window ends.
void EndCommandBySignals();

// Holds the termination signals back while a file is written, so that the write ends,
// leaving a complete file or none and no hidden name, before a signal ends the program.
class TTerminationHeldBack {
public:
    TTerminationHeldBack();
    ~TTerminationHeldBack();
    TTerminationHeldBack(const TTerminationHeldBack&) = delete;
    TTerminationHeldBack& operator=(const TTerminationHeldBack&) = delete;

private:
    sigset_t m_before;
};

// A write past a file size limit would otherwise kill the program, and the user's unsaved
// work with it; ignored, it is a failed write (EFBIG) that the save or export reports.
void IgnoreFileSizeLimitSignal();

} // namespace gx5
