/*
 * Turns the command line into a TStartOptions and carries out the modes that need no window.
 * AsksOnlyForText parses the arguments before any application object exists; when it says yes,
 * AnswerWithText sets up streams, signals and an offscreen application, parses again and ends the
 * process with the status of the report, check, comparison or export. Otherwise OpenAtStartUp
 * hands the file to the window. File names travel as the bytes argv gave, and failures are said on
 * standard error. The report, check and comparison share g_outputError: Emit records a failed
 * write there, and the closing WriteOut says it.
 */
#include "CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "CodePage.h"
#include "ExportActions.h"
#include "SetOverview.h"
#include "Translations.h"
#include "Unit1.h"
#include "exports/ExportFormats.h"
#include "model/PatternRules.h"
#include "model/SetComparison.h"
#include "model/SetReport.h"
#include "setfile/SetFileActions.h"
#include "setfile/SetFileIo.h"

namespace gx5 {

namespace {

// Works before an application object exists as well, giving the text back as written;
// AsksOnlyForText relies on that.
QString Translated(const char* text) {
    return QCoreApplication::translate("gx5::TCommandLine", text);
}

// Qt's own options of a GUI application, which its application object takes off the command
// line; those of the first list take a value.
const char* const kQtOptionsWithValue[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowtitle",
                                           "title",
                                           "qwindowicon",
                                           "display",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "session"};
const char* const kQtOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its one or two dashes, or empty for an argument that is none.
QString QtOptionName(const QString& argument) {
    // A lone "-" is no option. Both "-platform" and "--platform" give "platform", as Qt accepts
    // its options with either.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() < 2)
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
}

// The arguments with Qt's own options (and their values) taken off, as the application object
// will take them.
QStringList WithoutQtOptions(int argc, char** argv) {
    // For example, "gx5sim -platform offscreen --report a" becomes "gx5sim --report a". Without
    // this, the parser would call Qt's options unknown and a plain start of the window would look
    // like a mistake.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--")) {
            // From "--" on nothing is an option, so the marker and all that follows are kept, even
            // a file called "-style".
            for (; i < argc; ++i)
                arguments << QString::fromLocal8Bit(argv[i]);
            break;
        }
        const QString name = QtOptionName(argument);
        bool taken = false;
        for (const char* option : kQtOptionsWithValue) {
            if (name == QLatin1String(option)) {
                // When the option is the last argument, this steps past argc and the outer loop
                // ends.
                ++i; // its value
                taken = true;
            }
        }
        for (const char* option : kQtOptions)
            taken = taken || name == QLatin1String(option);
        // The first argument is the program's own name and stays in any case. The debugger option
        // is matched by its beginning because its value is joined to it.
        if (i > 0 && (taken || name.startsWith(QLatin1String("qmljsdebugger="))))
            continue;
        arguments << argument;
    }
    return arguments;
}

// Termination in a command without a window: one line and status 128 + n, as the window ends.
// The line is made before any signal can come, since a handler may only write.
char g_signalLines[65][48];

// Restricted to strlen, write and _exit, since a signal may arrive in the middle of an allocation
// or a stdio call. _exit also skips the exit handlers and the flushing of stdio buffers. SIGTERM,
// number 15, gives status 143.
extern "C" void EndBySignal(int signal) {
    const char* line = g_signalLines[signal];
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
    ::_exit(128 + signal);
}

void HandleTerminationSignals() {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        // The signal number is the row, so 65 rows cover the numbers 0 to 64. The line for signal
        // 15 has 27 characters and fits the 48 of a row.
        std::snprintf(g_signalLines[signal], sizeof g_signalLines[signal],
                      "gx5sim: ended by signal %d\n", signal);
        struct sigaction action {};
        action.sa_handler = EndBySignal;
        // Each line must be complete before its handler is installed, which is why the handler is
        // set last.
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
    // A file size limit makes a write fail with EFBIG, said as any failed write is, instead of
    // ending the program with no word.
    std::signal(SIGXFSZ, SIG_IGN);
}

