#include "RecentFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <climits>
#include <exception>

#include "setfile/SetFileIo.h"

namespace gx5 {

namespace {

const QString kKey = QStringLiteral("recentFiles");

bool Acceptable(const QString& path) {
    return QDir::isAbsolutePath(path) && QFile::encodeName(path).size() < PATH_MAX;
}

// Qt's settings file code follows links, opens whatever is there and rewrites it in place, so
// it only ever sees a private copy: the bytes go in and come out through the set file code.
class TPrivateCopy {
public:
    explicit TPrivateCopy(const QByteArray& bytes) {
        QFile file(m_folder.filePath(QStringLiteral("gx5sim.ini")));
        if (m_folder.isValid() && file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    QSettings Settings() const {
        return QSettings(m_folder.filePath(QStringLiteral("gx5sim.ini")), QSettings::IniFormat);
    }
    QByteArray Bytes() const {
        QFile file(m_folder.filePath(QStringLiteral("gx5sim.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_folder;
};

} // namespace

QString ReadSetting(const QString& key) {
    try {
        const std::optional<QByteArray> bytes = ReadSmallFile(
            QFile::encodeName(TRecentFiles::SettingsPath()), TRecentFiles::kLongestSettingsFile);
        if (!bytes)
            return {};
        const TPrivateCopy copy(*bytes);
        return copy.Settings().value(key).toString();
    } catch (const std::exception&) {
        return {};
    }
}

void WriteSetting(const QString& key, const QString& value) {
    try {
        const QByteArray path = QFile::encodeName(TRecentFiles::SettingsPath());
        const TPrivateCopy copy(
            ReadSmallFile(path, TRecentFiles::kLongestSettingsFile).value_or(QByteArray()));
        {
            QSettings settings = copy.Settings();
            settings.setValue(key, value);
            settings.sync();
        }
        QDir().mkpath(QFileInfo(TRecentFiles::SettingsPath()).path());
        const QByteArray stored = copy.Bytes();
        WriteFileToNativePath(path,
                              std::string_view(stored.constData(), std::size_t(stored.size())));
    } catch (const std::exception&) {
        // Not remembered: the setting still holds for this session.
    }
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
    std::optional<QByteArray> bytes;
    try {
        bytes = ReadSmallFile(QFile::encodeName(SettingsPath()), kLongestSettingsFile);
    } catch (const std::exception&) {
        return *m_files; // not ours to read: a FIFO, a device, a huge file
    }
    if (!bytes)
        return *m_files;
    const TPrivateCopy copy(*bytes);
    // Whatever a damaged file holds, only absolute paths are taken, and no more than fit.
    for (const QString& path : copy.Settings().value(kKey).toStringList()) {
        if (Acceptable(path) && !m_files->contains(path) && m_files->size() < kLimit)
            m_files->append(path);
    }
    return *m_files;
}

void TRecentFiles::Store() {
    QByteArray bytes;
    try {
        bytes = ReadSmallFile(QFile::encodeName(SettingsPath()), kLongestSettingsFile)
                    .value_or(QByteArray());
    } catch (const std::exception&) {
        return; // not ours to replace either
    }
    const TPrivateCopy copy(bytes);
    {
        QSettings settings = copy.Settings();
        settings.setValue(kKey, *m_files);
        settings.sync();
    }
    try {
        QDir().mkpath(QFileInfo(SettingsPath()).path());
        const QByteArray stored = copy.Bytes();
        WriteFileToNativePath(QFile::encodeName(SettingsPath()),
                              std::string_view(stored.constData(), std::size_t(stored.size())));
    } catch (const std::exception&) {
        // Unsaved, as the class promises: the list still works for this session.
    }
}

} // namespace gx5
