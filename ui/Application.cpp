#include "Application.h"

#include <csignal>
#include <exception>

#include "ErrorReport.h"
#include "LazyIconStyle.h"
#include "ProgramIcon.h"
#include "Translations.h"

namespace gx5 {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationVersion(QStringLiteral(GX5_VERSION));
    setWindowIcon(ProgramIcon());
    setStyle(new TLazyIconStyle(style()));
    InstallTranslations();
    // Under a file size limit a write past it would otherwise kill the program, and the
    // user's unsaved work with it; ignored, it is a failed write that the save reports.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        ShowErrorReport(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        ShowErrorReport(QCoreApplication::translate("gx5::TApplication", "Unexpected failure"));
    }
    return false;
}

} // namespace gx5
