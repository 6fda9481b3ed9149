// The program as a desktop citizen: command line, About box, icon, dialog folder, looks.
#include "Unit1.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QMenu>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QToolTip>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "application/Application.h"
#include "cli/Commands.h"
#include "painting/RawPicture.h"
#include "exports/OutputNames.h"
#include "painting/UnitLamps.h"
#include "overview/SetOverview.h"
#include "painting/ShownFigures.h"
#include "model/SequenceFigures.h"
#include "platform/TerminationSignals.h"
#include "i18n/Translations.h"
#include "TestSupport.h"

namespace gx5 {

class TDesktopTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    void windowHasTheProgramIconAtEverySize() {
        TForm1 form(&m_dialogs);
        const QIcon icon = form.windowIcon();
        QVERIFY(!icon.isNull());
        // The window offers the sizes window managers draw; larger ones come from the larger
        // renderings, not from scaling a small one up.
        QList<QSize> offered;
        for (int size : {16, 22, 24, 32, 48, 64})
            offered.append(QSize(size, size));
        QCOMPARE(icon.availableSizes(), offered);
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
            const QImage image = icon.pixmap(size, size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            QCOMPARE(image,
                     QImage(QStringLiteral(GX5_ASSETS_DIR "/icons/gx5sim-%1.png").arg(size))
                         .convertToFormat(image.format()));
        }
        // The lamp drawing: a lit red dome near the middle, on a dark ground.
        const QImage image = icon.pixmap(64, 64).toImage();
        QVERIFY(QColor(image.pixel(26, 27)).red() > 150);
        QVERIFY(QColor(image.pixel(4, 60)).lightness() < 60);
        QCOMPARE(QApplication::windowIcon().availableSizes(), offered);
        // A picture that is not there, or not whole, is no picture rather than garbage.
        QVERIFY(ReadRawPicture(QStringLiteral(":/icons/gx5sim-16.png")).isNull());
        QVERIFY(!ReadRawPicture(QStringLiteral(":/icons/gx5sim-16.raw")).isNull());
    }

    void fittedWindowPosition_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QSize window(608, 455);
        QTest::newRow("fits") << window << QRect(0, 0, 1280, 1024) << QPoint(436, 133);
        QTest::newRow("exactly fits") << window << QRect(0, 0, 1044, 588) << QPoint(436, 133);
        QTest::newRow("too narrow") << window << QRect(0, 0, 1000, 600) << QPoint(392, 133);
        QTest::newRow("too low") << window << QRect(0, 0, 1280, 500) << QPoint(436, 45);
        QTest::newRow("panel on the left")
            << window << QRect(500, 0, 1000, 800) << QPoint(500, 133);
        QTest::newRow("larger than the area") << window << QRect(0, 20, 400, 300) << QPoint(0, 20);
    }

    void fittedWindowPosition() {
        QFETCH(QSize, size);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(FittedWindowPosition(QPoint(436, 133), size, available), expected);
    }

    // Run with a 2000-pixel-wide screen at twice the scale (1000 x 600 logical pixels).
    void windowMovesJustEnoughToFitTheScreen() {
        TForm1 form(&m_dialogs);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        if (available.width() >= 436 + form.width())
            QSKIP("the screen is wide enough for the window's own corner");
        QCOMPARE(form.pos(), QPoint(available.right() + 1 - form.width(), 133));
        QCOMPARE(form.size(), QSize(608, 434 + form.menuBar()->height()));
    }

    void aboutBoxNamesProgramVersionLicenceAndPurpose() {
        TForm1 form(&m_dialogs);
        QStringList titles;
        for (QAction* menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.last(), QStringLiteral("&Help"));
        QString title, text;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        form.findChild<QAction*>(QStringLiteral("AboutAction"))->trigger();
        QVERIFY(watch.Seen());
        QCOMPARE(title, QStringLiteral("About GX-5 Simulator"));
        QVERIFY(text.contains(QStringLiteral("GX-5 Simulator ") +
                              QCoreApplication::applicationVersion()));
        QVERIFY(!QCoreApplication::applicationVersion().isEmpty());
        QVERIFY(text.contains(QStringLiteral("MIT License")));
        QVERIFY(text.contains(QStringLiteral("flash sequences")));
        QVERIFY(form.findChild<QAction*>(QStringLiteral("AboutQtAction")));
    }

    void terminationSignalsAreAnsweredInTheEventLoop_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }

    // A signal that comes in the middle of work (a save) is answered only once that work is
    // done and the event loop runs again, never inside the signal handler.
    void terminationSignalsAreAnsweredInTheEventLoop() {
        QFETCH(int, signal);
        int answered = 0;
        const TTerminationSignals termination([&](int number) { answered = number; });
        ::raise(signal);
        QCOMPARE(answered, 0);
        QTRY_COMPARE(answered, signal);
    }

    // A program folder the user cannot write (as /usr/bin) sends Sets to the documents folder.
    void setsGoWhereTheUserCanWrite() {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(false);
        const QString writable = home.path();
        QCOMPARE(SetFolderFor(writable), writable);
        const QString documents = SetFolderFor(QStringLiteral("/nonexistent-gx5/bin"));
        qputenv("HOME", oldHome);
        QCOMPARE(documents, home.filePath(QStringLiteral("Documents")));
        QVERIFY(QFileInfo(documents).isDir());
    }

    // Lit means chosen: dark indicators on black, lime when ticked or selected.
    void indicatorsReadNaturallyOnBlack() {
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Lime pixels in a control's picture: the tick, or the chosen item's dot.
        auto limePixels = [](QWidget* w) {
            const QImage image = w->grab().toImage();
            int count = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor colour(image.pixel(x, y));
                    count += colour.green() > 150 && colour.red() < 120 && colour.blue() < 120;
                }
            }
            return count;
        };
        QVERIFY(limePixels(c.StepBox(1)) > 4); // ticked at start-up
        QCOMPARE(limePixels(c.StepBox(2)), 0);
        QVERIFY(limePixels(c.items[0]) > 4); // chosen
        QCOMPARE(limePixels(c.items[1]), 0);
        // A clear indicator is dark, not a white disc or box.
        const QImage clear = c.StepBox(2)->grab().toImage();
        const QPoint middle = QPoint(6, c.StepBox(2)->height() / 2) * clear.devicePixelRatio();
        QVERIFY2(QColor(clear.pixel(middle)).lightness() < 80,
                 qPrintable(QColor(clear.pixel(middle)).name()));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TDesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Desktop_test.moc"
