#include "ExportActions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include "Actions.h"
#include "exports/ExportFormats.h"
#include "platform/OnDemandLoader.h"
#include "setfile/SetFileActions.h"

namespace gx5 {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("gx5::TExportActions", text);
}

QString Beside(const QString& folder, const QString& name) {
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

} // namespace

void ExportAnimation(TSetFileActions& files, const QString& folder, const QString& proposedName,
                     const std::vector<QImage>& cycle, int speedDivisor) {
    files.ExportTo(Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "Export Animation")),
                   ExportDialogFilter(TExportKind::Animation), Beside(folder, proposedName),
                   [&](const QString& path) { return EncodedAnimation(path, cycle, speedDivisor); });
}

void ExportSheet(TSetFileActions& files, const QString& folder, const TSheet& sheet) {
    const QString proposed =
        sheet.fileName.isEmpty()
            ? QStringLiteral("Set.pdf")
            : QFileInfo(sheet.fileName).completeBaseName() + QStringLiteral(".pdf");
    files.ExportTo(Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "Export Pattern Sheet")),
                   ExportDialogFilter(TExportKind::Sheet), Beside(folder, proposed),
                   [&](const QString&) { return WritePdfSheet(sheet, QLocale()); });
}

void ExportPage(TSetFileActions& files, const QString& folder, const TSequenceSet& set,
                const QString& fileName) {
    const QString proposed =
        fileName.isEmpty() ? QStringLiteral("Set.html")
                           : QFileInfo(fileName).completeBaseName() + QStringLiteral(".html");
    files.ExportTo(Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "Export Web Page")),
                   ExportDialogFilter(TExportKind::Page), Beside(folder, proposed),
                   [&](const QString& path) {
                       if (!ExportFormatFor(path, TExportKind::Page))
                           throw TExportError(
                               ExportSuffixMistake(TExportKind::Page).toStdString());
                       return PageOf(set, fileName);
                   });
}

void PrintSheet(QWidget* parent, const TSheet& sheet) {
    OnDemand().printSheet(parent, sheet);
}

} // namespace gx5
