// The Set Overview held against another Set.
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

class TOverviewCompareTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // File > Compare With… holds the Set against another set file in the overview: what plays
    // differently is marked, the other rows drawn; nothing of the Set or its history changes.
    void comparesWithAnotherSetFile() {
        QTemporaryDir folder;
        // Sequence 0 the same steps in other text, sequence 1 other steps, the rest alike.
        const QString mine = WriteFile(folder, "mine.txt", "O\r\n-O\r\nO-O-\r\n");
        const QString theirs =
            WriteFile(folder, "theirs.txt", "---------------O\r\n-O\r\nO--O\r\n");
        m_dialogs.answers = {mine, theirs};
        auto form = NewShownForm(m_dialogs);
        Trigger(*form, TCommand::LoadSet);
        const std::size_t historySteps = form->History().Count();
        const TEditorState before = form->Editor().State();
        QAction* compare = form->findChild<QAction*>(QStringLiteral("CompareWithAction"));
        QVERIFY(compare && compare->text().contains(QLatin1Char('&'))); // a key in File
        compare->trigger();

        TSetOverview* overview = form->Overview();
        QVERIFY(OverviewShown(*form) && overview->IsComparing());
        QVERIFY(overview->windowTitle().contains(QStringLiteral("theirs.txt")));
        QCOMPARE(m_dialogs.requests.last().title, QStringLiteral("Compare With Set File"));
        QVERIFY(!overview->PlaysDifferently(0));
        QVERIFY(overview->PlaysDifferently(1));
        for (int sequence = 2; sequence < kSequenceCount; ++sequence)
            QVERIFY(!overview->PlaysDifferently(sequence));
        QVERIFY(form->Editor().State() == before);
        QCOMPARE(form->History().Count(), historySteps);
        QVERIFY(!form->isWindowModified());
        QCOMPARE(form->Document().FilePath(), mine); // still the Set's own file

        // The other rows beside the own ("O-O-" and "O--O" are right-aligned): sequence 1's
        // Flash 1 step 13 lit in both (lime), 16 lit only there (amber), 15 only here (dark).
        const QImage image = Grab(*overview);
        const QPoint shift = TSetOverview::TextLineRect(0, 0).topLeft() -
                             QPoint(TSetOverview::CellRect(0, TChannel::Flash1, 1).left(),
                                    TSetOverview::TextLineRect(0, 0).top());
        const auto other = [&](int sequence, int step) {
            return image.pixelColor(TSetOverview::CellRect(sequence, TChannel::Flash1, step)
                                        .translated(shift)
                                        .center());
        };
        QCOMPARE(other(1, 13), TSetOverview::LitCellColour());
        QVERIFY(other(1, 16) != TSetOverview::LitCellColour() &&
                other(1, 16) != TSetOverview::DarkCellColour());
        QCOMPARE(other(1, 15), TSetOverview::DarkCellColour());
        QCOMPARE(other(1, 1), TSetOverview::DarkCellColour());

        // A screen reader hears it too.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview);
        const QString said =
            list->child(list->childCount() - kSequenceCount + 1)->text(QAccessible::Description);
        QVERIFY2(said.contains(QStringLiteral("plays differently in theirs.txt")) &&
                     said.contains(QStringLiteral("O--O")),
                 qPrintable(said));
        // Sequence 0 differs only in its text; sequence 2 not at all.
        const auto description = [&](int sequence) {
            return list->child(list->childCount() - kSequenceCount + sequence)
                ->text(QAccessible::Description);
        };
        QVERIFY2(description(0).contains(QStringLiteral("= same steps as theirs.txt, other text")),
                 qPrintable(description(0)));
        QVERIFY2(description(2).contains(QStringLiteral("= the same as in theirs.txt")),
                 qPrintable(description(2)));

        // Esc ends it; so does its button.
        overview->activateWindow();
        QTest::keyClick(overview, Qt::Key_Escape);
        QVERIFY(!overview->IsComparing());
        QCOMPARE(overview->windowTitle(), QStringLiteral("Set Overview"));
        m_dialogs.answers = {theirs};
        compare->trigger();
        QVERIFY(overview->IsComparing());
        QPushButton* end = overview->findChild<QPushButton*>(QStringLiteral("EndComparison"));
        QVERIFY(end && end->isVisible());
        QTest::mouseClick(end, Qt::LeftButton);
        QVERIFY(!overview->IsComparing() && !end->isVisible());

        // A file that cannot be read: one error, no comparison.
        m_dialogs.answers = {folder.filePath(QStringLiteral("missing.txt"))};
        compare->trigger();
        QCOMPARE(m_dialogs.errors, 1);
        QVERIFY(!overview->IsComparing());
        QVERIFY(form->Editor().State() == before);
    }

    // A file name with a direction mark cannot turn the comparison's words or an animation's
    // caption around: the mark shows as its code.
    void fileNamesShowAsTheyAre() {
        QTemporaryDir folder;
        const QString other = folder.filePath(QStringLiteral("txt.\u202Eevil.set"));
        QFile::copy(WriteFile(folder, "plain.txt", "O\r\n"), other);
        m_dialogs.answers = {other};
        auto form = NewShownForm(m_dialogs);
        Trigger(*form, TCommand::CompareWith);
        const QString title = form->Overview()->windowTitle();
        QVERIFY2(title.contains(QStringLiteral("txt.\\u202eevil.set")) &&
                     !title.contains(QChar(0x202E)),
                 qPrintable(title));
        QCOMPARE(AnimationCaptionOf(2, QStringLiteral("a\u202Eb.txt"), 1),
                 QStringLiteral("Sequence 2  ·  a\\u202eb.txt  ·  normal speed, 62 ms a step"));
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

QTEST_MAIN(gx5::TOverviewCompareTest)
#include "OverviewCompare_test.moc"
