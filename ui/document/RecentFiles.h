#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace gx5 {

// File > Open Recent: the last eight Sets loaded or saved, newest first. Kept in the user's
// configuration folder ($XDG_CONFIG_HOME/gx5sim/gx5sim.ini), in Qt's settings format, and read
// only when first needed, so the start-up does not wait for it.
//
// The settings file is treated as any file from outside: it is read only when it is a regular
// file of at most kLongestSettingsFile bytes (a FIFO or a device in its place is never opened
// for long, nor written); it is written as set files are, complete or not at all, and through
// a link only as a save would follow it. Entries that are not absolute paths, or are longer
// than PATH_MAX, are dropped. A settings file that cannot be read leaves the list empty; one
// that cannot be written is left exactly as it was (never emptied), and the failure is said
// once a session, through ReportSettingsFailuresTo.
class TRecentFiles {
public:
    static constexpr int kLimit = 8;
    static constexpr qsizetype kLongestSettingsFile = qsizetype{1} << 20;

    QStringList Files();
    // Puts path first, once.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

    // The settings file's path.
    static QString SettingsPath();

private:
    QStringList& Loaded();
    void Store();

    std::optional<QStringList> m_files;
};

// One value of the same settings file, read and written with the same care: an empty string
// when there is none or the file is not one to read; a write that cannot be made leaves the
// file as it was and is said once.
QString ReadSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);

// Where a failure to write the settings is said: report(settings file, reason), at most once
// until this is called again. Without it, nothing is said. Returns the report it replaces,
// for a window to give back when it goes.
using TSettingsFailureReport = std::function<void(const QString& path, const QString& reason)>;
TSettingsFailureReport ReportSettingsFailuresTo(TSettingsFailureReport report);

} // namespace gx5
