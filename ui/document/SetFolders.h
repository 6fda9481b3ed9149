#pragma once

#include <QByteArray>
#include <QString>

namespace gx5 {

// Where the file dialogs open and "Set1.txt" is proposed: the program's own folder when the
// user may write there, so a portable copy keeps its Sets beside it; otherwise, as for a
// program installed in /usr/bin, the user's documents folder (made if missing), where a
// first save can work.
QString SetFolderFor(const QString& programFolder);

// A path in the file system's own bytes made absolute against the working folder.
QByteArray AbsoluteNativePath(const QByteArray& path);

} // namespace gx5
