/*
 * Connects the export commands to the code that makes their contents. The single-file exports
 * share one helper, which gives TSetFiles a dialog setup and a callback producing the bytes for
 * the chosen path; the site and printing take their own routes.
 */
#include "ExportFiles.h"

#include <QLocale>

#include "exports/ExportFormats.h"
#include "exports/OutputNames.h"
#include "exports/SharedPage.h"
#include "i18n/Tr.h"
#include "ondemand/OnDemandLoader.h"
#include "SetFiles.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TExportFiles";

// Asks where, with the kind's filter, suffixes and proposed name, then makes and writes it.
void Export(TSetFiles& files, const char* title, TExportKind kind, const QString& proposed,
            const std::function<QByteArray(const QString& path)>& make) {
    // The callbacks capture their arguments by reference, so make must be called before ExportTo
    // returns and not kept for later.
    files.ExportTo(Tr(kContext, title), ExportDialogFilter(kind), ExportSuffixes(kind), proposed,
                   make);
}

} // namespace

void ExportAnimation(TSetFiles& files, const QString& folder, const QString& base,
                     const std::vector<QImage>& cycle, int speedDivisor) {
    // The title is only marked here; Export translates it. The empty file name leaves base to
    // supply the proposed name.
    Export(files, QT_TRANSLATE_NOOP("gx5::TExportFiles", "Export Animation"),
           TExportKind::Animation,
           ProposedExportName(folder, QString(), base, TExportKind::Animation),
           [&](const QString& path) { return EncodedAnimation(path, cycle, speedDivisor); });
}

void ExportSheet(TSetFiles& files, const QString& folder, const TSheet& sheet) {
    Export(files, QT_TRANSLATE_NOOP("gx5::TExportFiles", "Export Pattern Sheet"),
           TExportKind::Sheet,
           ProposedExportName(folder, sheet.fileName, QStringLiteral("Set"), TExportKind::Sheet),
           [&](const QString&) { return WritePdfSheet(sheet, QLocale()); });
}

void ExportPage(TSetFiles& files, const QString& folder, const TSequenceSet& set,
                const QString& fileName) {
    Export(files, QT_TRANSLATE_NOOP("gx5::TExportFiles", "Export Web Page"), TExportKind::Page,
           ProposedExportName(folder, fileName, QStringLiteral("Set"), TExportKind::Page),
           [&](const QString& path) {
               // Checked before the page is built, so a path whose suffix is not a page's ends in
               // an error message instead of a file.
               if (!ExportFormatFor(path, TExportKind::Page))
                   throw TExportError(ExportSuffixMistake(TExportKind::Page).toStdString());
               return PageOf(set, fileName);
           });
}

void ExportSite(TSetFiles& files, const TSequenceSet& set, const QString& fileName) {
    // SiteOf runs before the call, so the whole site is already built when ExportSiteTo starts,
    // unlike the callbacks above.
    files.ExportSiteTo(Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "Export Web Site")),
                       SiteOf(&set, fileName));
}

void PrintSheet(QWidget* parent, const TSheet& sheet) {
    OnDemand().printSheet(parent, sheet);
}

} // namespace gx5
