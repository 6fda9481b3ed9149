// The program's commands, one row each: where the command shows in the menus and its keys, on
// the desktop and on the page. What a command does is each front end's own handler for it.
#include "CommandTable.h"

#include <algorithm>

#include "model/UndoableEditing.h"
#include "model/Translatable.h"
#include "playback/FlashPlayer.h"

namespace gx5 {

namespace {

using C = TCommand;
using M = TMenuId;
using K = TCommandEntry::TKind;


// Rows of one menu appear in the order they stand here, and rows of different menus may be mixed:
// the Export rows stand among those of File. A field left out takes its default from
// TCommandEntry, so a row with no kind is a command, one with no frontEnds shows on both, and one
// with no keys adds none to the desktop's standard key. Designated initializers must follow the
// order of the struct's fields. The separator before Quit is for the desktop only, because the
// page shows no File row after it.
const TCommandEntry kEntries[] = {
    {.menu = M::File,
     .command = C::LoadSet,
     .name = "LoadSetAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Load Set…"),
     .pageKeys = "Ctrl+O"},
    {.menu = M::File,
     .kind = K::Submenu,
     .name = "RecentMenu",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Open &Recent"),
     .submenu = M::OpenRecent,
     .frontEnds = kDesktop},
    {.menu = M::File,
     .command = C::Save,
     .name = "SaveSetAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Save"),
     .pageKeys = "Ctrl+S"},
    {.menu = M::File,
     .command = C::SaveAs,
     .name = "SaveAsAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Save &As…"),
     .keys = "Ctrl+Shift+S",
     .pageKeys = "Ctrl+Shift+S"},
    {.menu = M::File, .kind = K::Separator},
    {.menu = M::File,
     .command = C::CompareWith,
     .name = "CompareWithAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Co&mpare With…")},
    {.menu = M::File,
     .command = C::OpenSystem,
     .name = "OpenSystemAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Open S&ystem…")},
    {.menu = M::File,
     .command = C::NewSystem,
     .name = "NewSystemAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&New System…"),
     .frontEnds = kDesktop},
    {.menu = M::File,
     .command = C::ShareLink,
     .name = "ShareLinkAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "S&hare Link…"),
     .frontEnds = kPage},
    {.menu = M::File,
     .kind = K::Submenu,
     .name = "ExportMenu",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Export"),
     .submenu = M::Export,
     .frontEnds = kDesktop},
    {.menu = M::Export,
     .command = C::ExportAnimation,
     .name = "ExportAnimationAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Animation…"),
     .frontEnds = kDesktop},
    {.menu = M::Export,
     .command = C::ExportOverview,
     .name = "ExportOverviewAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Set &Overview Animation…"),
     .frontEnds = kDesktop},
    {.menu = M::Export,
     .command = C::ExportSheet,
     .name = "ExportSheetAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Pattern &Sheet (PDF)…"),
     .frontEnds = kDesktop},
    {.menu = M::Export,
     .command = C::ExportPage,
     .name = "ExportPageAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Web Page…"),
     .frontEnds = kDesktop},
    {.menu = M::Export,
     .command = C::ExportSite,
     .name = "ExportSiteAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Web Si&te…"),
     .frontEnds = kDesktop},
    {.menu = M::File,
     .command = C::Print,
     .name = "PrintAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Print…"),
     .frontEnds = kDesktop},
    {.menu = M::File, .kind = K::Separator, .frontEnds = kDesktop},
    {.menu = M::File,
     .command = C::Quit,
     .name = "QuitAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Quit"),
     .keys = "Ctrl+Q",
     .frontEnds = kDesktop},

    {.menu = M::Edit,
     .command = C::Undo,
     .name = "UndoAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Undo"),
     .pageKeys = "Ctrl+Z"},
    {.menu = M::Edit,
     .command = C::Redo,
     .name = "RedoAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Redo"),
     .keys = "Ctrl+Shift+Z; Ctrl+Y",
     .pageKeys = "Ctrl+Shift+Z; Ctrl+Y"},
    {.menu = M::Edit, .kind = K::Separator},
    {.menu = M::Edit,
     .command = C::Copy,
     .name = "CopyAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Copy"),
     .pageKeys = "Ctrl+C"},
    {.menu = M::Edit,
     .command = C::Paste,
     .name = "PasteAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Paste"),
     .pageKeys = "Ctrl+V"},

    // Ctrl+T is the browsers' new tab, which a page never receives.
    {.menu = M::View,
     .command = C::SetOverview,
     .name = "SetOverviewAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Set &Overview"),
     .keys = "Ctrl+T",
     .pageKeys = "Alt+Shift+O",
     .checkable = true},

    {.menu = M::Steps,
     .command = C::Apply,
     .name = "ApplyAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Apply"),
     .keys = "Ctrl+Return; Ctrl+Enter",
     .pageKeys = "Ctrl+Return"},
    {.menu = M::Steps, .kind = K::Separator},
    {.menu = M::Steps, .kind = K::Submenu, .submenu = M::RowMenus},
    {.menu = M::Steps,
     .kind = K::Submenu,
     .name = "PatternsMenu",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Pa&tterns"),
     .submenu = M::Patterns},
    {.menu = M::Steps,
     .command = C::SwapRows,
     .name = "SwapRowsAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "S&wap Flash 1 and Flash 2")},

    // Ctrl and a digit choose a browser's tab, and Ctrl+H opens its history.
    {.menu = M::Playback,
     .command = C::NormalSpeed,
     .name = "NormalSpeedAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Normal Speed"),
     .keys = "Ctrl+1",
     .pageKeys = "Alt+Shift+1",
     .checkable = true,
     .choice = true},
    {.menu = M::Playback,
     .command = C::HalfSpeed,
     .name = "HalfSpeedAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "1/&2 Speed"),
     .keys = "Ctrl+2",
     .pageKeys = "Alt+Shift+2",
     .checkable = true,
     .choice = true},
    {.menu = M::Playback,
     .command = C::QuarterSpeed,
     .name = "QuarterSpeedAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "1/&4 Speed"),
     .keys = "Ctrl+4",
     .pageKeys = "Alt+Shift+4",
     .checkable = true,
     .choice = true},
    {.menu = M::Playback,
     .command = C::EighthSpeed,
     .name = "EighthSpeedAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "1/&8 Speed"),
     .keys = "Ctrl+8",
     .pageKeys = "Alt+Shift+8",
     .checkable = true,
     .choice = true},
    {.menu = M::Playback, .kind = K::Separator},
    {.menu = M::Playback,
     .command = C::Hold,
     .name = "HoldAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Hold"),
     .keys = "Ctrl+H; Pause",
     .pageKeys = "Alt+Shift+H; Pause",
     .checkable = true},
    {.menu = M::Playback,
     .command = C::StepForward,
     .name = "StepForwardAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Step &Forward"),
     .keys = "Ctrl+.",
     .pageKeys = "Ctrl+."},
    {.menu = M::Playback,
     .command = C::StepBack,
     .name = "StepBackAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Step &Back"),
     .keys = "Ctrl+,",
     .pageKeys = "Ctrl+,"},

    // The window speaks the system's language; the page lets its reader choose.
    {.menu = M::Language,
     .command = C::English,
     .name = "EnglishAction",
     .text = "English",
     .checkable = true,
     .choice = true,
     .frontEnds = kPage},
    {.menu = M::Language,
     .command = C::Czech,
     .name = "CzechAction",
     .text = "Čeština",
     .checkable = true,
     .choice = true,
     .frontEnds = kPage},

    {.menu = M::Help,
     .command = C::About,
     .name = "AboutAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&About GX-5 Simulator")},
    {.menu = M::Help,
     .command = C::AboutQt,
     .name = "AboutQtAction",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "About &Qt"),
     .frontEnds = kDesktop},
};

