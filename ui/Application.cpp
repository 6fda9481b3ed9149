#include "Application.h"

#include <exception>

#include "ErrorReport.h"

namespace gx5 {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowErrorReport(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        ShowErrorReport(QStringLiteral("Unexpected failure"));
    }
    return false;
}

} // namespace gx5
