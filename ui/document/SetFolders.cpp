#include "SetFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <array>
#include <climits>
#include <unistd.h>

namespace gx5 {

QString SetFolderFor(const QString& programFolder) {
    if (::access(QFile::encodeName(programFolder).constData(), W_OK) == 0)
        return programFolder;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir().mkpath(documents))
        documents = QDir::homePath();
    return documents;
}

QByteArray AbsoluteNativePath(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    // The working folder's own bytes: a folder whose name is not UTF-8 stays reachable.
    std::array<char, PATH_MAX + 1> folder{};
    if (!::getcwd(folder.data(), folder.size()))
        return path; // still opens relative to the working folder
    return QByteArray(folder.data()) + '/' + path;
}

} // namespace gx5
