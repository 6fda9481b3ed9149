#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace gx5 {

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
    ExportPage,
    ExportSite,
    ListRules
};

// What the command line asks of a start. Files are the bytes argv gave (a name that is not
// valid UTF-8 would not survive a round trip through QString).
struct TStartOptions {
    TStartMode mode = TStartMode::Window;
    std::optional<QByteArray> setFile; // FILE: loaded into the window or exported
    QList<QByteArray> files;           // FILE…: reported or checked, or the two compared
    QList<QByteArray> fileLists;       // --files-from LIST…: more files, named in each LIST
    bool namesEndWithNul = false;      // --null: LIST's names end with NUL, not a line end
    bool force = false;                // --force: an export site replaces foreign files
    QByteArray rule;                   // --check RULE, as argv's bytes
    std::optional<QByteArray> rulesFile; // --rules FILE: rules of one's own
    std::optional<QByteArray> output;  // OUT of an export
    int sequence = 0;                  // --sequence N of an animation, or kAllSequences
    std::optional<QByteArray> system;  // --system SYSTEM: a system of units instead of set files
    double direction = 0;              // --direction DEG of a system's animation
    // A mistake on the command line, in a few words ("unknown option --bogus"); empty when
    // there is none. Nothing else of the options counts then.
    QString mistake;
};

// Reads the program's arguments as argv's bytes, Qt's own options already taken off, never
// ending the program: help, version and mistakes come back as the mode and the mistake. Every
// file name keeps its bytes wherever it stands; an option given twice either adds values
// (--report, --files-from) or is a mistake.
TStartOptions ParseCommandLine(const QList<QByteArray>& arguments);

// An argument as a message quotes it: one line, its controls as their codes, backslashes
// doubled and bytes that are not UTF-8 as \xNN, so that no argument can steer the terminal.
QString ShownArgument(const QByteArray& argument);

// The text of --help, translated; it names the program as started.
QString HelpText();

// The arguments as argv holds them.
QList<QByteArray> NativeArguments(int argc, char** argv);

// The arguments with Qt's own options (and their values) taken off, as a GUI application
// object takes them.
QList<QByteArray> WithoutQtOptions(int argc, char** argv);

// Whether the command line asks for anything but the window: help, version, a report, an
// export, or a mistake. Read from argv itself, before any application object exists, so that
// none of these needs a display.
bool AsksOnlyForText(int argc, char** argv);

} // namespace gx5
