/*
 * Sets up the application object and guards the time before it exists. TWindowSystemStart has to
 * be constructed before TApplication, so that its message handler and its choice of platform are
 * in place when Qt looks for a display; its destructor gives the held messages back. Afterwards
 * TApplication::notify() stands around event delivery and turns an escaping exception into an
 * error report.
 */
#include "Application.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "ErrorReport.h"
#include "i18n/ProgramIdentity.h"
#include "platform/TerminationSignals.h"
#include "LazyIconStyle.h"
#include "ProgramIcon.h"
#include "i18n/Translations.h"

namespace gx5 {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationVersion(ProgramVersion());
    setWindowIcon(ProgramIcon());
    // The proxy takes ownership of the current style, and setStyle() then hands the proxy to the
    // application.
    setStyle(new TLazyIconStyle(style()));
    InstallTranslations();
    IgnoreFileSizeLimitSignal();
}

namespace {

// The strings are copies, because the pointers in a QMessageLogContext are only borrowed for the
// handler call and these messages are replayed later.
struct TStartMessage {
    QtMsgType type;
    std::string category, file, function;
    int line;
    QString text;
};

// Kept at file scope since a Qt message handler is a plain function and gets no object passed to
// it.
QtMessageHandler g_handlerBeforeStart = nullptr;
std::vector<TStartMessage> g_startMessages;

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt aborts when a handler returns from a fatal message, so the process has to leave from
        // here. _Exit() runs no destructors and flushes no streams, hence the fflush() before it.
        std::fprintf(stderr, "%s\n", qPrintable(NoWindowSystemMessage()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    // A context field may be null, and a std::string must not be built from null.
    g_startMessages.push_back({type, context.category ? context.category : "",
                               context.file ? context.file : "",
                               context.function ? context.function : "", context.line, text});
}

// An X server wins: with DISPLAY=:0 the answer is false even if WAYLAND_DISPLAY is set as well. An
// empty variable counts as unset.
bool WaylandOnly() {
    return qEnvironmentVariableIsEmpty("DISPLAY") &&
           (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
            qgetenv("XDG_SESSION_TYPE") == "wayland");
}

} // namespace

TWindowSystemStart::TWindowSystemStart() {
    // Qt looks for X11 first unless the session says it is Wayland; a compositor's socket
    // with no X server beside it can only mean Wayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && WaylandOnly())
        qputenv("QT_QPA_PLATFORM", "wayland");
    g_handlerBeforeStart = qInstallMessageHandler(&HoldStartMessage);
}

TWindowSystemStart::~TWindowSystemStart() {
    // The old handler has to be back before the replay; otherwise HoldStartMessage would append to
    // the very vector the loop is walking.
    qInstallMessageHandler(g_handlerBeforeStart);
    for (const TStartMessage& message : g_startMessages) {
        const QMessageLogContext context(message.file.c_str(), message.line,
                                         message.function.c_str(), message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    g_startMessages.clear();
}

QString NoWindowSystemMessage() {
    // Read before the application object exists, so from the translation itself.
    QTranslator texts;
    (void)texts.load(QLocale(), QStringLiteral("gx5sim"), QStringLiteral("_"),
                     QStringLiteral(":/translations"));
    // translate() gives an empty string for a text it does not know, so a translation that failed
    // to load above simply leaves the English one.
    const auto text = [&](const char* english) {
        const QString translated = texts.translate("gx5::TApplication", english);
        return translated.isEmpty() ? QString::fromUtf8(english) : translated;
    };
    const bool waylandPlatform =
        QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                          QStringLiteral("/platforms/libqwayland-generic.so"));
    // On a Wayland-only session that has the plugin file, the package advice would not help, so
    // the general message below is used.
    if (WaylandOnly() && !waylandPlatform)
        return text(QT_TRANSLATE_NOOP(
            "gx5::TApplication",
            "gx5sim: cannot open a window on this Wayland desktop: install the package "
            "qt6-wayland (or run the program under XWayland with DISPLAY set)"));
    return text(QT_TRANSLATE_NOOP(
        "gx5::TApplication",
        "gx5sim: no display to open a window on: run it in a desktop session, or set DISPLAY "
        "(X11) or WAYLAND_DISPLAY (Wayland); --report, --check and the exports need none"));
}

// Exceptions must not travel through Qt's event loop. The report runs a nested loop of its own, so
// events delivered while it is open pass through here again; false then marks the failed event as
// not handled.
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