// Holds back the termination signals while a file is written, so that the write ends, leaving
// a complete file or none and no hidden name, before a signal ends the program.
class TTerminationHeldBack {
public:
    // A blocked signal stays pending rather than being lost. The mask found here is kept, so that
    // the destructor restores exactly that state, even if the caller had signals blocked already.
    TTerminationHeldBack() {
        sigset_t held;
        sigemptyset(&held);
        for (int signal : {SIGTERM, SIGHUP, SIGINT})
            sigaddset(&held, signal);
        ::sigprocmask(SIG_BLOCK, &held, &m_before);
    }
    // A signal that came meanwhile is delivered here, and EndBySignal then ends the program at
    // this point, after the write.
    ~TTerminationHeldBack() { ::sigprocmask(SIG_SETMASK, &m_before, nullptr); }
    // A copy would restore the mask a second time, at some later moment.
    TTerminationHeldBack(const TTerminationHeldBack&) = delete;
    TTerminationHeldBack& operator=(const TTerminationHeldBack&) = delete;

private:
    sigset_t m_before;
};

// Standard input, output and error that were closed are opened on /dev/null, so that no file
// the command opens takes their numbers; a closed standard output is remembered, so that a
// report into it fails as a write would.
bool g_standardOutputClosed = false;

void OccupyClosedStandardStreams() {
    // The order matters: open returns the lowest free number, so going up from 0 puts each stream
    // on its own. With 0 and 1 closed, the first open gives 0 and the second 1.
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only EBADF means that the descriptor is closed; after another error it is left as it is.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        if (fd == STDOUT_FILENO)
            g_standardOutputClosed = true;
        ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    }
}

// The one line a failure on the command line gives on standard error; the exit status 1.
int Fail(const QByteArray& what, const QString& why) {
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 what.constData(), qPrintable(why));
    return 1;
}

// For names that are translated texts and not file names; bytes from argv go to the other overload
// unchanged.
int Fail(const QString& what, const QString& why) {
    return Fail(what.toLocal8Bit(), why);
}

// Writes text to standard output; a write that fails (a full disk, a closed output) is said
// in one line. Returns whether all of it was written.
int g_outputError = 0; // the first failed write's errno

bool WriteOut(const std::string& text) {
    // Cleared so that a value left by an earlier call is not reported as the cause when stdio sets
    // none.
    errno = 0;
    // An empty text passes the size comparison, so WriteOut({}) serves as the closing check: it
    // flushes what Emit left in the buffer and fails if any earlier Emit did. The reason given is,
    // in this order, the closed output, the first failed Emit, this call's own errno, or EIO.
    const bool written = !g_standardOutputClosed &&
                         std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout) && g_outputError == 0;
    if (!written)
        Fail(Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "standard output")),
             QString::fromLocal8Bit(std::strerror(g_standardOutputClosed ? EBADF
                                                  : g_outputError != 0   ? g_outputError
                                                  : errno != 0           ? errno
                                                                         : EIO)));
    return written;
}

// The Set in the file, or nothing once the failure is said.
std::optional<TSequenceSet> ReadSetOrFail(const QByteArray& nativePath) {
    TSequenceSet set;
    try {
        set.ReplaceSlotTexts(ReadSetFileFromNativePath(nativePath));
    } catch (const std::exception& failure) {
        Fail(nativePath, FailureReason(failure)); // the name's own bytes, as given
        return std::nullopt;
    }
    return set;
}

