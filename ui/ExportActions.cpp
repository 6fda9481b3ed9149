#include "ExportActions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "ClientArea.h"
#include "CodePage.h"
#include "setfile/SetFileActions.h"

namespace gx5 {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("gx5::TExportActions", text);
}

} // namespace

TSheet SheetOf(const TSequenceSet& set, const QString& fileName) {
    return {fileName, QDate::currentDate(), set,
            [](std::string_view text) { return DecodeSlotText(text); }};
}

QByteArray AnimationFor(const QString& path, TFlashPattern flash1, TFlashPattern flash2,
                        int speedDivisor) {
    if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        return EncodeGif(StrobeLampLayout(), flash1, flash2, speedDivisor);
    if (path.endsWith(QLatin1String(".webp"), Qt::CaseInsensitive))
        return EncodeWebP(StrobeLampLayout(), flash1, flash2, speedDivisor);
    throw TExportError(
        Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "The name must end in .gif or .webp"))
            .toStdString());
}

void ExportAnimation(TSetFileActions& files, TFlashPattern flash1, TFlashPattern flash2,
                     int speedDivisor) {
    files.ExportTo(Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "Export Animation")),
                   Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "Animations (*.gif *.webp)")),
                   QStringLiteral("Sequence.gif"), [&](const QString& path) {
                       return AnimationFor(path, flash1, flash2, speedDivisor);
                   });
}

void ExportSheet(TSetFileActions& files, const TSheet& sheet) {
    const QString proposed =
        sheet.fileName.isEmpty()
            ? QStringLiteral("Set.pdf")
            : QFileInfo(sheet.fileName).completeBaseName() + QStringLiteral(".pdf");
    files.ExportTo(Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "Export Pattern Sheet")),
                   Tr(QT_TRANSLATE_NOOP("gx5::TExportActions", "PDF documents (*.pdf)")), proposed,
                   [&](const QString&) { return WritePdfSheet(sheet, QLocale()); });
}

void PrintSheet(QWidget* parent, const TSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(SheetPageSize(QLocale()));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&sheet](QPrinter* target) {
            QPainter painter(target);
            // The sheet is laid out in points, from the paper's corner.
            const qreal scale = target->resolution() / 72.0;
            painter.scale(scale, scale);
            PaintSheet(painter, QRectF(QPointF(), target->pageLayout().fullRectPoints().size()),
                       sheet);
        });
    preview.exec();
}

} // namespace gx5
