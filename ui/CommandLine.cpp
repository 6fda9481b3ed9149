#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>

#include "CodePage.h"
#include "ExportActions.h"
#include "Translations.h"
#include "Unit1.h"
#include "exports/ExportFormats.h"
#include "model/SetReport.h"
#include "setfile/SetFileActions.h"
#include "setfile/SetFileIo.h"

namespace gx5 {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("gx5::TCommandLine", text);
}

} // namespace

bool AsksOnlyForText(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, "--") == 0)
            return false;
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version",
                                   "--report", "--export-animation", "--export-sheet"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
        for (const char* prefix : {"--report=", "--export-animation=", "--export-sheet="}) {
            if (std::strncmp(argument, prefix, std::strlen(prefix)) == 0)
                return true;
        }
    }
    return false;
}

void AnswerWithText(int argc, char** argv) {
    // The answer is the only output: no warning of the offscreen platform (a missing runtime
    // folder, say) may come before it or mix into a report's error line.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationVersion(QStringLiteral(GX5_VERSION));
    InstallTranslations();
    const TStartOptions options =
        ParseCommandLine(QCoreApplication::arguments(), NativeArguments(argc, argv));
    if (options.reportFile)
        std::exit(PrintReport(*options.reportFile));
    if (options.exportAnimation || options.exportSheet)
        std::exit(RunExport(options));
    // Only a mistake in the options comes back here: help and version have ended the program.
    std::exit(1);
}

QList<QByteArray> NativeArguments(int argc, char** argv) {
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    return arguments;
}

TStartOptions ParseCommandLine(const QStringList& arguments,
                               const QList<QByteArray>& nativeArguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(Translated(QT_TRANSLATE_NOOP(
        "gx5::TCommandLine", "Simulator and editor for the flash sequences of the Glimmerix Light "
                             "Unit (GX-5, GX-5X, GX-5XL).")));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption report(
        QStringLiteral("report"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Print the figures of the set file FILE as tab-separated values, without a "
            "window, and exit: 0 when every text parses, 1 otherwise.")),
        QStringLiteral("FILE"));
    parser.addOption(report);
    const QCommandLineOption animation(
        QStringLiteral("export-animation"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Write sequence N of FILE as an animation of the lamps into OUT, a .gif or "
            ".webp file, without a window, and exit.")),
        QStringLiteral("OUT"));
    const QCommandLineOption sequence(
        QStringLiteral("sequence"),
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "The sequence to export, 0 to 7 (0).")),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption sheet(
        QStringLiteral("export-sheet"),
        Translated(QT_TRANSLATE_NOOP(
            "gx5::TCommandLine",
            "Write the pattern sheet of FILE into OUT, a PDF file, without a window, "
            "and exit.")),
        QStringLiteral("OUT"));
    parser.addOption(animation);
    parser.addOption(sequence);
    parser.addOption(sheet);
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "A set file to load at start-up.")),
        QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                           "%1: give at most one set file\n\n"))
                                  .arg(QCoreApplication::applicationName())),
                   stderr);
        parser.showHelp(1);
    }
    TStartOptions options;
    if (parser.isSet(report)) {
        options.reportFile = QFile::encodeName(parser.value(report));
        for (qsizetype i = 1; i < arguments.size() && nativeArguments.size() == arguments.size();
             ++i) {
            if (arguments[i] == QLatin1String("--report") && i + 1 < arguments.size())
                options.reportFile = nativeArguments[i + 1];
            else if (arguments[i].startsWith(QLatin1String("--report=")))
                options.reportFile = nativeArguments[i].mid(9);
        }
    }
    if (parser.isSet(animation))
        options.exportAnimation = parser.value(animation);
    if (parser.isSet(sheet))
        options.exportSheet = parser.value(sheet);
    options.sequence = parser.value(sequence);
    if (files.isEmpty())
        return options;
    // The positional argument is the last argument that reads as the file: options come before
    // it, or "--" does.
    options.setFile = QFile::encodeName(files.constFirst());
    if (nativeArguments.size() == arguments.size()) {
        const qsizetype index = arguments.lastIndexOf(files.constFirst());
        if (index > 0)
            options.setFile = nativeArguments[index];
    }
    return options;
}

namespace {

// The one line a failure on the command line gives on standard error; the exit status 1.
int Fail(const QByteArray& what, const QString& why) {
    std::fprintf(stderr, "%s: %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                 what.constData(), qPrintable(why));
    return 1;
}

int Fail(const QString& what, const QString& why) {
    return Fail(what.toLocal8Bit(), why);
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

} // namespace

int PrintReport(const QByteArray& nativePath) {
    const std::optional<TSequenceSet> set = ReadSetOrFail(nativePath);
    if (!set)
        return 1;
    const std::string report =
        SetReport(*set, [](std::string_view text) { return DecodeSlotText(text).toStdString(); });
    std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    return EveryTextParses(*set) ? 0 : 1;
}

int RunExport(const TStartOptions& options) {
    if (!options.setFile)
        return Fail(
            Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "FILE")),
            Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "give the set file to export")));
    const QString file = QFile::decodeName(*options.setFile);
    bool isNumber = false;
    const int sequence = options.sequence.toInt(&isNumber);
    if (options.exportAnimation && (!isNumber || sequence < 0 || sequence >= kSequenceCount))
        return Fail(
            QStringLiteral("--sequence ") + options.sequence,
            Translated(QT_TRANSLATE_NOOP("gx5::TCommandLine", "not a sequence from 0 to 7")));
    const std::optional<TSequenceSet> set = ReadSetOrFail(*options.setFile);
    if (!set)
        return 1;
    const QString out = options.exportAnimation ? *options.exportAnimation : *options.exportSheet;
    try {
        QByteArray bytes;
        if (options.exportAnimation) {
            const auto played = PlayedPatterns(set->Text(sequence, TChannel::Flash1),
                                               set->Text(sequence, TChannel::Flash2));
            bytes = AnimationFor(out, played[0], played[1], 1);
        } else {
            if (!ExportFormatFor(out, TExportKind::Sheet))
                throw TExportError(ExportSuffixMistake(TExportKind::Sheet).toStdString());
            bytes = WritePdfSheet(SheetOf(*set, QFileInfo(file).fileName()), QLocale());
        }
        WriteFileTo(out, std::string_view(bytes.constData(), std::size_t(bytes.size())));
    } catch (const std::exception& failure) {
        return Fail(out, FailureReason(failure));
    }
    return 0;
}

void OpenAtStartUp(TForm1& form, const TStartOptions& options) {
    if (!options.setFile)
        return;
    // Queued, so that any error box comes after the window is up.
    QTimer::singleShot(0, &form, [&form, file = *options.setFile] { form.OpenSetFileAtStartUp(file); });
}

} // namespace gx5
