/*
 * Derives the format choice, the dialog filter and the refusal message from one constant table,
 * filtered by kind on each call. Titles stay untranslated in the table and go through Tr when a
 * text is built, so no state is kept between calls.
 */
#include "ExportFormats.h"
#include "i18n/Tr.h"

#include <QCoreApplication>
#include <QStringList>

namespace gx5 {

namespace {

// The QT_TRANSLATE_NOOP marks must spell this same context, since they only tag literals for
// extraction and translate nothing.
constexpr const char* kContext = "gx5::TExportFiles";

// Row order is the order of suffixes in filters and messages. A format with two suffixes takes two
// rows, and rows of one kind should share their title.
constexpr TExportFormatRow kFormats[] = {
    {.format = TExportFormat::Gif,
     .kind = TExportKind::Animation,
     .suffix = ".gif",
     .files = QT_TRANSLATE_NOOP("gx5::TExportFiles", "Animations")},
    {.format = TExportFormat::WebP,
     .kind = TExportKind::Animation,
     .suffix = ".webp",
     .files = QT_TRANSLATE_NOOP("gx5::TExportFiles", "Animations")},
    {.format = TExportFormat::Pdf,
     .kind = TExportKind::Sheet,
     .suffix = ".pdf",
     .files = QT_TRANSLATE_NOOP("gx5::TExportFiles", "PDF documents")},
    {.format = TExportFormat::Html,
     .kind = TExportKind::Page,
     .suffix = ".html",
     .files = QT_TRANSLATE_NOOP("gx5::TExportFiles", "Web pages")},
    {.format = TExportFormat::Html,
     .kind = TExportKind::Page,
     .suffix = ".htm",
     .files = QT_TRANSLATE_NOOP("gx5::TExportFiles", "Web pages")},
};

} // namespace

QStringList ExportSuffixes(TExportKind kind) {
    QStringList suffixes;
    for (const TExportFormatRow& row : kFormats) {
        if (row.kind == kind)
            suffixes << QLatin1String(row.suffix);
    }
    return suffixes;
}

std::span<const TExportFormatRow> ExportFormats() {
    return kFormats;
}

std::optional<TExportFormat> ExportFormatFor(const QString& path, TExportKind kind) {
    for (const TExportFormatRow& row : kFormats) {
        // The suffix includes its dot, so "a.GIF" matches but "gif" does not.
        if (row.kind == kind && path.endsWith(QLatin1String(row.suffix), Qt::CaseInsensitive))
            return row.format;
    }
    return std::nullopt;
}

QString ExportDialogFilter(TExportKind kind) {
    const char* title = "";
    for (const TExportFormatRow& row : kFormats) {
        // No break, so the kind's last row gives the title.
        if (row.kind == kind)
            title = row.files;
    }
    QStringList patterns;
    for (const QString& suffix : ExportSuffixes(kind))
        patterns << QLatin1Char('*') + suffix;
    return Tr(kContext, title) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

QString ExportSuffixMistake(TExportKind kind) {
    const QStringList suffixes = ExportSuffixes(kind);
    if (suffixes.size() == 1)
        return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "The name must end in %1"))
            .arg(suffixes.constFirst());
    // Needs at least one suffix, as constLast() requires a non-empty list. Two give ".html or
    // .htm"; with three, the first two would be joined by a comma.
    return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "The name must end in %1 or %2"))
        .arg(QStringList(suffixes.begin(), suffixes.end() - 1).join(QStringLiteral(", ")),
             suffixes.constLast());
}

} // namespace gx5