// The same rows serve Flash 1 and Flash 2, so nothing here names a channel. The menu text and the
// step name are separate translations: "&Invert" carries a menu mnemonic, "Invert" does not.
// TSetSession::UseRowTool finds a row by its tool and joins stepName with the channel's name, as
// in "Rotate Left Flash 1", so a row with a tool needs a stepName. Copy and Paste have no tool, so
// that search passes them by; a paste takes its step name from TSetSession::PasteRow.
const TRowCommand kRowCommands[] = {
    {.tool = TRowTool::RotateLeft,
     .name = "RotateLeft",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Rotate &Left"),
     .keys = "Ctrl+Left",
     .stepName = GX5_TRANSLATABLE("gx5::TForm1", "Rotate Left")},
    {.tool = TRowTool::RotateRight,
     .name = "RotateRight",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Rotate &Right"),
     .keys = "Ctrl+Right",
     .stepName = GX5_TRANSLATABLE("gx5::TForm1", "Rotate Right")},
    {.tool = TRowTool::Invert,
     .name = "Invert",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Invert"),
     .stepName = GX5_TRANSLATABLE("gx5::TForm1", "Invert")},
    {.tool = TRowTool::Clear,
     .name = "Clear",
     .text = GX5_TRANSLATABLE("gx5::TMenuBar", "Cl&ear"),
     .stepName = GX5_TRANSLATABLE("gx5::TForm1", "Clear")},
    {.name = "Copy", .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Copy Flash %1"), .separatorBefore = true},
    {.name = "Paste", .text = GX5_TRANSLATABLE("gx5::TMenuBar", "&Paste into Flash %1")},
};

// The order here is the menu bar's, not the order of TMenuId, where View stands before Steps.
// Export, OpenRecent, RowMenus and Patterns have no title because rows of kEntries put them in
// place as submenus. Language is limited to the page just as its two commands are; a menu and its
// commands must agree on this, or a front end has commands with no menu to show them in.
const TMenuTitle kMenuTitles[] = {
    {M::File, "FileMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "&File")},
    {M::Edit, "EditMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "&Edit")},
    {M::Steps, "StepsMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "&Steps")},
    {M::Playback, "PlaybackMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "&Playback")},
    // File to Playback keep the places they always had; Help stays last.
    {M::View, "ViewMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "&View")},
    {M::Language, "LanguageMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "La&nguage"), kPage},
    {M::Help, "HelpMenu", GX5_TRANSLATABLE("gx5::TMenuBar", "&Help")},
};

} // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep it
// and references to its rows.
std::span<const TCommandEntry> CommandEntries() {
    return kEntries;
}

// Besides the menus, TSetSession::UseRowTool reads these rows, to name its undo step.
std::span<const TRowCommand> RowCommands() {
    return kRowCommands;
}

// Holds the titles of the bar alone; the submenus are reached through the rows of CommandEntries
// that set submenu.
std::span<const TMenuTitle> MenuTitles() {
    return kMenuTitles;
}

// Returns the source text: the caller translates it and then fills in the row's number. The
// mnemonic mark stands before %1, so the number itself becomes the mnemonic, "Flash &1" for the
// first row.
const char* RowMenuText() {
    return GX5_TRANSLATABLE("gx5::TMenuBar", "Flash &%1");
}

// Searches from the top and returns the first match. Separators and submenus hold no command, and
// an empty optional equals no TCommand, so they are passed over. The command must have a row in
// the table, since the found position is dereferenced as it is.
const TCommandEntry& EntryOf(TCommand command) {
    return *std::find_if(std::begin(kEntries), std::end(kEntries),
                         [command](const TCommandEntry& entry) { return entry.command == command; });
}

// Works the state out afresh from what it is given and keeps nothing, so a front end must ask
// again after a change. A field that a case leaves out keeps its default: enabled, not marked, no
// step name.
TCommandState CommandState(TCommand command, const TUndoableEditing& session,
                           const TFlashPlayer& player, TViewState view) {
    // Comparing each speed command with the player's one speed marks at most one of the four: at
    // Half, HalfSpeed is checked and the other three are not.
    const auto speed = [&player](TSpeed wanted) {
        return TCommandState{.checked = player.Speed() == wanted};
    };
    switch (command) {
    // The step name goes out bare, for the front end to build its own wording around it, such as
    // "Undo Apply".
    case C::Undo:
        return {.enabled = session.CanUndo(), .step = session.UndoName()};
    case C::Redo:
        return {.enabled = session.CanRedo(), .step = session.RedoName()};
    // The session does not know which views are open, so this mark comes from the front end
    // through view.
    case C::SetOverview:
        return {.checked = view.overviewShown};
    case C::NormalSpeed:
        return speed(TSpeed::Normal);
    case C::HalfSpeed:
        return speed(TSpeed::Half);
    case C::QuarterSpeed:
        return speed(TSpeed::Quarter);
    case C::EighthSpeed:
        return speed(TSpeed::Eighth);
    // Stays enabled in both states, because running it again releases the player.
    case C::Hold:
        return {.checked = player.IsHeld()};
    // Stepping by hand needs a held player. TSetSession::Run tests the same condition, so the two
    // must change together.
    case C::StepForward:
    case C::StepBack:
        return {.enabled = player.IsHeld()};
    // The two languages share one flag, so exactly one of them is marked; a default TViewState
    // marks English.
    case C::English:
        return {.checked = !view.czech};
    case C::Czech:
        return {.checked = view.czech};
    // The remaining commands are always enabled and unmarked here: Apply is enabled even when no
    // step waits to be applied, and Save even when the Set is unmodified.
    default:
        return {};
    }
}

} // namespace gx5
