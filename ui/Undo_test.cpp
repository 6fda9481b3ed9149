// Undo and redo in the window: every kind of change, merged selections, the bounds.
#include "Unit1.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QAbstractButton>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include <random>

#include "application/Application.h"
#include "clipboard/ClipboardText.h"
#include "EditingSupport.h"
#include "TestSupport.h"

namespace gx5 {

class TUndoTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { StartAfresh(m_dialogs); }

    // The window's history keeps the last 300 steps: the 301st pushes out the oldest.
    void historyKeepsTheLast300Steps() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        for (int click = 0; click < 305; ++click)
            QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QCOMPARE(form->History().Count(), std::size_t(300));
    }

    // Every kind of change is one step: undo brings back the state before it and shows it,
    // redo the state after it, and the Edit menu names it.
    void undoAndRedoEveryKindOfChange_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        for (int kind = 0; kind < int(std::size(kEveryKindOfChange)); ++kind) {
            const char* name = kEveryKindOfChange[kind].name;
            QTest::newRow(name) << kind << QString::fromLatin1(name);
        }
    }

    void undoAndRedoEveryKindOfChange() {
        QFETCH(int, kind);
        QFETCH(QString, name);
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "set.txt", "$FFFF\r\nx\r\n")};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QVERIFY(!form->History().CanUndo());
        // Unapplied rows first, so that the selection and Apply steps have something to lose.
        UseRowTool(*form, TChannel::Flash1, TRowTool::RotateRight);
        const TEditorState before = form->Editor().State();
        const TShown shownBefore = Shown(c);
        QGuiApplication::clipboard()->setText(QStringLiteral("$0F0F\nOO"));

        kEveryKindOfChange[kind].make(*form, c);
        const TEditorState after = form->Editor().State();
        const TShown shownAfter = Shown(c);
        QVERIFY(!(after == before));
        QCOMPARE(ActionNamed(*form, "UndoAction")->text(), QStringLiteral("&Undo ") + name);
        const QString fileAfter = form->Document().ProposedFileName();

        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(form->Editor().State() == before);
        QVERIFY(Shown(c) == shownBefore);
        QVERIFY(PlayerShowsRows(*form));
        QCOMPARE(form->Document().ProposedFileName(), fileAfter); // undo never touches files
        QCOMPARE(ActionNamed(*form, "RedoAction")->text(), QStringLiteral("&Redo ") + name);

        QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(form->Editor().State() == after);
        QVERIFY(Shown(c) == shownAfter);
        QVERIFY(PlayerShowsRows(*form));
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(form->Editor().State() == after);
    }

    // Choosing one sequence after another is one step, and undoing it brings back the rows
    // that the choice threw away, not the Set's version of them.
    void selectionChangesMergeAndUndoKeepsUnappliedRows() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QTest::mouseClick(c.StepBox(8), Qt::LeftButton);
        const TEditorState edited = form->Editor().State();
        for (int item : {1, 4, 6})
            c.ClickItem(item);
        QCOMPARE(form->History().Count(), 2);

        form->findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();

        QVERIFY(form->Editor().State() == edited);
        QVERIFY(c.items[0]->isChecked());
        QVERIFY(c.StepBox(8)->isChecked());
        // From the start, going somewhere and back again leaves no step at all.
        form->findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();
        c.ClickItem(3);
        c.ClickItem(0);
        QCOMPARE(form->History().Count(), 0);
    }

    // A few hundred mixed edits from a fixed seed, then undo of everything back to the start
    // and redo of everything forward, comparing the whole state at every step.
    void randomEditsUndoAndRedoExactly() {
        QTemporaryDir folder;
        const QString setA = WriteFile(folder, "a.txt", "$8001\r\nOO\r\n$bad!\r\n-O-O\r\n");
        const QString setB = WriteFile(folder, "b.txt", "OOOOOOOO\r\n\x8C\x8C\r\n");
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        std::mt19937 random(20261215);
        auto pick = [&](int count) { return static_cast<int>(random() % count); };
        const QStringList clips = {QStringLiteral("$00FF\nO-O"), QStringLiteral("OOO"),
                                   QStringLiteral("$XYZ"), QStringLiteral("Ś\n$1")};

        std::vector<TEditorState> states{form->Editor().State()};
        std::vector<TShown> shown{Shown(c)};
        const TChannel channels[] = {TChannel::Flash1, TChannel::Flash2};
        for (int edit = 0; edit < 250; ++edit) {
            switch (pick(9)) {
            case 0:
                QTest::mouseClick(c.StepBox(1 + pick(32)), Qt::LeftButton);
                break;
            case 1:
                UseRowTool(*form, channels[pick(2)], TRowTool(pick(4)));
                break;
            case 2:
                Trigger(*form, TCommand::SwapRows);
                break;
            case 3:
                QGuiApplication::clipboard()->setText(clips[pick(clips.size())]);
                UseRow(*form, channels[pick(2)], "Paste");
                break;
            case 4:
                QGuiApplication::clipboard()->setText(clips[pick(clips.size())]);
                PasteSequence(*form);
                break;
            case 5:
                QTest::mouseClick(c.apply, Qt::LeftButton);
                break;
            case 6:
                m_dialogs.answers = {pick(2) ? setA : setB};
                QTest::mouseClick(c.load, Qt::LeftButton);
                break;
            default:
                c.ClickItem(pick(8));
                break;
            }
            const auto index = static_cast<std::size_t>(form->History().Index());
            states.resize(index + 1);
            shown.resize(index + 1);
            states[index] = form->Editor().State();
            shown[index] = Shown(c);
        }
        const int steps = form->History().Index();
        QVERIFY2(steps > 100, qPrintable(QString::number(steps)));

        while (form->History().CanUndo()) {
            form->findChild<QAction*>(QStringLiteral("UndoAction"))->trigger();
            const auto index = static_cast<std::size_t>(form->History().Index());
            QVERIFY2(form->Editor().State() == states[index], qPrintable(QString::number(index)));
            QVERIFY(Shown(c) == shown[index]);
            QVERIFY(PlayerShowsRows(*form));
        }
        QCOMPARE(form->History().Index(), 0);
        while (form->History().CanRedo()) {
            form->findChild<QAction*>(QStringLiteral("RedoAction"))->trigger();
            const auto index = static_cast<std::size_t>(form->History().Index());
            QVERIFY2(form->Editor().State() == states[index], qPrintable(QString::number(index)));
            QVERIFY(Shown(c) == shown[index]);
        }
        QCOMPARE(form->History().Index(), steps);
    }

    void historyIsBounded() {
        TForm1 form(&m_dialogs);
        for (int i = 0; i < 1000; ++i)
            UseRowTool(form, TChannel::Flash1, TRowTool::RotateLeft);
        QVERIFY(form.History().Count() <= 300);
        QVERIFY(form.History().Count() >= 200);
    }

    // Loads of large Sets: the history keeps no more than 256 MiB of their texts, dropping the
    // oldest loads, and the last load can still be undone.
    void historyIsBoundedByTheTextsItHolds() {
        QTemporaryDir folder;
        constexpr qsizetype kLineBytes = qsizetype(6) << 20;
        QStringList paths;
        for (char step : {'O', '-'}) {
            paths.append(folder.filePath(QStringLiteral("large-%1.txt").arg(QLatin1Char(step))));
            QFile file(paths.back());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(kLineBytes, step) + "\r\n");
            for (int line = 1; line < 16; ++line)
                file.write("O\r\n");
        }

        TForm1 form(&m_dialogs);
        for (int load = 0; load < 60; ++load)
            form.OpenSetFile(
                QFile::encodeName(paths[load % 2])); // each load holds texts of its own
        QVERIFY(form.History().HeldBytes() <= (std::size_t(256) << 20) + kLineBytes);
        QVERIFY2(form.History().Count() < 60 && form.History().Count() >= 40,
                 qPrintable(QString::number(form.History().Count())));
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("UndoAction"))->text(),
                 QStringLiteral("&Undo Load Set"));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TUndoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Undo_test.moc"
