#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace gx5 {

class TForm1;

// What the command line asks of a start: at most one set file to load.
struct TStartOptions {
    std::optional<QString> setFile;
};

// Reads the program's arguments (Qt's own options are taken by the application object before
// this sees them). --help and --version print and end the program, as does a mistake.
TStartOptions ParseCommandLine(const QStringList& arguments);

// Loads the set file of the command line once the window is up, exactly as "Load Set" would
// load the file chosen in its dialog; a failure shows the one "File I/O error.".
void OpenAtStartUp(TForm1& form, const TStartOptions& options);

} // namespace gx5
