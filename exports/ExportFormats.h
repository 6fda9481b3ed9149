#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace gx5 {

// What an export holds: one sequence playing, or the whole Set on a page.
enum class TExportKind { Animation, Sheet, Page };

enum class TExportFormat { Gif, WebP, Pdf, Html };

// One file format an export can be written in. The dialogs, the command line and the choice of
// encoder all read this table, so a format is added in one row.
struct TExportFormatRow {
    TExportFormat format;
    TExportKind kind;
    const char* suffix; // with its dot, as the file name ends (any case)
    const char* files;  // the dialog filter's title for the kind, in the context of exports
};

std::span<const TExportFormatRow> ExportFormats();

// The format a file name asks for by its suffix, among those of the kind; nothing for any
// other name.
std::optional<TExportFormat> ExportFormatFor(const QString& path, TExportKind kind);

// The suffixes of the kind, in the table's order: ".gif", ".webp".
QStringList ExportSuffixes(TExportKind kind);

// The file dialog's one filter for the kind, translated: "Animations (*.gif *.webp)".
QString ExportDialogFilter(TExportKind kind);

// Why a name was refused, translated: "The name must end in .gif or .webp".
QString ExportSuffixMistake(TExportKind kind);

} // namespace gx5
