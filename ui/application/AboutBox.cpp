/*
 * Shows a modal box whose translated text has the application version put in for %1, and returns
 * once the user has closed it.
 */
#include "AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

#include "i18n/Tr.h"

namespace gx5 {

void ShowAboutBox(QWidget* parent) {
    QMessageBox box(
        QMessageBox::NoIcon,
        Tr("gx5::TForm1", QT_TRANSLATE_NOOP("gx5::TForm1", "About GX-5 Simulator")),
        Tr("gx5::TForm1",
           QT_TRANSLATE_NOOP("gx5::TForm1", "<h3>GX-5 Simulator %1</h3>"
                                            "<p>Edit and play the flash sequences of the Glimmerix "
                                            "Light Unit (GX-5, GX-5X, GX-5XL).</p>"
                                            "<p>Released under the MIT License.</p>"))
            .arg(QCoreApplication::applicationVersion()),
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("AboutBox"));
    // The icon comes from the parent, so parent must not be null. 64 pixels is the largest size
    // ProgramIcon() offers.
    box.setIconPixmap(parent->windowIcon().pixmap(64, 64));
    box.exec();
}

} // namespace gx5