// Whether the two paths name one file, through links.
bool SameFile(const QByteArray& first, const QByteArray& second) {
    struct stat a {};
    struct stat b {};
    // The inode number is unique only within one device, so both are compared. A path that does
    // not exist matches nothing, so an output file still to be made passes.
    return ::stat(first.constData(), &a) == 0 && ::stat(second.constData(), &b) == 0 &&
           a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

// A mistake counts as an answer in text too, so a wrong command line is reported without a window
// being opened. Of the parsed options only the mode and the mistake matter here; AnswerWithText
// parses again for the rest.
bool AsksOnlyForText(int argc, char** argv) {
    const TStartOptions options = ParseCommandLine(WithoutQtOptions(argc, argv));
    return options.mode != TStartMode::Window || !options.mistake.isEmpty();
}

// Does not return: each path ends in std::exit. The streams are settled first, before anything can
// open a file and take a number from 0 to 2, and the signal handlers are in place before the
// application object is made.
void AnswerWithText(int argc, char** argv) {
    OccupyClosedStandardStreams();
    HandleTerminationSignals();
    // The answer is the only output: no warning of the offscreen platform (a missing runtime
    // folder, say) may come before it or mix into a report's error line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Has to be set before the application object is made, since that is when Qt chooses its
    // platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The overview is painted by its widget, which needs the widgets' application object; the
    // rest needs no more than fonts.
    const bool widgets =
        ParseCommandLine(WithoutQtOptions(argc, argv)).mode == TStartMode::ExportOverview;
    // The constructor takes argc by reference and removes Qt's own options from it and argv, so
    // later uses of the two see the shortened line.
    const std::unique_ptr<QGuiApplication> application =
        widgets ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationVersion(QStringLiteral(GX5_VERSION));
    InstallTranslations();
    // Parsed a second time because the translations are loaded now and the help text can name the
    // program. NativeArguments must come after the application object too, so that its list lines
    // up with arguments() item by item.
    const TStartOptions options =
        ParseCommandLine(QCoreApplication::arguments(), NativeArguments(argc, argv));
    if (!options.mistake.isEmpty())
        std::exit(ReportMistake(options.mistake));
    switch (options.mode) {
    case TStartMode::Help:
        std::exit(WriteOut(options.helpText.toLocal8Bit().toStdString()) ? 0 : 1);
    case TStartMode::Version:
        std::exit(WriteOut(QStringLiteral("%1 %2\n")
                               .arg(QCoreApplication::applicationName(),
                                    QCoreApplication::applicationVersion())
                               .toLocal8Bit()
                               .toStdString())
                      ? 0
                      : 1);
    case TStartMode::Report:
        std::exit(PrintReport(options.files));
    case TStartMode::Check:
        std::exit(RunCheck(options.rule, options.files));
    case TStartMode::Compare:
        std::exit(RunCompare(options.files[0], options.files[1]));
    case TStartMode::ExportAnimation:
    case TStartMode::ExportOverview:
    case TStartMode::ExportSheet:
    case TStartMode::ExportPage:
        std::exit(RunExport(options));
    // Window mode has no answer in text; the call then ends with status 1.
    case TStartMode::Window:
        break;
    }
    std::exit(1);
}

int ReportMistake(const QString& mistake) {
    std::fprintf(
        stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
        qPrintable(
            Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "%1; see --help")).arg(mistake)));
    // A mistake on the command line gives 2, while a failed export gives 1.
    return 2;
}

