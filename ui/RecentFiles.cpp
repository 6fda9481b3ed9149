/*
 * Keeps the list of recent paths in memory after a first read on demand and writes the whole list
 * back after each change. Loaded hands out a reference to the cached list, which Add, Remove and
 * Clear edit in place before they call Store.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QSettings>

namespace gx5 {

namespace {

const QString kKey = QStringLiteral("recentFiles");

QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("gx5sim"),
                     QStringLiteral("gx5sim"));
}

} // namespace

QStringList TRecentFiles::Files() {
    return Loaded();
}

void TRecentFiles::Add(const QString& path) {
    QStringList& files = Loaded();
    // Taking the path out first keeps it from standing twice: with eight held, adding the fifth
    // again moves it up and drops none.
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
    if (!m_files) {
        // Whatever a damaged file holds, only absolute paths are taken, and no more than fit.
        QStringList files;
        const QVariant stored = Settings().value(kKey);
        for (const QString& path : stored.toStringList()) {
            if (QDir::isAbsolutePath(path) && !files.contains(path) && files.size() < kLimit)
                files.append(path);
        }
        m_files = files;
    }
    return *m_files;
}

void TRecentFiles::Store() {
    QSettings settings = Settings();
    // Dereferences the cache, so Loaded must have run before.
    settings.setValue(kKey, *m_files);
    settings.sync();
}

} // namespace gx5
