#include "OutputNames.h"

#include <QDir>
#include <QFileInfo>

namespace gx5 {

QByteArray NumberedOutput(const QByteArray& out, int sequence) {
    const qsizetype slash = out.lastIndexOf('/');
    const qsizetype dot = out.lastIndexOf('.');
    const qsizetype at = dot > slash ? dot : out.size();
    // A name that is only its suffix (".gif") gets the bare number, not a name starting "-".
    const QByteArray separator = at == slash + 1 ? QByteArray() : QByteArray("-");
    return out.left(at) + separator + QByteArray::number(sequence) + out.mid(at);
}

QString ProposedExportName(const QString& folder, const QString& setFileName, const QString& base,
                           TExportKind kind) {
    const QString name =
        (setFileName.isEmpty() ? base : QFileInfo(setFileName).completeBaseName()) +
        ExportSuffixes(kind).constFirst();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

} // namespace gx5
