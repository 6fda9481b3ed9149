#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace gx5 {

// The program's settings (the recent files, the overview's rule and rules file), kept in the
// user's configuration folder ($XDG_CONFIG_HOME/gx5sim/gx5sim.ini) in Qt's settings format.
//
// The settings file is treated as any file from outside: it is read only when it is a regular
// file of at most kLongestSettingsFile bytes (a FIFO or a device in its place is never opened
// for long, nor written); it is written as set files are, complete or not at all, and through
// a link only as a save would follow it. A settings file that cannot be read reads as empty;
// one that cannot be written is left exactly as it was (never emptied), and the failure is said
// once a session, through ReportSettingsFailuresTo.
inline constexpr qsizetype kLongestSettingsFile = qsizetype{1} << 20;

// The settings file's path.
QString SettingsPath();

// One value: an invalid one (an empty string) when there is none or the file is not one to
// read; a write that cannot be made leaves the file as it was and is said once.
QVariant ReadSettingValue(const QString& key);
void WriteSettingValue(const QString& key, const QVariant& value);
QString ReadSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);

// Where a failure to write the settings is said: report(settings file, reason), at most once
// until this is called again. Without it, nothing is said. Returns the report it replaces,
// for a window to give back when it goes.
using TSettingsFailureReport = std::function<void(const QString& path, const QString& reason)>;
TSettingsFailureReport ReportSettingsFailuresTo(TSettingsFailureReport report);

} // namespace gx5
