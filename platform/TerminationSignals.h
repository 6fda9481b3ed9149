#pragma once

#include <QObject>

#include <functional>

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

} // namespace gx5
