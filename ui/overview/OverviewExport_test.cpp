// The Set Overview as an animation: from the window, its context menu and a set file.
// Set and the player, choosing sequences, and drawn as the Set says (read back from pixels).
#include "SetOverview.h"

#include <QAction>
#include <QAccessible>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QImageReader>
#include <QPushButton>
#include <QScopeGuard>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QtTest>

#include <memory>

#include "document/ExportFiles.h"
#include "TestSupport.h"
#include "Unit1.h"

namespace gx5 {

class TOverviewExportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // The overview exported as one animation, also while it is closed: all eight sequences
    // playing in step, every row's mark and lamps on the frame's step, five cycles in exactly
    // 4.96 s, no row highlighted; the Set and its selection as they were.
    void exportedOverviewPlaysAllEightInStep() {
        QTemporaryDir folder;
        QByteArray lines; // sequence n: Flash 1 lit on step n + 1, Flash 2 on step 16 - n
        for (int n = 0; n < kSequenceCount; ++n) {
            lines += QByteArray(n, '-') + 'O' + QByteArray(15 - n, '-') + "\r\n";
            lines += QByteArray(15 - n, '-') + 'O' + QByteArray(n, '-') + "\r\n";
        }
        const QString out = folder.filePath(QStringLiteral("overview.gif"));
        m_dialogs.answers = {WriteFile(folder, "steps.txt", lines), out};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        Trigger(*form, TCommand::LoadSet);
        c.ClickItem(2);
        const TEditorState before = form->Editor().State();
        Trigger(*form, TCommand::ExportOverview);
        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(m_dialogs.requests.last().title, QStringLiteral("Export Animation"));
        QVERIFY(!OverviewShown(*form));
        QVERIFY(form->Editor().State() == before);

        QImageReader reader(out);
        QCOMPARE(reader.imageCount(), 80);
        int totalMs = 0;
        for (int frame = 0; frame < 80; ++frame) {
            const QImage image = reader.read();
            QVERIFY(!image.isNull());
            totalMs += reader.nextImageDelay();
            const int step = frame % 16 + 1;
            const auto lime = [&](const QRect& box) {
                const QColor colour = image.pixelColor(box.center());
                return colour.green() > 200 && colour.red() < 100;
            };
            const auto lit = [&](int sequence, int lamp) {
                return image.pixelColor(TSetOverview::LampRect(sequence, lamp).center())
                           .lightness() > 128;
            };
            for (int n = 0; n < kSequenceCount; ++n) {
                for (int marked = 1; marked <= kStepCount; ++marked)
                    QCOMPARE(lime(TSetOverview::MarkRect(n, marked)), marked == step);
                QCOMPARE(lit(n, 0), step == n + 1);
                QCOMPARE(lit(n, 2), step == n + 1);
                QCOMPARE(lit(n, 1), step == 16 - n);
            }
            QCOMPARE(image.pixelColor(1, TSetOverview::RowRect(2).center().y()), QColor(Qt::black));
        }
        QCOMPARE(totalMs, 4960);
        QVERIFY(QFileInfo(out).size() <= 300 * 1024);
    }

    // The command line's overview of a set file: the Set as saved, sequence 0 too, with the
    // caption strip under it.
    void overviewAnimationOfASetFile() {
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, "OOOOOOOO--------");
        set.SetText(0, TChannel::Flash2, "--------OOOOOOOO");
        const std::vector<QImage> cycle = OverviewAnimationCycle(set, QStringLiteral("Set.txt"));
        QCOMPARE(cycle.size(), std::size_t(kStepCount));
        QCOMPARE(cycle.front().height(), TSetOverview::RowRect(7).bottom() + 1 + 6 + 20);
        for (int step = 1; step <= kStepCount; ++step) {
            const auto lit = [&](TChannel channel) {
                return cycle.front().pixelColor(
                           TSetOverview::CellRect(0, channel, step).center()) ==
                       TSetOverview::LitCellColour();
            };
            QCOMPARE(lit(TChannel::Flash1), step <= 8);
            QCOMPARE(lit(TChannel::Flash2), step > 8);
        }
    }

    // Exported after it was closed, the overview shows the rows as they are now, not as they
    // were when it was last open.
    void exportedOverviewIsTheSetAsItIsNow() {
        QTemporaryDir folder;
        const QString out = folder.filePath(QStringLiteral("now.gif"));
        m_dialogs.answers = {out};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        ShowOverview(*form);
        Trigger(*form, TCommand::SetOverview);
        QVERIFY(!OverviewShown(*form));
        c.ClickItem(3);
        QTest::mouseClick(c.StepBox(16), Qt::LeftButton);
        Trigger(*form, TCommand::ExportOverview);
        QCOMPARE(m_dialogs.errors, 0);
        const QImage first = QImageReader(out).read();
        QCOMPARE(first.pixelColor(TSetOverview::CellRect(3, TChannel::Flash1, 16).center()),
                 TSetOverview::LitCellColour());
    }

    // The window shows its header's controls and nothing under them; a picture of it has no
    // controls and writes what they hold in their place: the other file and the rule.
    void headerControlsAreWrittenOutOnlyInPictures() {
        QTemporaryDir settings;
        const QByteArray shared = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", shared); });
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "a-long-name-for-the-other-set.txt", "O\r\n")};
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        const auto ink = [](const QImage& image, int left, int right) {
            int light = 0;
            for (int y = 0; y < TSetOverview::RowRect(0).top(); ++y)
                for (int x = left; x <= right; ++x)
                    light += qGray(image.pixel(x, y)) > 60 ? 1 : 0;
            return light;
        };
        QCOMPARE(ink(overview->AnimationFrame(1), 442, 596), 0); // no rule, no comparison
        overview->ChooseRule(QStringLiteral("warning"));
        QVERIFY(ink(overview->AnimationFrame(1), 442, 596) > 20);
        Trigger(*form, TCommand::CompareWith);
        QVERIFY(overview->IsComparing());
        QVERIFY(ink(overview->AnimationFrame(1), 302, 440) > 20);
        // Between the End Comparison button and the rule chooser the window is black.
        QCOMPARE(ink(Grab(*overview), 432, 439), 0);
    }

    // The overview's context menu (a right click, or the Menu key) exports it and compares.
    void contextMenuExportsAndCompares() {
        auto form = NewShownForm(m_dialogs);
        ShowOverview(*form);
        TSetOverview* overview = form->Overview();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  overview->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(overview, &menuKey);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList names;
        for (const QAction* action : menu->actions())
            names << action->objectName();
        QCOMPARE(names, QStringList({QStringLiteral("ExportOverviewAction"),
                                     QStringLiteral("CompareWithAction")}));
        menu->close();
    }

private:
    static QImage Grab(QWidget& widget) {
        QCoreApplication::processEvents();
        const QImage image = widget.grab().toImage();
        // Read back at the layout's own size, whatever the screen's scale.
        return image.scaled(widget.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }

    TScriptedDialogs m_dialogs;
};

} // namespace gx5

QTEST_MAIN(gx5::TOverviewExportTest)
#include "OverviewExport_test.moc"
