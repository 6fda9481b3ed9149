#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace gx5 {

class TForm1;

// What the command line asks of a start: at most one set file to load, as the bytes argv gave
// (a name that is not valid UTF-8 would not survive a round trip through QString).
struct TStartOptions {
    std::optional<QByteArray> setFile;
    std::optional<QByteArray> reportFile; // --report FILE: print its figures, show no window
    // --export-animation OUT [--sequence N] FILE, --export-sheet OUT FILE: write, show no window.
    std::optional<QString> exportAnimation;
    std::optional<QString> exportSheet;
    QString sequence = QStringLiteral("0");
};

// Makes the export the options ask for from their set file, with no window. Returns the exit
// status: 0 when written; 1, with one line on standard error and no file left, when anything
// is wrong (no or unreadable FILE, N not 0 to 7, an unknown suffix, OUT not writable).
int RunExport(const TStartOptions& options);

// The arguments as argv holds them, after the application object took Qt's own options off.
QList<QByteArray> NativeArguments(int argc, char** argv);

// Whether the arguments ask only for text, --help, --version or --report, which needs no
// window. Read from argv itself, before any application object exists, so that no display is
// needed.
bool AsksOnlyForText(int argc, char** argv);

// Answers --help, --version or --report (and any mistake on the command line) with no
// display: on Qt's offscreen platform, which still takes Qt's own options off the command
// line. Ends the program.
[[noreturn]] void AnswerWithText(int argc, char** argv);

// Reads the program's arguments (Qt's own options are taken by the application object before
// this sees them). --help and --version print and end the program, as does a mistake.
// nativeArguments, one for each of arguments, give the file's bytes; without them the file is
// the encoded text of its argument.
TStartOptions ParseCommandLine(const QStringList& arguments,
                               const QList<QByteArray>& nativeArguments = {});

// Prints the figures of the set file at nativePath as tab-separated values on standard output
// (see SetReport). Returns the exit status: 0 when every text parses, 1 when one does not or
// the file cannot be read, which is then said in one line on standard error, with nothing on
// standard output.
int PrintReport(const QByteArray& nativePath);

// Loads the set file of the command line once the window is up, exactly as "Load Set" would
// load the file chosen in its dialog; a failure shows the one "File I/O error.".
void OpenAtStartUp(TForm1& form, const TStartOptions& options);

} // namespace gx5
