/*
 * Holds the recent list in memory and writes it back to the settings whole after a change. The
 * public methods reach it through Loaded(), which fills m_files on first use; Store() dereferences
 * m_files, so it may run only after that.
 */
#include "RecentFiles.h"

#include <QDir>
#include <QFile>

#include <climits>

#include "Settings.h"

namespace gx5 {

namespace {

const QString kKey = QStringLiteral("recentFiles");

bool Acceptable(const QString& path) {
    // The limit counts encoded bytes, not characters, and leaves room for the terminating zero:
    // with a PATH_MAX of 4096, the longest path kept has 4095 bytes.
    return QDir::isAbsolutePath(path) && QFile::encodeName(path).size() < PATH_MAX;
}

} // namespace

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
    const QStringList stored = ReadSettingValue(kKey).toStringList();
    // Whatever a damaged file holds, only absolute paths are taken, and no more than fit.
    for (const QString& path : stored) {
        if (Acceptable(path) && !m_files->contains(path) && m_files->size() < kLimit)
            m_files->append(path);
    }
    return *m_files;
}

void TRecentFiles::Store() {
    WriteSettingValue(kKey, *m_files);
}

} // namespace gx5
