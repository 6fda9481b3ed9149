#pragma once

#include <QKeySequence>

#include <array>
#include <optional>
#include <span>

#include "model/StepEditor.h"

class QMainWindow;
class QMenu;

namespace gx5 {

class TForm1;

enum class TMenuId {
    File,
    Edit,
    View,
    Steps,
    Playback,
    Help,
    Export, // File > Export
};

enum class TMenuEntryKind {
    Command,   // a plain command
    Checkable, // shows a state of its own, on or off
    Choice,    // one of several in its menu, exactly one chosen
    Undo,      // a command whose text names the step it takes back or makes again
    Redo,
    RowMenus,    // the Flash 1 and Flash 2 submenus
    Patterns,    // the submenu of the pattern library
    Submenu,     // a submenu holding the rows of another TMenuId
    RecentFiles, // File > Open Recent
    Separator,
};

// One entry of the menu bar. The menus are built from these rows in order, and the tests read
// the same rows, so a new command is one row here and one handler in the window.
struct TMenuCommand {
    TMenuId menu;
    TMenuEntryKind kind;
    const char* name = nullptr; // the action's object name
    const char* text = nullptr; // translated in the context "gx5::TMenuBar"
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    std::array<QKeyCombination, 2> keys{}; // besides the standard key's bindings
    void (*handler)(TForm1& form, bool checked) = nullptr;
    // For Checkable and Choice entries: whether to show it checked; for any entry whether it
    // can be used now. Null: always unchecked, always enabled.
    bool (*checked)(const TForm1& form) = nullptr;
    bool (*enabled)(const TForm1& form) = nullptr;
    std::optional<TMenuId> submenu = std::nullopt; // for Submenu entries
};

// One entry of a row's tools, in the Steps menu and in the row's context menu.
struct TRowCommand {
    const char* name; // "RotateLeft" makes "Flash1RotateLeftAction"
    const char* text; // "%1" is the row's number
    QKeyCombination key;
    void (*handler)(TForm1& form, TChannel channel);
    bool separatorBefore = false;
};

std::span<const TMenuCommand> MenuCommands();
std::span<const TRowCommand> RowCommands();

// The keys of a menu entry: its standard key's bindings, then its own.
QList<QKeySequence> MenuKeys(const TMenuCommand& command);

// The menus' texts as shown, translated for the user.
QString MenuText(const char* text);

// Fills the window's menu bar from the rows above. Returns the two row menus, which the step
// boxes and row labels also open as context menus.
std::array<QMenu*, 2> BuildMenuBar(TForm1& form);

// Shows each entry's checked and enabled state as the rows' questions answer it now, and the
// names of the steps Undo and Redo would take back or make again.
void ShowMenuStates(TForm1& form);

} // namespace gx5
