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

} // namespace gx5
