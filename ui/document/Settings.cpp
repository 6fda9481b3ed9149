#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <exception>
#include <stdexcept>
#include <utility>

#include "setfile/SetFileIo.h"

namespace gx5 {

namespace {

TSettingsFailureReport g_reportFailure;
bool g_failureSaid = false;

// A failure to keep the settings, said once a session: the settings still hold for it.
void SayFailure(const QString& reason) {
    if (g_failureSaid || !g_reportFailure)
        return;
    g_failureSaid = true;
    g_reportFailure(SettingsPath(), reason);
}

// Qt's settings file code follows links, opens whatever is there and rewrites it in place, so
// it only ever sees a private copy: the bytes go in and come out through the set file code.
// The copy lives in a private folder beside the settings file, not in the temporary folder,
// which may be full or not a folder at all; a copy that cannot be made exactly throws, so
// that settings are only ever written from what was read.
class TPrivateCopy {
public:
    explicit TPrivateCopy(const QByteArray& bytes)
        : m_folder(QFileInfo(SettingsPath()).path() + QStringLiteral("/.gx5sim-settings-XXXXXX")) {
        if (!m_folder.isValid())
            throw std::runtime_error(m_folder.errorString().toStdString());
        QFile file(Path());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
    }
    QSettings Settings() const { return QSettings(Path(), QSettings::IniFormat); }
    QByteArray Bytes() const {
        QFile file(Path());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(file.errorString().toStdString());
        return file.readAll();
    }

private:
    QString Path() const { return m_folder.filePath(QStringLiteral("gx5sim.ini")); }

    QTemporaryDir m_folder;
};

// What the settings file holds now: nothing when there is none yet. Throws for one that is
// not ours to read or replace (a FIFO, a device, a huge file).
QByteArray StoredSettings() {
    return ReadSmallFile(QFile::encodeName(SettingsPath()), kLongestSettingsFile)
        .value_or(QByteArray());
}

} // namespace

// The settings file with one value changed, written whole or not at all; a failure is said
// once and leaves the file as it was.
void WriteSettingValue(const QString& key, const QVariant& value) {
    QByteArray stored;
    try {
        stored = StoredSettings();
    } catch (const std::exception&) {
        return; // not ours to replace
    }
    try {
        QDir().mkpath(QFileInfo(SettingsPath()).path());
        const TPrivateCopy copy(stored);
        {
            QSettings settings = copy.Settings();
            settings.setValue(key, value);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                throw std::runtime_error("The settings could not be written");
        }
        const QByteArray changed = copy.Bytes();
        WriteFileToNativePath(QFile::encodeName(SettingsPath()),
                              std::string_view(changed.constData(), std::size_t(changed.size())));
    } catch (const std::exception& failure) {
        SayFailure(FailureReason(failure));
    }
}

TSettingsFailureReport ReportSettingsFailuresTo(TSettingsFailureReport report) {
    g_failureSaid = false;
    return std::exchange(g_reportFailure, std::move(report));
}

QVariant ReadSettingValue(const QString& key) {
    try {
        const QByteArray bytes = StoredSettings();
        if (bytes.isEmpty())
            return {};
        const TPrivateCopy copy(bytes);
        return copy.Settings().value(key);
    } catch (const std::exception&) {
        return {}; // not ours to read, or no private copy to read it through
    }
}

QString ReadSetting(const QString& key) {
    return ReadSettingValue(key).toString();
}

void WriteSetting(const QString& key, const QString& value) {
    WriteSettingValue(key, value);
}

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/gx5sim/gx5sim.ini");
}

} // namespace gx5