// Keeps the bytes undecoded, so that a file name that is not valid in the locale's encoding can
// still be opened.
QList<QByteArray> NativeArguments(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

// Returns either a mode with its values or a mistake, the first one found; it prints nothing
// itself. The raw bytes are used only when nativeArguments has as many items as arguments, and
// names are encoded from the decoded text otherwise. An option that fails to parse is a mistake
// even beside --help, but --help wins over --version, and both win over the other modes and their
// checks.
TStartOptions ParseCommandLine(const QStringList& arguments,
                               const QList<QByteArray>& nativeArguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Translated(QT_TRANSLATE_NOOP(
        "gx5::TCommandLine", "Simulator and editor for the flash sequences of the Glimmerix Light "
                             "Unit (GX-5, GX-5X, GX-5XL).")));
    // The program's own help and version options, so that their texts are translated with the
    // rest (Qt's own are not, in every language).
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "Show the version and exit.")));
    const QString file = Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "FILE"));
    const QString out = Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "OUT"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Print the figures of the set files FILE… as tab-separated values, without a "
            "window, and exit: 0 when every text parses, 1 otherwise.")),
        file);
    const QCommandLineOption animation(
        QStringLiteral("export-animation"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Write sequence N of FILE as an animation of the lamps into OUT, a .gif or "
            ".webp file, without a window, and exit.")),
        out);
    const QCommandLineOption sequence(
        QStringLiteral("sequence"),
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                     "The sequence to export, 0 to 7, or all: one file for "
                                     "each, named as OUT with -0 to -7 before its suffix (0).")),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption overview(
        QStringLiteral("export-overview"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Write all eight sequences of FILE as the Set Overview shows them, playing in step, "
            "as one animation into OUT, a .gif or .webp file, without a window, and exit.")),
        out);
    const QCommandLineOption sheet(
        QStringLiteral("export-sheet"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Write the pattern sheet of FILE into OUT, a PDF file, without a window, "
            "and exit.")),
        out);
    const QCommandLineOption page(
        QStringLiteral("export-page"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Write the simulator as one web page with the Set of FILE inside into OUT, an "
            ".html file that plays, checks and saves the Set in any browser, without a window, "
            "and exit.")),
        out);
    const QCommandLineOption check(
        QStringLiteral("check"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Check the set files FILE… against RULE (warning, hazard, emergency or screen) and "
            "print the verdicts as tab-separated values, without a window: exit 0 when "
            "everything passes, 1 when anything fails, 2 when a file cannot be read.")),
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "RULE")));
    const QCommandLineOption compare(
        QStringLiteral("compare"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Compare the set files FIRST and SECOND by the steps they play and print each "
            "sequence and channel whose texts differ as tab-separated values, without a "
            "window: exit 0 when no sequence plays differently, 1 when one does, 2 when a "
            "file cannot be read.")),
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "FIRST")));
    // The help text lists the options in the order they are added.
    for (const QCommandLineOption& option :
         {help, version, report, check, compare, animation, sequence, overview, sheet, page})
        parser.addOption(option);
    parser.addPositionalArgument(
        file, Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "A set file to load at start-up.")),
        QStringLiteral("[%1]").arg(file));

    TStartOptions options;
    // Fills in the text and returns a copy of the options, so that a check can end the parse in
    // one statement.
    const auto mistake = [&](const QString& what) {
        options.mistake = what;
        return options;
    };
    // parse reports failure to its caller, whereas process would print its own message and end the
    // program.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString& name = unknown.constFirst();
            // The parser gives names without dashes, so they are put back by length: "x" is said
            // as "-x" and "foo" as "--foo".
            return mistake(
                Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "unknown option %1"))
                    .arg((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name));
        }
        // Qt's message is a sentence, but ReportMistake puts it before "; see --help". The full
        // stop goes and the first letter becomes small, so "Missing value after '--report'." reads
        // "missing value after '--report'".
        QString error = parser.errorText();
        if (error.endsWith(QLatin1Char('.')))
            error.chop(1);
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        return mistake(error);
    }
    if (parser.isSet(help)) {
        options.mode = TStartMode::Help;
        if (QCoreApplication::instance()) // its text names the program as started
            options.helpText = parser.helpText();
        return options;
    }
    if (parser.isSet(version)) {
        options.mode = TStartMode::Version;
        return options;
    }

    // A value as argv gave its bytes: the last "--name VALUE" or "--name=VALUE".
    const auto nativeValue = [&](const QCommandLineOption& option) {
        const QString name = QStringLiteral("--") + option.names().constFirst();
        // The fallback when the two lists do not line up: the decoded value, encoded again as a
        // file name.
        QByteArray value = QFile::encodeName(parser.value(option));
        if (nativeArguments.size() != arguments.size())
            return value;
        // Later matches overwrite earlier ones, because the parser's value() also gives the last
        // one. The search stops at "--", after which nothing is an option.
        for (qsizetype i = 1; i < arguments.size(); ++i) {
            if (arguments[i] == QLatin1String("--"))
                break;
            // The option names are ASCII, so their length in characters is also their length in
            // bytes: for "--report=a.txt" the name has 8, and the bytes from 9 on are "a.txt".
            if (arguments[i] == name && i + 1 < arguments.size())
                value = nativeArguments[i + 1];
            else if (arguments[i].startsWith(name + QLatin1Char('=')))
                value = nativeArguments[i].mid(name.size() + 1);
        }
        return value;
    };

    // The modes exclude each other. The message names the first two in the order of this list, not
    // as typed: --export-sheet before --report is still said as "--report and --export-sheet".
    QStringList modes;
    for (const QCommandLineOption& option :
         {report, check, compare, animation, overview, sheet, page}) {
        if (parser.isSet(option))
            modes << QStringLiteral("--") + option.names().constFirst();
    }
    if (modes.size() > 1)
        return mistake(
            Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "%1 and %2 cannot be given together"))
                .arg(modes[0], modes[1]));
    if (parser.isSet(report))
        options.mode = TStartMode::Report;
    else if (parser.isSet(check))
        options.mode = TStartMode::Check;
    else if (parser.isSet(compare))
        options.mode = TStartMode::Compare;
    else if (parser.isSet(animation))
        options.mode = TStartMode::ExportAnimation;
    else if (parser.isSet(overview))
        options.mode = TStartMode::ExportOverview;
    else if (parser.isSet(sheet))
        options.mode = TStartMode::ExportSheet;
    else if (parser.isSet(page))
        options.mode = TStartMode::ExportPage;

    if (parser.isSet(sequence)) {
        if (options.mode != TStartMode::ExportAnimation)
            return mistake(Translated(QT_TRANSLATE_NOOP(
                "gx5::TCommandLine", "--sequence goes only with --export-animation")));
        // \z matches only at the very end, where $ would also accept a digit followed by a
        // newline. Forms such as "07" or "+3" are refused too.
        static const QRegularExpression oneDigit(QStringLiteral("\\A[0-7]\\z"));
        const QString value = parser.value(sequence);
        if (value == QLatin1String("all"))
            options.sequence = kAllSequences;
        else if (oneDigit.match(value).hasMatch())
            options.sequence = value.toInt();
        else
            return mistake(
                Translated(
                    QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                      "--sequence takes one digit from 0 to 7, or all, not \"%1\""))
                    .arg(value));
    }

    const QStringList files = parser.positionalArguments();
    // Each positional argument's bytes: the last arguments that read as them, in order.
    QList<QByteArray> nativeFiles;
    // Searched from the back, each file before the place of the one after it. For "gx5sim --check
    // warning warning b" the files are "warning" and "b": b is found at 4, then "warning" at 3, so
    // the rule at 2 is not taken for a file.
    qsizetype before = arguments.size();
    for (qsizetype i = files.size() - 1; i >= 0; --i) {
        const qsizetype index = arguments.lastIndexOf(files[i], before - 1);
        before = index > 0 ? index : before;
        // Index 0 is the program's name and never a file, so it counts as not found, and the name
        // is encoded from its text instead.
        nativeFiles.prepend(index > 0 && nativeArguments.size() == arguments.size()
                                ? nativeArguments[index]
                                : QFile::encodeName(files[i]));
    }
    if (options.mode == TStartMode::Report) {
        // The parser takes the first file as the value of --report, and the others are positional,
        // so the two are joined to give the files in order.
        options.files = QList<QByteArray>{nativeValue(report)} + nativeFiles;
        return options;
    }
    if (options.mode == TStartMode::Check) {
        options.rule = parser.value(check);
        // An unknown rule must be stopped here, since RunCheck uses the result of the same search
        // without testing it.
        if (!FindPatternRule(options.rule.toStdString())) {
            QStringList names;
            for (const TPatternRule& rule : PatternRules())
                names << QLatin1String(rule.name);
            return mistake(Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                        "unknown rule \"%1\" (the rules: %2)"))
                               .arg(options.rule, names.join(QStringLiteral(", "))));
        }
        if (files.isEmpty())
            return mistake(
                Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set files to check")));
        options.files = nativeFiles;
        return options;
    }
    if (options.mode == TStartMode::Compare) {
        if (files.isEmpty())
            return mistake(Translated(QT_TRANSLATE_NOOP(
                "gx5::TCommandLine", "give the second set file to compare with")));
        // The first set file is the option's own value, so one positional argument is right:
        // "--compare a b c" leaves b and c, and c is the one named.
        if (files.size() > 1)
            return mistake(Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                        "two set files only, not also %1"))
                               .arg(files[1]));
        options.files = {nativeValue(compare), nativeFiles.constFirst()};
        return options;
    }
    // Holds for the exports and for the window; the modes that take several files have returned by
    // now.
    if (files.size() > 1)
        return mistake(
            Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "one set file only, not also %1"))
                .arg(files[1]));
    if (options.mode == TStartMode::ExportAnimation || options.mode == TStartMode::ExportOverview ||
        options.mode == TStartMode::ExportSheet || options.mode == TStartMode::ExportPage) {
        options.output = nativeValue(options.mode == TStartMode::ExportAnimation  ? animation
                                     : options.mode == TStartMode::ExportOverview ? overview
                                     : options.mode == TStartMode::ExportPage     ? page
                                                                                  : sheet);
        // Together with the output set above, this ensures that an export without a mistake has
        // both files, which RunExport relies on.
        if (files.isEmpty())
            return mistake(
                Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set file to export")));
    }
    if (files.isEmpty())
        return options;
    // The positional argument is the last argument that reads as the file: options come before
    // it, or "--" does.
    options.setFile = nativeFiles.constFirst();
    return options;
}

