// Pictures of what a user sees, for comparing two builds pixel by pixel: the window, each
// menu opened, the Set Overview, the About box and a pattern sheet page. Run on the offscreen
// platform, so the pictures do not depend on a window manager.
// Usage: QT_QPA_PLATFORM=offscreen gx5_screenshots FOLDER [SET_FILE [RULE]]
// (a Set loaded as at start-up, and the overview's rule, for the README's pictures)
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

#include "exports/PatternSheet.h"
#include "model/SequenceSet.h"
#include "ui/application/Application.h"
#include "ui/overview/SetOverview.h"
#include "ui/Unit1.h"

namespace {

void Save(const QPixmap& picture, const QDir& folder, const QString& name) {
    picture.save(folder.filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(folder.path());

    gx5::TForm1 form;
    form.show();
    if (argc > 2)
        form.OpenSetFileAtStartUp(QByteArray(argv[2]));
    Save(form.grab(), folder, QStringLiteral("window"));
    for (QMenu* menu : form.findChildren<QMenu*>()) {
        if (menu->objectName().isEmpty() || menu->objectName() == QLatin1String("RecentMenu"))
            continue;
        emit menu->aboutToShow();
        menu->popup(QPoint(0, 0));
        Save(menu->grab(), folder, QStringLiteral("menu-") + menu->objectName());
        menu->hide();
    }
    form.findChild<QAction*>(QStringLiteral("HoldAction"))->trigger();
    form.findChild<QAction*>(QStringLiteral("SetOverviewAction"))->trigger();
    if (auto* overview = form.Overview()) {
        if (argc > 3)
            overview->ChooseRule(QString::fromLocal8Bit(argv[3]));
        Save(overview->grab(), folder, QStringLiteral("overview"));
    }

    QTimer::singleShot(0, &form, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Save(box->grab(), folder, QStringLiteral("about"));
            box->accept();
        }
    });
    form.findChild<QAction*>(QStringLiteral("AboutAction"))->trigger();

    gx5::TSheet sheet{QStringLiteral("Default.txt"), QDate(2026, 1, 2), gx5::TSequenceSet(),
                      [](std::string_view text) { return QString::fromLatin1(text); }};
    QImage page(595, 842, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    gx5::PaintSheet(painter, QRectF(0, 0, 595, 842), sheet);
    painter.end();
    page.save(folder.filePath(QStringLiteral("sheet.png")));
    return 0;
}
