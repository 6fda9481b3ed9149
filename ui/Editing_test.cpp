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

#include "Application.h"
#include "ClipboardText.h"
#include "TestSupport.h"

namespace gx5 {

namespace {

// What the window shows of the editor: the boxes, the fields and the selector, read back
// from the widgets so a test sees what the user sees.
struct TShown {
    std::array<bool, 32> boxes{};
    std::array<QString, 16> fields;
    int selection = -1;

    friend bool operator==(const TShown&, const TShown&) = default;
};

TShown Shown(const TControls& c) {
    TShown shown;
    for (int i = 0; i < 32; ++i)
        shown.boxes[i] = c.stepBoxes[i]->isChecked();
    for (int i = 0; i < 16; ++i)
        shown.fields[i] = c.fields[i]->text();
    for (int i = 0; i < 8; ++i) {
        if (c.items[i]->isChecked())
            shown.selection = i;
    }
    return shown;
}

QString RowOf(const TForm1& form, TChannel channel) {
    return QString::fromStdString(PatternToText(StepsToPattern(form.Editor().Row(channel))));
}

// Every kind of change the undo history records, each with the name the Edit menu gives it.
const struct {
    const char* name;
    void (*make)(TForm1&, const TControls&);
} kEveryKindOfChange[] = {
    {"Toggle Step",
     [](TForm1&, const TControls& c) { QTest::mouseClick(c.StepBox(9), Qt::LeftButton); }},
    {"Rotate Left Flash 1",
     [](TForm1& f, const TControls&) { UseRowTool(f, TChannel::Flash1, TRowTool::RotateLeft); }},
    {"Rotate Right Flash 2",
     [](TForm1& f, const TControls&) { UseRowTool(f, TChannel::Flash2, TRowTool::RotateRight); }},
    {"Invert Flash 1",
     [](TForm1& f, const TControls&) { UseRowTool(f, TChannel::Flash1, TRowTool::Invert); }},
    {"Clear Flash 2",
     [](TForm1& f, const TControls&) { UseRowTool(f, TChannel::Flash2, TRowTool::Clear); }},
    {"Swap Flash 1 and Flash 2",
     [](TForm1& f, const TControls&) { Trigger(f, TAction::SwapRows); }},
    {"Paste into Flash 2",
     [](TForm1& f, const TControls&) { UseRow(f, TChannel::Flash2, "Paste"); }},
    {"Paste Sequence", [](TForm1& f, const TControls&) { PasteSequence(f); }},
    {"Apply", [](TForm1&, const TControls& c) { QTest::mouseClick(c.apply, Qt::LeftButton); }},
    {"Load Set", [](TForm1&, const TControls& c) { QTest::mouseClick(c.load, Qt::LeftButton); }},
    {"Select Sequence", [](TForm1&, const TControls& c) { c.ClickItem(5); }},
};

QAction* ActionNamed(TForm1& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

class TEditingTest final : public QObject {
    Q_OBJECT

private:
    // Player and boxes agree with the editor's rows: the player was restarted on them.
    static bool PlayerShowsRows(const TForm1& form) {
        return form.Player().Register1() == StepsToPattern(form.Editor().Row(TChannel::Flash1)) &&
               form.Player().Register2() == StepsToPattern(form.Editor().Row(TChannel::Flash2));
    }

    TScriptedDialogs m_dialogs;

private slots:
    void init() {
        m_dialogs = TScriptedDialogs();
        QGuiApplication::clipboard()->clear();
    }

    void menusHaveMnemonicsAndStandardKeys_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QKeySequence>>("keys");
        auto row = [](const char* name, const char* text, QList<QKeySequence> keys) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << keys;
        };
        const auto ctrl = [](int key) { return QKeySequence(Qt::CTRL | key); };
        row("LoadSetAction", "&Load Set…", {ctrl(Qt::Key_O)});
        row("SaveSetAction", "&Save", {ctrl(Qt::Key_S)});
        row("SaveAsAction", "Save &As…", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
        row("QuitAction", "&Quit", {ctrl(Qt::Key_Q)});
        row("UndoAction", "&Undo", QKeySequence::keyBindings(QKeySequence::Undo));
        row("RedoAction", "&Redo",
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), ctrl(Qt::Key_Y)});
        row("CopyAction", "&Copy", QKeySequence::keyBindings(QKeySequence::Copy));
        row("PasteAction", "&Paste", QKeySequence::keyBindings(QKeySequence::Paste));
        row("ApplyAction", "&Apply", {ctrl(Qt::Key_Return), ctrl(Qt::Key_Enter)});
        row("SwapRowsAction", "S&wap Flash 1 and Flash 2", {});
    }

