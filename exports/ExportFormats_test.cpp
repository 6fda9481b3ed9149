#include "ExportFormats.h"

#include <QtTest>

namespace gx5 {

class TExportFormatsTest : public QObject {
    Q_OBJECT

private slots:
    void exportFormatsByName() {
        QCOMPARE(ExportDialogFilter(TExportKind::Animation),
                 QStringLiteral("Animations (*.gif *.webp)"));
        QCOMPARE(ExportDialogFilter(TExportKind::Sheet), QStringLiteral("PDF documents (*.pdf)"));
        QCOMPARE(ExportFormatFor(QStringLiteral("a.GIF"), TExportKind::Animation),
                 std::optional(TExportFormat::Gif));
        QCOMPARE(ExportFormatFor(QStringLiteral("a.webp"), TExportKind::Animation),
                 std::optional(TExportFormat::WebP));
        QCOMPARE(ExportFormatFor(QStringLiteral("a.pdf"), TExportKind::Animation), std::nullopt);
        QCOMPARE(ExportFormatFor(QStringLiteral("a.pdf"), TExportKind::Sheet),
                 std::optional(TExportFormat::Pdf));
        QCOMPARE(ExportFormatFor(QStringLiteral("gif"), TExportKind::Animation), std::nullopt);
        QCOMPARE(ExportSuffixMistake(TExportKind::Animation),
                 QStringLiteral("The name must end in .gif or .webp"));
        QCOMPARE(ExportSuffixMistake(TExportKind::Sheet),
                 QStringLiteral("The name must end in .pdf"));
    }

    // Printing draws the page the exported sheet shows: printed at a printer's resolution into
    // a PDF through the printer, its text and the size of its letters match the export's.
};

} // namespace gx5

QTEST_MAIN(gx5::TExportFormatsTest)
#include "ExportFormats_test.moc"
