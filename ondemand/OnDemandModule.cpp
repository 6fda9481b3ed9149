/*
 * Implements the module's side: a print preview of its own and a constant table that joins it with
 * the two encoders. The program reaches all of it through the one exported function.
 */
#include <QLocale>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "OnDemand.h"

namespace gx5 {

namespace {

void PrintSheet(QWidget* parent, const TSheet& sheet) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(SheetPageSize(QLocale()));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    // The preview asks for painting again whenever its pages are regenerated. Capturing the sheet
    // by reference holds because exec() returns only once the dialog is closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&sheet](QPrinter* target) {
                         QPainter painter(target);
                         // The sheet is laid out in points, from the paper's corner.
                         PaintSheetPage(painter, target->resolution(),
                                        target->pageLayout().fullRectPoints().size(), sheet);
                     });
    preview.exec();
}

const TOnDemandFunctions kFunctions{kOnDemandVersion, EncodeGif, EncodeWebP, PrintSheet};

} // namespace

} // namespace gx5

// C linkage keeps the symbol unmangled, so that it matches kOnDemandEntryName.
extern "C" Q_DECL_EXPORT const gx5::TOnDemandFunctions* gx5OnDemandFunctions() {
    return &gx5::kFunctions;
}
