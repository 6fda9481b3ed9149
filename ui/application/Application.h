#pragma once

#include <QApplication>

namespace gx5 {

// The application object. A failure that no handler caught ends up here, once, and is shown
// in the default error report; the program then goes on.
class TApplication final : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// Watches the application object's start: where no window system can be reached, Qt would end
// the program with a page of text and a core dump; instead one line says what to do, and the
// program exits with status 1. Qt's other start-up messages are passed on once it started.
class TWindowSystemStart final {
public:
    TWindowSystemStart();
    ~TWindowSystemStart();
    TWindowSystemStart(const TWindowSystemStart&) = delete;
    TWindowSystemStart& operator=(const TWindowSystemStart&) = delete;
};

// The line for a start without a window system, in the user's language.
QString NoWindowSystemMessage();

} // namespace gx5
