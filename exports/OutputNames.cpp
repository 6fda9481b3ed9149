#include "OutputNames.h"

#include <QDir>
#include <QFileInfo>

namespace gx5 {

QByteArray NumberedOutput(const QByteArray& out, int sequence) {
    const qsizetype slash = out.lastIndexOf('/');
    const qsizetype dot = out.lastIndexOf('.');
    const qsizetype at = dot > slash + 1 ? dot : out.size();
    return out.left(at) + '-' + QByteArray::number(sequence) + out.mid(at);
}

QString ProposedExportName(const QString& folder, const QString& setFileName, const QString& base,
                           TExportKind kind) {
    const QString name =
        (setFileName.isEmpty() ? base : QFileInfo(setFileName).completeBaseName()) +
        ExportSuffixes(kind).constFirst();
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

} // namespace gx5
