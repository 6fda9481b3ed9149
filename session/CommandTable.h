#pragma once

#include <optional>
#include <span>
#include <string>

#include "model/RowTools.h"

namespace gx5 {

class TUndoableEditing;
class TFlashPlayer;

// Every command of the menus, by name, in the window and on the page.
enum class TCommand {
    LoadSet,
    ClearRecentFiles,
    Save,
    SaveAs,
    CompareWith,
    OpenSystem,
    NewSystem,
    ExportAnimation,
    ExportOverview,
    ExportSheet,
    ExportPage,
    ExportSite,
    ShareLink,
    Print,
    Quit,
    Undo,
    Redo,
    Copy,
    Paste,
    SetOverview,
    Apply,
    SwapRows,
    NormalSpeed,
    HalfSpeed,
    QuarterSpeed,
    EighthSpeed,
    Hold,
    StepForward,
    StepBack,
    English,
    Czech,
    About,
    AboutQt,
};
inline constexpr int kCommandCount = static_cast<int>(TCommand::AboutQt) + 1;

enum class TMenuId {
    File,
    Edit,
    View,
    Steps,
    Playback,
    Language,
    Help,
    Export,     // File > Export
    OpenRecent, // File > Open Recent, filled when opened
    RowMenus,   // the Flash 1 and Flash 2 submenus
    Patterns,   // Steps > Patterns
};

// Which front ends show a command or a menu.
enum TFrontEnds : unsigned { kDesktop = 1, kPage = 2, kEveryFrontEnd = kDesktop | kPage };

// One entry of the menus, in order: a command, a separator, or a submenu put in place.
// Keys are written as Qt's portable text ("Ctrl+Shift+Z"), several joined by "; ".
struct TCommandEntry {
    enum class TKind { Command, Separator, Submenu };
    TMenuId menu;
    TKind kind = TKind::Command;
    std::optional<TCommand> command = std::nullopt;
    const char* name = nullptr; // the object name of the action or submenu
    const char* text = nullptr; // translated in the context "gx5::TMenuBar"
    const char* keys = "";      // the desktop's, besides its system's standard key for it
    const char* pageKeys = "";  // the page's: none that a browser keeps for itself
    bool checkable = false;
    bool choice = false; // one of several in its menu, exactly one chosen
    std::optional<TMenuId> submenu = std::nullopt;
    unsigned frontEnds = kEveryFrontEnd;
};

// One tool of a row, in the Steps menu and in the row's context menu.
struct TRowCommand {
    std::optional<TRowTool> tool = std::nullopt; // none for Copy and Paste
    const char* name;             // "RotateLeft" makes "Flash1RotateLeftAction"
    const char* text;             // "%1" is the row's number
    const char* keys = "";        // taken while the row's step box or menu has the focus
    bool separatorBefore = false;
    const char* stepName = nullptr; // the undo step's name, in the context "gx5::TForm1"
};

// A menu of the menu bar, in order.
struct TMenuTitle {
    TMenuId menu;
    const char* name;
    const char* text;
    unsigned frontEnds = kEveryFrontEnd;
};

std::span<const TCommandEntry> CommandEntries();
std::span<const TRowCommand> RowCommands();
std::span<const TMenuTitle> MenuTitles();
// A row submenu's title: "Flash &%1".
const char* RowMenuText();

// The entry of a command.
const TCommandEntry& EntryOf(TCommand command);

// Whether a command can run now and whether its mark is set, as the session, the player and
// the front end's own views stand; Undo and Redo also name the step they would take.
struct TViewState {
    bool overviewShown = false;
    bool czech = false;
};
struct TCommandState {
    bool enabled = true;
    bool checked = false;
    std::string step{}; // "Apply" for "Undo Apply"
};
TCommandState CommandState(TCommand command, const TUndoableEditing& session,
                           const TFlashPlayer& player, TViewState view);

} // namespace gx5
