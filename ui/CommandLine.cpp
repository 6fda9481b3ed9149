#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "Unit1.h"

namespace gx5 {

namespace {

QString Translated(const char* text) {
    return QCoreApplication::translate("gx5::TCommandLine", text);
}

} // namespace

TStartOptions ParseCommandLine(const QStringList& arguments) {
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
    if (!files.isEmpty())
        options.setFile = files.constFirst();
    return options;
}

void OpenAtStartUp(TForm1& form, const TStartOptions& options) {
    if (!options.setFile)
        return;
    // Queued, so that any error box comes after the window is up.
    QTimer::singleShot(0, &form, [&form, file = *options.setFile] { form.OpenSetFile(file); });
}

} // namespace gx5
