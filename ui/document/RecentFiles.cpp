#include "RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <exception>
#include <functional>
#include <stdexcept>
#include <utility>

#include "setfile/SetFileIo.h"
#include "setfile/SetFileIo.h"

namespace gx5 {

namespace {

const QString kKey = QStringLiteral("recentFiles");

bool Acceptable(const QString& path) {
    return QDir::isAbsolutePath(path) && QFile::encodeName(path).size() < PATH_MAX;
}

TSettingsFailureReport g_reportFailure;
bool g_failureSaid = false;

// A failure to keep the settings, said once a session: the settings still hold for it.
void SayFailure(const QString& reason) {
    if (g_failureSaid || !g_reportFailure)
        return;
    g_failureSaid = true;
    g_reportFailure(TRecentFiles::SettingsPath(), reason);
}

// Qt's settings file code follows links, opens whatever is there and rewrites it in place, so
// it only ever sees a private copy: the bytes go in and come out through the set file code.
// The copy lives in a private folder beside the settings file, not in the temporary folder,
// which may be full or not a folder at all; a copy that cannot be made exactly throws, so
// that settings are only ever written from what was read.
class TPrivateCopy {
public:
    explicit TPrivateCopy(const QByteArray& bytes)
        : m_folder(QFileInfo(TRecentFiles::SettingsPath()).path() +
                   QStringLiteral("/.gx5sim-settings-XXXXXX")) {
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
    return ReadSmallFile(QFile::encodeName(TRecentFiles::SettingsPath()),
                         TRecentFiles::kLongestSettingsFile)
        .value_or(QByteArray());
}

// The settings file with one value changed, written whole or not at all; a failure is said
// once and leaves the file as it was.
void StoreSetting(const QString& key, const QVariant& value) {
    QByteArray stored;
    try {
        stored = StoredSettings();
    } catch (const std::exception&) {
        return; // not ours to replace
    }
    try {
        QDir().mkpath(QFileInfo(TRecentFiles::SettingsPath()).path());
        const TPrivateCopy copy(stored);
        {
            QSettings settings = copy.Settings();
            settings.setValue(key, value);
            settings.sync();
            if (settings.status() != QSettings::NoError)
                throw std::runtime_error("The settings could not be written");
        }
        const QByteArray changed = copy.Bytes();
        WriteFileToNativePath(QFile::encodeName(TRecentFiles::SettingsPath()),
                              std::string_view(changed.constData(), std::size_t(changed.size())));
    } catch (const std::exception& failure) {
        SayFailure(FailureReason(failure));
    }
}

} // namespace

TSettingsFailureReport ReportSettingsFailuresTo(TSettingsFailureReport report) {
    g_failureSaid = false;
    return std::exchange(g_reportFailure, std::move(report));
}

QString ReadSetting(const QString& key) {
    try {
        const QByteArray bytes = StoredSettings();
        if (bytes.isEmpty())
            return {};
        const TPrivateCopy copy(bytes);
        return copy.Settings().value(key).toString();
    } catch (const std::exception&) {
        return {};
    }
}

void WriteSetting(const QString& key, const QString& value) {
    StoreSetting(key, value);
}

QString TRecentFiles::SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/gx5sim/gx5sim.ini");
}

QStringList TRecentFiles::Files() {
    return Loaded();
}

void TRecentFiles::Add(const QString& path) {
    if (!Acceptable(path))
        return;
    QStringList& files = Loaded();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kLimit)
        files.removeLast();
    Store();
}

void TRecentFiles::Remove(const QString& path) {
    Loaded().removeAll(path);
    Store();
}

void TRecentFiles::Clear() {
    Loaded().clear();
    Store();
}

QStringList& TRecentFiles::Loaded() {
    if (m_files)
        return *m_files;
    m_files = QStringList();
    QStringList stored;
    try {
        const QByteArray bytes = StoredSettings();
        if (!bytes.isEmpty())
            stored = TPrivateCopy(bytes).Settings().value(kKey).toStringList();
    } catch (const std::exception&) {
        return *m_files; // not ours to read, or no private copy to read it through
    }
    // Whatever a damaged file holds, only absolute paths are taken, and no more than fit.
    for (const QString& path : stored) {
        if (Acceptable(path) && !m_files->contains(path) && m_files->size() < kLimit)
            m_files->append(path);
    }
    return *m_files;
}

void TRecentFiles::Store() {
    StoreSetting(kKey, *m_files);
}

} // namespace gx5
