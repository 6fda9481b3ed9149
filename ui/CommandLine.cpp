#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Unit1.h"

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
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argument, option) == 0)
                return true;
        }
    }
    return false;
}

void AnswerWithText(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationVersion(QStringLiteral(GX5_VERSION));
    ParseCommandLine(QCoreApplication::arguments());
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
    parser.setApplicationDescription(
        Translated("Simulator and editor for the flash sequences of the Glimmerix Light "
                   "Unit (GX-5, GX-5X, GX-5XL)."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 Translated("A set file to load at start-up."),
                                 QStringLiteral("[FILE]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(Translated("%1: give at most one set file\n\n")
                                  .arg(QCoreApplication::applicationName())),
                   stderr);
        parser.showHelp(1);
    }
    TStartOptions options;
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

void OpenAtStartUp(TForm1& form, const TStartOptions& options) {
    if (!options.setFile)
        return;
    // Queued, so that any error box comes after the window is up.
    QTimer::singleShot(0, &form, [&form, file = *options.setFile] { form.OpenSetFile(file); });
}

} // namespace gx5
