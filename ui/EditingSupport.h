#pragma once
// What the editing, undo and copy-and-paste tests share: the window as the user sees it, and
// every kind of change the undo history records.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>
#include <QTest>

#include <array>

#include "TestSupport.h"

namespace gx5 {

// What the window shows of the editor: the boxes, the fields and the selector, read back
// from the widgets so a test sees what the user sees.
struct TShown {
    std::array<bool, 32> boxes{};
    std::array<QString, 16> fields;
    int selection = -1;

    friend bool operator==(const TShown&, const TShown&) = default;
};

inline TShown Shown(const TControls& c) {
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

// Each test's start: no answers left from the one before, and an empty clipboard.
inline void StartAfresh(TScriptedDialogs& dialogs) {
    dialogs = TScriptedDialogs();
    QGuiApplication::clipboard()->clear();
}

// Player and boxes agree with the editor's rows: the player was restarted on them.
inline bool PlayerShowsRows(const TForm1& form) {
    return form.Player().Register1() == StepsToPattern(form.Editor().Row(TChannel::Flash1)) &&
           form.Player().Register2() == StepsToPattern(form.Editor().Row(TChannel::Flash2));
}

inline QString RowOf(const TForm1& form, TChannel channel) {
    return QString::fromStdString(PatternToText(StepsToPattern(form.Editor().Row(channel))));
}

// Every kind of change the undo history records, each with the name the Edit menu gives it.
inline const struct {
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
     [](TForm1& f, const TControls&) { Trigger(f, TCommand::SwapRows); }},
    {"Paste into Flash 2",
     [](TForm1& f, const TControls&) { UseRow(f, TChannel::Flash2, "Paste"); }},
    {"Paste Sequence", [](TForm1& f, const TControls&) { PasteSequence(f); }},
    {"Apply", [](TForm1&, const TControls& c) { QTest::mouseClick(c.apply, Qt::LeftButton); }},
    {"Load Set", [](TForm1&, const TControls& c) { QTest::mouseClick(c.load, Qt::LeftButton); }},
    {"Select Sequence", [](TForm1&, const TControls& c) { c.ClickItem(5); }},
};

inline QAction* ActionNamed(TForm1& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace gx5