    void menusHaveMnemonicsAndStandardKeys() {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QList<QKeySequence>, keys);
        TForm1 form(&m_dialogs);
        QStringList titles;
        for (QAction* menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.mid(0, 3), (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                                QStringLiteral("&Steps")}));
        QAction* found = form.findChild<QAction*>(action);
        QVERIFY2(found, qPrintable(action));
        QVERIFY(found->text().startsWith(text));
        QCOMPARE(found->shortcuts(), keys);
        if (action == QStringLiteral("UndoAction"))
            QVERIFY(keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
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
        Trigger(form, TAction::SwapRows);
        QCOMPARE(RowOf(form, TChannel::Flash1), QStringLiteral("--O-------------"));
        QCOMPARE(RowOf(form, TChannel::Flash2), QStringLiteral("O---------------"));
        QVERIFY(PlayerShowsRows(form));
    }

    // Copy and paste through the system clipboard, with a step box or the selector focused.
    void clipboardCarriesRowsAndSequences_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("flash1"); // the row, or the selected sequence's text
        QTest::addColumn<QString>("flash2");
        auto row = [](const char* name, const char* focus, const char* clipboard,
                      const char* flash1, const char* flash2) {
            QTest::newRow(name) << QString::fromUtf8(focus) << QString::fromUtf8(clipboard)
                                << QString::fromUtf8(flash1) << QString::fromUtf8(flash2);
        };
        row("row: canonical", "CheckBox5", "OO-O------------", "OO-O------------",
            "--O-------------");
        row("row: hex", "CheckBox17", "$F000\nignored", "O---------------", "OOOO------------");
        row("row: short text, CR LF", "CheckBox1", "O\r\n", "---------------O", "--O-------------");
        row("row: does not parse", "CheckBox1", "$XYZ", "O---------------", "--O-------------");
        row("sequence: two lines", "RadioGroup1Item0", "$C000\r\nO\r\nthird", "$C000", "O");
        row("sequence: one line", "RadioGroup1Item0", "OOOO", "OOOO", "");
        // "Ś" is 0x8C in the code page; "Ω" is not in it and becomes "?".
        row("sequence: code page", "RadioGroup1Item0", "ŚO\nΩ€", "ŚO", "?€");
        // A character outside the Basic Multilingual Plane is one character: one "?".
        row("sequence: emoji", "RadioGroup1Item0", "O\U0001F600O\n\U0001F4A1", "O?O", "?");
        row("sequence: control characters kept", "RadioGroup1Item0", "\x1A?\nx", "\x1A?", "x");
    }

    void clipboardCarriesRowsAndSequences() {
        QFETCH(QString, focus);
        QFETCH(QString, clipboard);
        QFETCH(QString, flash1);
        QFETCH(QString, flash2);
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        auto* focused = form->findChild<QWidget*>(focus);
        QVERIFY(focused);
        focused->setFocus();
        QGuiApplication::clipboard()->setText(clipboard);

        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);

        const bool row = focus.startsWith(QStringLiteral("CheckBox"));
        if (row) {
            QCOMPARE(RowOf(*form, TChannel::Flash1), flash1);
            QCOMPARE(RowOf(*form, TChannel::Flash2), flash2);
            QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0])); // Set unchanged
        } else {
            QCOMPARE(c.FieldText(0), flash1);
            QCOMPARE(c.FieldText(1), flash2);
            QCOMPARE(c.FieldText(2), QString::fromLatin1(kDefaultTexts[2]));
            // Shown as if chosen: rows and player follow the pasted texts.
            const auto word1 = TextToPattern(form->Editor().Set().Text(0, TChannel::Flash1));
            const auto word2 = TextToPattern(form->Editor().Set().Text(0, TChannel::Flash2));
            const bool parse = word1 && word2;
            QCOMPARE(form->Player().Register1(), parse ? *word1 : 0);
            QCOMPARE(form->Player().Register2(), parse ? *word2 : 0);
        }
        QVERIFY(PlayerShowsRows(*form));

        // Copy gives back what is there now, the selector's texts verbatim as two lines.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QGuiApplication::clipboard()->text();
        if (row) {
            const bool flash2Row = focus == QStringLiteral("CheckBox17");
            QCOMPARE(copied, flash2Row ? flash2 : flash1);
        } else {
            QCOMPARE(copied, flash1 + u'\n' + flash2);
        }
    }

    // The window's history keeps the last 300 steps: the 301st pushes out the oldest.
    void historyKeepsTheLast300Steps() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        for (int click = 0; click < 305; ++click)
            QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QCOMPARE(form->History().Count(), std::size_t(300));
    }

    // A clipboard with no text (no owner, or one that failed) pastes nothing: the focused row
    // and, with the selector focused, both texts of the sequence stay, and the user is told.
    void pasteWithNoTextOnTheClipboardChangesNothing() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QGuiApplication::clipboard()->clear();
        for (QWidget* focused :
             {static_cast<QWidget*>(c.StepBox(3)), static_cast<QWidget*>(c.items[0])}) {
            QApplication::setActiveWindow(form.get()); // again, after the box
            focused->setFocus();
            QString shown;
            TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
                shown = box->objectName();
                box->accept();
            });
            Trigger(*form, TAction::Paste);
            QVERIFY(watch.Seen());
            QCOMPARE(shown, QStringLiteral("NothingPastedBox"));
            QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0]));
            QCOMPARE(c.FieldText(1), QString::fromLatin1(kDefaultTexts[1]));
            QCOMPARE(form->Editor().RowText(TChannel::Flash1), std::string(kDefaultTexts[0]));
            QVERIFY(!form->Editor().HasUnappliedSteps());
            QCOMPARE(form->History().Count(), 0);
        }
    }

    // A clipboard beyond the bound is refused with a message, changing nothing; one at the
    // bound is pasted.
    void pasteRefusesAnOversizedClipboard() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        c.items[0]->setFocus();
        QGuiApplication::clipboard()->setText(QString(kLongestClipboardText + 1, u'O'));
        QString message;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            message = box->text();
            box->accept();
        });
        Trigger(*form, TAction::Paste);
        QVERIFY(watch.Seen());
        QVERIFY2(message.contains(QStringLiteral("clipboard")), qPrintable(message));
        QCOMPARE(c.FieldText(0), QString::fromLatin1(kDefaultTexts[0]));
        QCOMPARE(form->History().Count(), 0);

        QGuiApplication::clipboard()->setText(QString(kLongestClipboardText - 2, u'-') + u'\n' +
                                              QStringLiteral("O"));
        PasteSequence(*form);
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash1).size(),
                 std::size_t(kLongestClipboardText - 2));
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash2), std::string("O"));
    }

    void copyingASequenceKeepsItsBytes() {
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "bytes.txt", "\x8C$zz\r\n\xA5x\r\n")};
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        form->LoadBtnClick();
        c.items[0]->setFocus();
        Trigger(*form, TAction::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Ś$zz\nĄx"));
        // And back in: the same bytes.
        Trigger(*form, TAction::Paste);
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash1), std::string("\x8C$zz"));
        QCOMPARE(form->Editor().Set().Text(0, TChannel::Flash2), std::string("\xA5x"));
    }

    void slotFieldKeepsItsOwnCopy() {
        auto form = NewShownForm(m_dialogs);
        FIND_CONTROLS(c, *form);
        QLineEdit* field = c.fields[6];
        field->setFocus();
        field->setSelection(0, 8);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("O-------"));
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
                Trigger(*form, TAction::SwapRows);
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
    gx5::TEditingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Editing_test.moc"
