// The editing tools of the window: menus and their keys, row tools, the clipboard, and undo.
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

class TEditingTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { StartAfresh(m_dialogs); }

    void menusHaveMnemonicsAndStandardKeys_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keys");
        auto row = [](const char* name, const char* text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text)
                                << DocumentedKeysOf(QString::fromLatin1(name));
        };
        row("LoadSetAction", "&Load Set…");
        row("SaveSetAction", "&Save");
        row("SaveAsAction", "Save &As…");
        row("QuitAction", "&Quit");
        row("UndoAction", "&Undo");
        row("RedoAction", "&Redo");
        row("CopyAction", "&Copy");
        row("PasteAction", "&Paste");
        row("ApplyAction", "&Apply");
        row("SwapRowsAction", "S&wap Flash 1 and Flash 2");
    }

    void menusHaveMnemonicsAndStandardKeys() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QStringList, keys);
        TForm1 form(&m_dialogs);
        QStringList titles;
        for (QAction* menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.mid(0, 3), (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                                QStringLiteral("&Steps")}));
        QAction* found = form.findChild<QAction*>(action);
        QVERIFY2(found, qPrintable(action));
        QVERIFY(found->text().startsWith(text));
        QStringList shortcuts;
        for (const QKeySequence& key : found->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
        // The menu shows the documented key; the others documented work too.
        QCOMPARE(shortcuts.value(0), keys.value(0));
        for (const QString& key : keys)
            QVERIFY2(shortcuts.contains(key), qPrintable(key));
        // Both row menus carry the same tools.
        for (const char* row : {"Flash1Menu", "Flash2Menu"}) {
            auto* menu = form.findChild<QMenu*>(QString::fromLatin1(row));
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 7); // four tools, a separator, copy, paste
        }
    }

    // Ctrl+O and Ctrl+S run the buttons' handlers; Ctrl+Q closes the window.
    void fileKeysLoadSaveAndQuit() {
        QTemporaryDir folder;
        const QString loaded = WriteFile(folder, "in.txt", "$8000\r\nOO\r\n");
        const QString saved = folder.filePath(QStringLiteral("out.txt"));
        m_dialogs.answers = {loaded, saved};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);

        QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(c.FieldText(0), QStringLiteral("$8000"));
        QCOMPARE(form->Document().ProposedFileName(), loaded);
        // Ctrl+S writes the loaded file back with no dialog; Ctrl+Shift+S asks.
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        const QByteArray whole =
            QByteArray("$8000\r\nOO\r\n") + QByteArray(14, '\n').replace("\n", "\r\n");
        QFile in(loaded);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), whole);
        QCOMPARE(m_dialogs.answers, QStringList{saved});
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), whole);
        // The rows of the Set before the load are still not applied: Quit asks first.
        TModalWatch<QMessageBox> watch(
            [](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QTest::keyClick(form.get(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(watch.Seen());
        QVERIFY(!form->isVisible());
    }

    void rowToolsFromTheContextMenuActOnTheirRow_data() {
        QTest::addColumn<int>("boxNumber"); // 0: the row's label
        QTest::addColumn<int>("actionIndex");
        QTest::addColumn<QString>("flash1");
        QTest::addColumn<QString>("flash2");
        auto row = [](const char* name, int box, int action, const char* flash1,
                      const char* flash2) {
            QTest::newRow(name) << box << action << QString::fromLatin1(flash1)
                                << QString::fromLatin1(flash2);
        };
        // Sequence 2 is "O-O-------------" / "----O-----O-----".
        row("box 3, rotate left", 3, 0, "-O-------------O", "----O-----O-----");
        row("box 20, rotate right", 20, 1, "O-O-------------", "-----O-----O----");
        row("Flash 1 label, invert", -1, 2, "-O-OOOOOOOOOOOOO", "----O-----O-----");
        row("Flash 2 label, clear", -2, 3, "O-O-------------", "----------------");
    }

    void rowToolsFromTheContextMenuActOnTheirRow() {
        QFETCH(int, boxNumber);
        QFETCH(int, actionIndex);
        QFETCH(QString, flash1);
        QFETCH(QString, flash2);
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        c.ClickItem(2);
        const TSequenceSet setBefore = form->Editor().Set();
        QWidget* target = boxNumber > 0
                              ? static_cast<QWidget*>(c.StepBox(boxNumber))
                              : form->findChild<QLabel*>(QStringLiteral("Label%1").arg(-boxNumber));
        QVERIFY(target);

        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(3, 3),
                                     target->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(target, &rightClick);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        const bool flash2Row = boxNumber > 16 || boxNumber == -2;
        QCOMPARE(menu->objectName(),
                 flash2Row ? QStringLiteral("Flash2Menu") : QStringLiteral("Flash1Menu"));
        QAction* action = menu->actions().at(actionIndex);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());

        QTRY_COMPARE(RowOf(*form, TChannel::Flash1), flash1);
        QCOMPARE(RowOf(*form, TChannel::Flash2), flash2);
        QVERIFY(PlayerShowsRows(*form));
        QCOMPARE(form->Editor().Set(), setBefore); // only "Apply" stores
        for (int number = 1; number <= 32; ++number) {
            const QString& row = number <= 16 ? flash1 : flash2;
            QCOMPARE(c.StepBox(number)->isChecked(), row[(number - 1) % 16] == u'O');
        }
    }

    void ctrlArrowsRotateTheFocusedBoxsRow() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        c.StepBox(20)->setFocus();
        QTest::keyClick(c.StepBox(20), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(RowOf(*form, TChannel::Flash2), QStringLiteral("---O------------"));
        QCOMPARE(RowOf(*form, TChannel::Flash1), QStringLiteral("O---------------"));
        c.StepBox(1)->setFocus();
        QTest::keyClick(c.StepBox(1), Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(RowOf(*form, TChannel::Flash1), QStringLiteral("---------------O"));
        QVERIFY(c.StepBox(16)->isChecked());
        QCOMPARE(QApplication::focusWidget(), c.StepBox(1));
        QVERIFY(PlayerShowsRows(*form));
    }

    // The step boxes are a grid for the keyboard; Space still toggles, and nothing moves past
    // the ends of a row.
    void arrowKeysMoveAroundTheGridOfSteps_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::newRow("right along row 1") << 5 << int(Qt::Key_Right) << 6;
        QTest::newRow("left along row 2") << 20 << int(Qt::Key_Left) << 19;
        QTest::newRow("right stops at the row's end") << 16 << int(Qt::Key_Right) << 16;
        QTest::newRow("left stops at the row's start") << 17 << int(Qt::Key_Left) << 17;
        QTest::newRow("down to Flash 2") << 5 << int(Qt::Key_Down) << 21;
        QTest::newRow("up to Flash 1") << 21 << int(Qt::Key_Up) << 5;
        QTest::newRow("up from Flash 1 to Flash 2") << 16 << int(Qt::Key_Up) << 32;
        QTest::newRow("down from Flash 2 to Flash 1") << 32 << int(Qt::Key_Down) << 16;
    }

    void arrowKeysMoveAroundTheGridOfSteps() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        c.StepBox(from)->setFocus();
        QTest::keyClick(c.StepBox(from), Qt::Key(key));
        QCOMPARE(QApplication::focusWidget(), c.StepBox(to));
        QCOMPARE(RowOf(*form, TChannel::Flash1), QStringLiteral("O---------------"));
        QCOMPARE(RowOf(*form, TChannel::Flash2), QStringLiteral("--O-------------"));
        QTest::keyClick(c.StepBox(to), Qt::Key_Space);
        QCOMPARE(c.StepBox(to)->isChecked(), to != 1 && to != 19);
    }

    // The focused step box and button wear a lime frame, plainly visible on black; every box
    // shows its indicator whole, the bottom edge included.
    void focusIsALimeFrameAndIndicatorsShowWhole() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        const QColor lime(0, 255, 0);
        const auto hasLime = [&](QWidget* widget) {
            const QImage image = widget->grab().toImage();
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y) == lime)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(!hasLime(c.StepBox(5)));
        c.StepBox(5)->setFocus();
        QVERIFY(hasLime(c.StepBox(5)));
        auto* apply = form->findChild<QPushButton*>(QStringLiteral("ApplyBtn"));
        QVERIFY(!hasLime(apply));
        apply->setFocus();
        QVERIFY(hasLime(apply));

        // The indicator's outline runs along the box's last pixel row, not below it.
        const QImage box = c.StepBox(6)->grab().toImage();
        const int bottom = box.height() - 1;
        int lit = 0;
        for (int x = 0; x < box.width(); ++x)
            lit += qGray(box.pixel(x, bottom)) > 60 ? 1 : 0;
        QVERIFY2(lit >= 8, qPrintable(QString::number(lit)));
    }

    void swapExchangesTheRows() {
        TForm1 form(&m_dialogs);
        Trigger(form, TCommand::SwapRows);
        QCOMPARE(RowOf(form, TChannel::Flash1), QStringLiteral("--O-------------"));
        QCOMPARE(RowOf(form, TChannel::Flash2), QStringLiteral("O---------------"));
        QVERIFY(PlayerShowsRows(form));
    }

    void applyShowsWhenStepsAreNotApplied() {
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "set.txt", "$FFFF\r\n")};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        auto marked = [&] {
            const bool isDefault = c.apply->isDefault();
            const bool described =
                c.apply->accessibleDescription().endsWith(QStringLiteral(". Steps not applied"));
            if (isDefault != described)
                qWarning("emphasis and description disagree");
            return isDefault && described;
        };
        QVERIFY(!marked());
        QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QVERIFY(marked());
        QTest::mouseClick(c.StepBox(2), Qt::LeftButton); // back to what the texts give
        QVERIFY(!marked());
        QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QVERIFY(!marked());
        QTest::mouseClick(c.StepBox(3), Qt::LeftButton);
        c.ClickItem(1);
        QVERIFY(!marked());
        c.ClickItem(0);
        // A load that changes the selected sequence's texts: Apply would now overwrite them.
        QTest::mouseClick(c.load, Qt::LeftButton);
        QVERIFY(marked());
        // Texts, positions and tooltip stay as they were.
        QCOMPARE(c.apply->text(), QStringLiteral("Apply"));
        QCOMPARE(c.apply->geometry(), QRect(308, 326, 93, 29));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TEditingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Editing_test.moc"
