/*
 * Starts the program and runs its event loop. A command line that asks only for text goes to
 * AnswerWithText before the thread or the application object exists. Otherwise the application is
 * made while a background thread works, the options are parsed, and the form opens with its file
 * queued.
 */
#include <memory>

#include "ui/application/Application.h"
#include "ProgramEntry.h"
#include "cli/Commands.h"
#include "ui/Unit1.h"
#include "platform/BackgroundSetUp.h"
#include "platform/TerminationSignals.h"

int main(int argc, char** argv) {
    if (gx5::AsksOnlyForText(argc, argv))
        gx5::AnswerWithText(argc, argv);
    std::thread backgroundSetUp = gx5::StartBackgroundSetUp();
    auto windowSystemStart = std::make_unique<gx5::TWindowSystemStart>();
    gx5::TApplication application(argc, argv);
    windowSystemStart.reset();
    // Joined ahead of the early return below, since destroying a joinable std::thread terminates
    // the process.
    backgroundSetUp.join();
    const gx5::TTerminationSignals terminationSignals(gx5::TTerminationSignals::EndProgram);
    // The application object took Qt's own options off argv.
    const gx5::TStartOptions options = gx5::ParseCommandLine(gx5::NativeArguments(argc, argv));
    if (!options.mistake.isEmpty())
        return gx5::ReportMistake(options.mistake);
    QGuiApplication::setDesktopFileName(QStringLiteral("example.glimmerix.gx5sim"));
    gx5::TForm1 form;
    form.show();
    gx5::OpenAtStartUp(form, options);
    return application.exec();
}
