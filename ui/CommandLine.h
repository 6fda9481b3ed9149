#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace gx5 {

class TForm1;

// What a start is asked to do.
// --sequence all: one animation for each sequence.
inline constexpr int kAllSequences = -1;

enum class TStartMode {
    Window,
    Help,
    Version,
    Report,
    Check,
    Compare,
    ExportAnimation,
    ExportOverview,
    ExportSheet,
    ExportPage
};

// What the command line asks of a start. Files are the bytes argv gave (a name that is not
// valid UTF-8 would not survive a round trip through QString).
struct TStartOptions {
    TStartMode mode = TStartMode::Window;
    std::optional<QByteArray> setFile; // FILE: loaded into the window or exported
    QList<QByteArray> files;           // FILE…: reported or checked, or the two compared
    QString rule;                      // --check RULE
    std::optional<QByteArray> output;  // OUT of an export
    int sequence = 0;                  // --sequence N of an animation, or kAllSequences
    // A mistake on the command line, in a few words ("unknown option --bogus"); empty when
    // there is none. Nothing else of the options counts then.
    QString mistake;
    QString helpText; // for TStartMode::Help
};

// Reads the program's arguments (Qt's own options already taken off), never ending the
// program: help, version and mistakes come back as the mode and the mistake.
// nativeArguments, one for each of arguments, give the files' bytes; without them a file is
// the encoded text of its argument.
TStartOptions ParseCommandLine(const QStringList& arguments,
                               const QList<QByteArray>& nativeArguments = {});

// The arguments as argv holds them, after the application object took Qt's own options off.
QList<QByteArray> NativeArguments(int argc, char** argv);

// Whether the command line asks for anything but the window: help, version, a report, an
// export, or a mistake. Read from argv itself, before any application object exists, so that
// none of these needs a display.
bool AsksOnlyForText(int argc, char** argv);

// Answers what AsksOnlyForText found, with no display: on Qt's offscreen platform, which
// still takes Qt's own options off the command line. A mistake is one line on standard error
// ending "see --help", status 2. Ends the program.
[[noreturn]] void AnswerWithText(int argc, char** argv);

// Says a mistake in one line on standard error. Returns the exit status for it, 2.
int ReportMistake(const QString& mistake);

// Prints the figures of the set files as tab-separated values on standard output (see
// SetReport), one file after another in constant memory; with two files or more each line
// starts with the file. Returns the exit status: 0 when every text parses, 1 when one does
// not, a file cannot be read (said in one line on standard error; the others are still
// reported) or standard output cannot be written.
int PrintReport(const QList<QByteArray>& files);

// Checks the set files against a rule (see PatternRules.h): a header, then a line for each
// file, sequence and channel with the verdict and its reason. Returns 0 when everything
// passes, 1 when anything fails, 2 when a file cannot be read (said in one line on standard
// error; the others are still checked).
int RunCheck(const QString& rule, const QList<QByteArray>& files);

// Compares two set files by what they play: a header, then a line for each sequence and
// channel whose texts differ, saying whether it plays differently or only its text differs.
// Returns 0 when no sequence plays differently, 1 when one does, 2 when a file cannot be read
// (said in one line on standard error).
int RunCompare(const QByteArray& first, const QByteArray& second);

// OUT with the sequence's number before its suffix: "seq.gif" and 3 make "seq-3.gif".
QByteArray NumberedOutput(const QByteArray& out, int sequence);

// Makes the export the options ask for from their set file, with no window. Returns the exit
// status: 0 when written; 1, with one line on standard error and no file left, when anything
// is wrong (an unreadable FILE, an unknown suffix, OUT the set file itself or not writable).
int RunExport(const TStartOptions& options);

// Loads the set file of the command line once the window is up; a failure shows the one
// "File I/O error.".
void OpenAtStartUp(TForm1& form, const TStartOptions& options);

} // namespace gx5