namespace {

// Output for scripts goes out in large writes and is checked once, at the end.
bool Emit(const std::string& text) {
    // A true result may mean only that stdio has buffered the text. Callers therefore finish with
    // WriteOut({}), which flushes and says a failure kept in g_outputError; nothing is said here.
    errno = 0;
    const bool written =
        !g_standardOutputClosed && std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    // Only the first failure is kept, since later ones may merely follow from it.
    if (!written && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
    return written;
}

// Given to the report functions, which work on bytes, to turn slot texts from the code page into
// UTF-8.
std::string ToUtf8(std::string_view text) {
    return DecodeSlotText(text).toStdString();
}

} // namespace

// A file that cannot be read is said and skipped, and the others are still printed, but the status
// becomes 1. The file column appears only when more than one file was given.
int PrintReport(const QList<QByteArray>& files) {
    const bool withFile = files.size() > 1;
    bool everyTextParses = true;
    bool written = true;
    bool headerDone = false;
    for (const QByteArray& file : files) {
        const std::optional<TSequenceSet> set = ReadSetOrFail(file);
        if (!set) {
            everyTextParses = false;
            continue;
        }
        // The header goes out with the first file that can be read; when there is none, nothing
        // reaches standard output.
        std::string text = headerDone ? std::string() : SetReportHeader(withFile);
        headerDone = true;
        text += SetReportLines(*set, ToUtf8,
                               withFile ? EscapedField(ToUtf8(file.toStdString())) : std::string());
        // Emit stands first so that it runs even after an earlier write has failed.
        written = Emit(text) && written;
        everyTextParses = everyTextParses && EveryTextParses(*set);
    }
    if (headerDone && !WriteOut({}))
        return 1;
    return written && everyTextParses && headerDone ? 0 : 1;
}

// The rule's name must be known, which ParseCommandLine has made sure of. All verdicts are
// printed, also after a failing one.
int RunCheck(const QString& ruleName, const QList<QByteArray>& files) {
    const TPatternRule& rule = *FindPatternRule(ruleName.toStdString());
    bool everyPass = true;
    bool unreadable = false;
    bool written = Emit("file\tsequence\tchannel\tresult\treason\n");
    for (const QByteArray& file : files) {
        const std::optional<TSequenceSet> set = ReadSetOrFail(file);
        if (!set) {
            unreadable = true;
            continue;
        }
        const std::string field = EscapedField(ToUtf8(file.toStdString()));
        std::string text;
        // Each verdict is one row of five fields in the header's order: file, sequence, channel,
        // pass or fail, and the reason.
        for (const TRuleVerdict& verdict : CheckSet(*set, rule)) {
            ((((text += field) += '\t') += std::to_string(verdict.sequence)) += '\t') +=
                verdict.channel;
            (((text += '\t') += verdict.pass ? "pass" : "fail") += '\t') += verdict.reason;
            text += '\n';
            everyPass = everyPass && verdict.pass;
        }
        written = Emit(text) && written;
    }
    // WriteOut comes first in the condition, so that it runs, and says the failure, even when an
    // Emit has already failed.
    if (!WriteOut({}) || !written)
        return 1;
    // An unreadable file outweighs a failing verdict: with both, the status is 2.
    return unreadable ? 2 : (everyPass ? 0 : 1);
}

// Puts the number before the suffix: "out.gif" and 3 give "out-3.gif". A dot counts only after the
// first character of the last path part, so "a.b/out" gives "a.b/out-3" and "dir/.gif" gives
// "dir/.gif-3".
QByteArray NumberedOutput(const QByteArray& out, int sequence) {
    const qsizetype slash = out.lastIndexOf('/');
    const qsizetype dot = out.lastIndexOf('.');
    const qsizetype at = dot > slash + 1 ? dot : out.size();
    return out.left(at) + '-' + QByteArray::number(sequence) + out.mid(at);
}

int RunCompare(const QByteArray& first, const QByteArray& second) {
    const std::optional<TSequenceSet> firstSet = ReadSetOrFail(first);
    // Both files are read before either result is tested, so that two unreadable files are both
    // said.
    const std::optional<TSequenceSet> secondSet = ReadSetOrFail(second);
    if (!firstSet || !secondSet)
        return 2;
    const bool written = Emit(ComparisonReport(*firstSet, *secondSet, ToUtf8));
    if (!WriteOut({}) || !written)
        return 1;
    // The report also lists texts that differ yet play alike; those leave the status at 0, and one
    // entry that plays differently makes it 1.
    for (const TChannelDifference& entry : CompareSets(*firstSet, *secondSet)) {
        if (entry.difference == TDifference::PlaysDifferently)
            return 1;
    }
    return 0;
}

namespace {

QString SetFileItself() {
    return Translated(
        QT_TRANSLATE_NOOP("gx5::TCommandLine", "this is the set file itself; nothing written"));
}

// Makes one export and writes it into out, whole or not at all. Returns 0, or 1 once the
// failure is said.
int WriteExport(const QByteArray& out, const QByteArray& setFile,
                const std::function<QByteArray()>& make) {
    // Tested for each path written, because with --sequence all a numbered name such as "a-3.gif"
    // may be the set file even though OUT is not.
    if (SameFile(out, setFile))
        return Fail(out, SetFileItself());
    try {
        const QByteArray bytes = make();
        // Starts after make(), so a long export can still be ended by a signal while it is being
        // made; only the write is protected. If a signal came during it, the program ends where
        // this object goes out of scope.
        const TTerminationHeldBack heldBack;
        WriteFileToNativePath(out, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& failure) {
        return Fail(out, FailureReason(failure));
    }
    return 0;
}

} // namespace

int RunExport(const TStartOptions& options) {
    // Both optionals are set here, as ParseCommandLine returns a mistake for an export without a
    // set file.
    const QByteArray& out = *options.output;
    const QByteArray& setFile = *options.setFile;
    const QString outName = QFile::decodeName(out);
    const QString setName = QFileInfo(QFile::decodeName(setFile)).fileName();
    // Read once: every file of --sequence all comes from the same Set.
    const std::optional<TSequenceSet> set = ReadSetOrFail(setFile);
    if (!set)
        return 1;
    // Refuses OUT before any work is done, also with --sequence all, where OUT itself is only the
    // pattern for the numbered names.
    if (SameFile(out, setFile))
        return Fail(out, SetFileItself());
    switch (options.mode) {
    case TStartMode::ExportOverview:
        return WriteExport(out, setFile, [&] {
            return AnimationFor(
                outName, OverviewAnimationCycle(*set, AnimationCaptionOf(-1, setName, 1)), 1);
        });
    case TStartMode::ExportSheet:
        return WriteExport(out, setFile, [&] {
            // Checked inside the function given to WriteExport, so that a wrong suffix is said
            // there in the same form as a failed write, and before the sheet is made.
            if (!ExportFormatFor(outName, TExportKind::Sheet))
                throw TExportError(ExportSuffixMistake(TExportKind::Sheet).toStdString());
            return WritePdfSheet(SheetOf(*set, setName), QLocale());
        });
    case TStartMode::ExportPage:
        return WriteExport(out, setFile, [&] {
            if (!ExportFormatFor(outName, TExportKind::Page))
                throw TExportError(ExportSuffixMistake(TExportKind::Page).toStdString());
            return PageOf(*set, setName);
        });
    default:
        break;
    }
    // One sequence, or each of them: every file whole or absent; one that fails is said, and
    // the others are still made.
    const bool all = options.sequence == kAllSequences;
    // A single sequence is a loop of one pass: 3 gives first and last 3, and all gives 0 to
    // kSequenceCount - 1.
    const int first = all ? 0 : options.sequence;
    const int last = all ? kSequenceCount - 1 : options.sequence;
    int status = 0;
    for (int sequence = first; sequence <= last; ++sequence) {
        const QByteArray path = all ? NumberedOutput(out, sequence) : out;
        const auto animation = [&] {
            const auto played = PlayedPatterns(set->Text(sequence, TChannel::Flash1),
                                               set->Text(sequence, TChannel::Flash2));
            return AnimationFor(QFile::decodeName(path),
                                SequenceAnimationCycle(sequence, setName, played[0], played[1], 1),
                                1);
        };
        // max keeps a 1 from an earlier sequence when later ones succeed, and WriteExport is
        // called in each pass whatever came before.
        status = std::max(status, WriteExport(path, setFile, animation));
    }
    return status;
}

// The timer's call is bound to the form and is dropped if the form is destroyed first. The file
// name is copied into it, since options may be gone by the time the event loop runs.
void OpenAtStartUp(TForm1& form, const TStartOptions& options) {
    if (!options.setFile)
        return;
    // Queued, so that any error box comes after the window is up.
    QTimer::singleShot(0, &form,
                       [&form, file = *options.setFile] { form.OpenSetFileAtStartUp(file); });
}

} // namespace gx5
