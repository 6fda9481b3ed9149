/*
 * Builds the window's menus from constant tables and keeps their actions' states current.
 * BuildMenuBar makes the two row menus first, then one top-level menu per title, and AddEntries
 * fills each from the matching rows of the command table, descending into submenus. A triggered
 * action calls its row's handler with the form. ShowMenuStates walks the same table later and
 * finds the actions by object name, so the name column ties the two passes together and the
 * actions must exist before states are shown.
 */
#include "MenuBar.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include "Unit1.h"
#include "model/PatternLibrary.h"
#include "model/SequenceFigures.h"

namespace gx5 {

namespace {

// QT_TRANSLATE_NOOP only marks a literal for extraction, and the lookup happens later in MenuText
// under this context. The literal context in the tables must therefore match this one, or the
// lookup misses and the source text is shown.
constexpr const char* kContext = "gx5::TMenuBar";

constexpr QKeyCombination Ctrl(Qt::Key key) {
    return Qt::CTRL | key;
}

// Answers two questions in the command table: whether Hold is checked, and whether the two
// single-step commands are enabled. Both come from the player, so they can't disagree.
bool IsHeld(const TForm1& form) {
    return form.Player().IsHeld();
}

// The speed is a template argument so that each instance is a plain function. The table stores
// function pointers, which a capturing lambda couldn't convert to.
template <TSpeed speed> bool IsSpeed(const TForm1& form) {
    return form.Player().Speed() == speed;
}

// The checked flag is ignored because the chosen entry already names its speed.
template <TSpeed speed> void SetSpeed(TForm1& form, bool) {
    form.SpeedClick(speed);
}

using K = TMenuEntryKind;
using M = TMenuId;

// Rows appear in their menu in table order. Rows of different menus may be mixed, as the Export
// rows among those of File, since AddEntries picks them by the menu column. Names must be unique,
// because ShowMenuStates looks actions up by them.
const TMenuCommand kMenuCommands[] = {
    {M::File,
     K::Command,
     "LoadSetAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Load Set…"),
     QKeySequence::Open,
     {},
     [](TForm1& form, bool) { form.LoadBtnClick(); }},
    {M::File, K::RecentFiles},
    {M::File,
     K::Command,
     "SaveSetAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Save"),
     QKeySequence::Save,
     {},
     [](TForm1& form, bool) { form.SaveClick(); }},
    {M::File,
     K::Command,
     "SaveAsAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "Save &As…"),
     QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_S},
     [](TForm1& form, bool) { form.SaveAsClick(); }},
    {M::File, K::Separator},
    {M::File,
     K::Submenu,
     "ExportMenu",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Export"),
     QKeySequence::UnknownKey,
     {},
     nullptr,
     nullptr,
     nullptr,
     M::Export},
    {M::Export,
     K::Command,
     "ExportAnimationAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Animation…"),
     QKeySequence::UnknownKey,
     {},
     [](TForm1& form, bool) { form.ExportAnimationClick(); }},
    {M::Export,
     K::Command,
     "ExportSheetAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "Pattern &Sheet (PDF)…"),
     QKeySequence::UnknownKey,
     {},
     [](TForm1& form, bool) { form.ExportSheetClick(); }},
    {M::File,
     K::Command,
     "PrintAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Print…"),
     QKeySequence::Print,
     {},
     [](TForm1& form, bool) { form.PrintClick(); }},
    {M::File, K::Separator},
    {M::File,
     K::Command,
     "QuitAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Quit"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_Q)},
     [](TForm1& form, bool) { form.close(); }},

    {M::Edit,
     K::Undo,
     "UndoAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Undo"),
     QKeySequence::Undo,
     {},
     [](TForm1& form, bool) { form.UndoClick(); },
     nullptr,
     [](const TForm1& form) { return form.History().CanUndo(); }},
    {M::Edit,
     K::Redo,
     "RedoAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Redo"),
     QKeySequence::UnknownKey,
     {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Ctrl(Qt::Key_Y)},
     [](TForm1& form, bool) { form.RedoClick(); },
     nullptr,
     [](const TForm1& form) { return form.History().CanRedo(); }},
    {M::Edit, K::Separator},
    {M::Edit,
     K::Command,
     "CopyAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Copy"),
     QKeySequence::Copy,
     {},
     [](TForm1& form, bool) { form.CopyClick(); }},
    {M::Edit,
     K::Command,
     "PasteAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Paste"),
     QKeySequence::Paste,
     {},
     [](TForm1& form, bool) { form.PasteClick(); }},

    {M::View,
     K::Checkable,
     "SetOverviewAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "Set &Overview"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_T)},
     [](TForm1& form, bool shown) { form.OverviewClick(shown); },
     [](const TForm1& form) { return form.OverviewShown(); }},

    {M::Steps,
     K::Command,
     "ApplyAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Apply"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_Return), Ctrl(Qt::Key_Enter)},
     [](TForm1& form, bool) { form.ApplyBtnClick(); }},
    {M::Steps, K::Separator},
    {M::Steps, K::RowMenus},
    {M::Steps, K::Patterns},
    {M::Steps,
     K::Command,
     "SwapRowsAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "S&wap Flash 1 and Flash 2"),
     QKeySequence::UnknownKey,
     {},
     [](TForm1& form, bool) { form.SwapRowsClick(); }},

    {M::Playback,
     K::Choice,
     "NormalSpeedAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Normal Speed"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_1)},
     SetSpeed<TSpeed::Normal>,
     IsSpeed<TSpeed::Normal>},
    {M::Playback,
     K::Choice,
     "HalfSpeedAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "1/&2 Speed"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_2)},
     SetSpeed<TSpeed::Half>,
     IsSpeed<TSpeed::Half>},
    {M::Playback,
     K::Choice,
     "QuarterSpeedAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "1/&4 Speed"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_4)},
     SetSpeed<TSpeed::Quarter>,
     IsSpeed<TSpeed::Quarter>},
    {M::Playback,
     K::Choice,
     "EighthSpeedAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "1/&8 Speed"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_8)},
     SetSpeed<TSpeed::Eighth>,
     IsSpeed<TSpeed::Eighth>},
    {M::Playback, K::Separator},
    {M::Playback,
     K::Checkable,
     "HoldAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Hold"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_H), QKeyCombination(Qt::Key_Pause)},
     [](TForm1& form, bool held) { form.HoldClick(held); },
     IsHeld},
    {M::Playback,
     K::Command,
     "StepForwardAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "Step &Forward"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_Period)},
     [](TForm1& form, bool) { form.StepForwardClick(); },
     nullptr,
     IsHeld},
    {M::Playback,
     K::Command,
     "StepBackAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "Step &Back"),
     QKeySequence::UnknownKey,
     {Ctrl(Qt::Key_Comma)},
     [](TForm1& form, bool) { form.StepBackClick(); },
     nullptr,
     IsHeld},

    {M::Help,
     K::Command,
     "AboutAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&About GX-5 Simulator"),
     QKeySequence::UnknownKey,
     {},
     [](TForm1& form, bool) { form.AboutClick(); }},
    {M::Help,
     K::Command,
     "AboutQtAction",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "About &Qt"),
     QKeySequence::UnknownKey,
     {},
     [](TForm1& form, bool) { form.AboutQtClick(); }},
};

// One table serves both rows: the handler receives the channel when the action fires, and "%1" is
// filled in by BuildRowMenu. For row 2, "&Copy Flash %1" becomes "&Copy Flash 2". The trailing
// true on Copy puts a separator above it.
const TRowCommand kRowCommands[] = {
    {"RotateLeft", QT_TRANSLATE_NOOP("gx5::TMenuBar", "Rotate &Left"), Ctrl(Qt::Key_Left),
     [](TForm1& form, TChannel channel) { form.RowToolClick(channel, TRowTool::RotateLeft); }},
    {"RotateRight", QT_TRANSLATE_NOOP("gx5::TMenuBar", "Rotate &Right"), Ctrl(Qt::Key_Right),
     [](TForm1& form, TChannel channel) { form.RowToolClick(channel, TRowTool::RotateRight); }},
    {"Invert",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Invert"),
     {},
     [](TForm1& form, TChannel channel) { form.RowToolClick(channel, TRowTool::Invert); }},
    {"Clear",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "C&lear"),
     {},
     [](TForm1& form, TChannel channel) { form.RowToolClick(channel, TRowTool::Clear); }},
    {"Copy",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Copy Flash %1"),
     {},
     [](TForm1& form, TChannel channel) { form.CopyRowClick(channel); },
     true},
    {"Paste",
     QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Paste into Flash %1"),
     {},
     [](TForm1& form, TChannel channel) { form.PasteRowClick(channel); }},
};

// A top-level menu. Export has no title here because it is reached through a Submenu row of File.
struct TMenuTitle {
    TMenuId menu;
    const char* name;
    const char* text;
};

// This order sets the places from left to right; the order of the TMenuId values plays no part.
// The playback test expects Playback at index 3.
const TMenuTitle kMenuTitles[] = {
    {M::File, "FileMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&File")},
    {M::Edit, "EditMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Edit")},
    {M::Steps, "StepsMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Steps")},
    {M::Playback, "PlaybackMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Playback")},
    // File to Playback keep the places they always had; Help stays last.
    {M::View, "ViewMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&View")},
    {M::Help, "HelpMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Help")},
};

// Unfilled key slots hold a default QKeyCombination, whose key is Key_unknown. Those and a zero
// key count as no key, so they never become shortcuts.
bool HasKey(QKeyCombination key) {
    return key.key() != Qt::Key_unknown && key.key() != Qt::Key(0);
}

QMenu* BuildRowMenu(TForm1& form, TChannel channel) {
    // Channels are indexed from zero but shown from one, so index 0 gives "Flash 1".
    const int number = static_cast<int>(ChannelIndex(channel)) + 1;
    // The form owns the menu. Adding it to the Steps menu later doesn't transfer ownership, so the
    // same object can also serve as a context menu.
    auto* menu =
        new QMenu(MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "Flash &%1")).arg(number), &form);
    menu->setObjectName(QStringLiteral("Flash%1Menu").arg(number));
    for (const TRowCommand& command : kRowCommands) {
        if (command.separatorBefore)
            menu->addSeparator();
        // Only some of the texts hold "%1", and QString::arg prints a warning when it finds no
        // marker to replace, hence the test before it.
        QString text = MenuText(command.text);
        if (text.contains(QLatin1String("%1")))
            text = text.arg(number);
        QAction* action = menu->addAction(text);
        if (HasKey(command.key)) {
            // Shown in the menu as the action's own key, but taken only while the menu itself
            // has the focus: on a step box these keys work the box's own row.
            action->setShortcut(command.key);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        // The number keeps the names of the two row menus apart, as in "Flash1InvertAction" and
        // "Flash2InvertAction".
        action->setObjectName(
            QStringLiteral("Flash%1%2Action").arg(number).arg(QLatin1String(command.name)));
        // The channel is fixed in the closure, which lets one handler serve both rows. The form is
        // the connection's context object, so the connection ends with it and the captured
        // reference isn't used afterwards.
        QObject::connect(action, &QAction::triggered, &form,
                         [&form, channel, handler = command.handler] { handler(form, channel); });
    }
    return menu;
}

// Each pattern with its rate, so the menu itself says how fast it flashes.
QMenu* BuildPatternMenu(TForm1& form) {
    auto* menu = new QMenu(MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "Pa&tterns")), &form);
    menu->setObjectName(QStringLiteral("PatternsMenu"));
    // Filled when first opened: fourteen actions the start-up need not wait for.
    QObject::connect(menu, &QMenu::aboutToShow, &form, [&form, menu] {
        // aboutToShow comes at every opening; without this test a second opening would append all
        // the patterns again.
        if (!menu->isEmpty())
            return;
        const auto patterns = PatternLibrary();
        for (std::size_t index = 0; index < patterns.size(); ++index) {
            const TNamedPattern& pattern = patterns[index];
            const TSequenceFigures figures = SequenceFigures(pattern.flash1, pattern.flash2);
            // The faster of the two rows stands for the whole pattern: rates of 1.5 and 3 give
            // "(3.00 a second)".
            const double rate = std::max(figures.channels[0].flashesPerSecond,
                                         figures.channels[1].flashesPerSecond);
            // Pattern names are translated in their own context, so MenuText can't be used for
            // them.
            const QString name = QCoreApplication::translate("gx5::TPatterns", pattern.name);
            // A pattern with no rate shows its bare name. Otherwise both markers are replaced in a
            // single call, so a "%" followed by a digit inside the name isn't taken for a marker.
            QAction* action = menu->addAction(
                rate > 0 ? MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "%1 (%2 a second)"))
                               .arg(name, QString::number(rate, 'f', 2))
                         : name);
            // Object names count from zero, as the index passed to PatternClick does: the first
            // pattern is "Pattern0Action".
            action->setObjectName(QStringLiteral("Pattern%1Action").arg(index));
            QObject::connect(action, &QAction::triggered, &form,
                             [&form, index] { form.PatternClick(static_cast<int>(index)); });
        }
    });
    return menu;
}

void AdoptDesktopLook(QMenuBar* bar) {
    // The menu bar reads as the desktop's own, not in the client area's black and small font.
    QPalette systemPalette = QApplication::palette();
    // Writing each brush back onto its own role looks idle, but it marks the role as set
    // explicitly. Qt fills roles that aren't set from the parent widget's palette, which would
    // bring the window's colours into the bar.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        systemPalette.setBrush(colorRole, systemPalette.brush(colorRole));
    }
    bar->setPalette(systemPalette);
    QFont systemFont = QApplication::font();
    // The same for the font: setting family and size to their own values makes them explicit, so
    // these two aren't inherited from the parent.
    systemFont.setFamily(systemFont.family());
    systemFont.setPointSizeF(systemFont.pointSizeF());
    bar->setFont(systemFont);
}

} // namespace

// The span views a static table, so it stays valid for the whole run and nothing is copied.
std::span<const TMenuCommand> MenuCommands() {
    return kMenuCommands;
}

std::span<const TRowCommand> RowCommands() {
    return kRowCommands;
}

QList<QKeySequence> MenuKeys(const TMenuCommand& command) {
    // The standard bindings depend on the platform, and UnknownKey has none. Hold therefore gets
    // just its own keys, Ctrl+H and then Pause. Order matters: the first key is the one
    // QAction::shortcut returns.
    QList<QKeySequence> keys = QKeySequence::keyBindings(command.standardKey);
    for (QKeyCombination key : command.keys) {
        if (HasKey(key))
            keys.append(QKeySequence(key));
    }
    return keys;
}

// Gives the source text back, mnemonic "&" included, when no translation is found. The lookup is
// made at each call, so the translator must be installed before the menus are built.
QString MenuText(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

namespace {

// Adds the table's rows of one menu, submenus included.
void AddEntries(TForm1& form, QMenu* menu, TMenuId id, const std::array<QMenu*, 2>& rowMenus) {
    // One group per call, made when the first Choice row is met. All Choice rows of a menu thus
    // exclude each other, since a QActionGroup is exclusive by default.
    QActionGroup* choices = nullptr;
    for (const TMenuCommand& command : kMenuCommands) {
        if (command.menu != id)
            continue;
        QAction* action = nullptr;
        // Kinds that make no action of their own use continue, which goes straight to the next
        // row. Only kinds that set action leave by break and reach the naming and shortcut code
        // below.
        switch (command.kind) {
        case K::Separator:
            menu->addSeparator();
            continue;
        case K::RowMenus:
            // Adds the menus BuildMenuBar has already made rather than new ones, so the menu bar
            // and the context menus share the same actions.
            for (QMenu* rowMenu : rowMenus)
                menu->addMenu(rowMenu);
            continue;
        case K::Patterns:
            menu->addMenu(BuildPatternMenu(form));
            continue;
        case K::RecentFiles: {
            QMenu* recent =
                menu->addMenu(MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "Open &Recent")));
            recent->setObjectName(QStringLiteral("RecentMenu"));
            // Filled when opened: the list is read only when first needed.
            QObject::connect(recent, &QMenu::aboutToShow, &form,
                             [&form, recent] { form.FillRecentMenu(recent); });
            continue;
        }
        case K::Submenu: {
            QMenu* submenu = menu->addMenu(MenuText(command.text));
            submenu->setObjectName(QLatin1String(command.name));
            // Each Submenu row must set its submenu field, which is read here without a test. It
            // must not name its own menu or one that contains it, or the recursion would never
            // end.
            AddEntries(form, submenu, *command.submenu, rowMenus);
            continue;
        }
        case K::Undo:
        case K::Redo:
        case K::Command:
        case K::Checkable:
        case K::Choice:
            action = new QAction(MenuText(command.text), &form);
            // Has to cover every kind whose row has a checked question, because an action that
            // isn't checkable shows no check mark.
            action->setCheckable(command.kind == K::Checkable || command.kind == K::Choice);
            if (command.kind == K::Choice) {
                if (!choices)
                    choices = new QActionGroup(menu);
                choices->addAction(action);
            }
            // Connected to triggered, not toggled: setChecked in ShowMenuStates emits toggled
            // only, so refreshing the states doesn't run the handlers.
            QObject::connect(
                action, &QAction::triggered, &form,
                [&form, handler = command.handler](bool checked) { handler(form, checked); });
            break;
        }
        // ShowMenuStates finds the action again by this name.
        action->setObjectName(QLatin1String(command.name));
        action->setShortcuts(MenuKeys(command));
        menu->addAction(action);
    }
}

} // namespace

// The order counts: the row menus must exist before the Steps menu takes them in, and the states
// can be shown only once all the actions are there.
std::array<QMenu*, 2> BuildMenuBar(TForm1& form) {
    QMenuBar* bar = form.menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    AdoptDesktopLook(bar);

    std::array<QMenu*, 2> rowMenus = {BuildRowMenu(form, TChannel::Flash1),
                                      BuildRowMenu(form, TChannel::Flash2)};
    for (const TMenuTitle& title : kMenuTitles) {
        QMenu* menu = bar->addMenu(MenuText(title.text));
        menu->setObjectName(QLatin1String(title.name));
        AddEntries(form, menu, title.menu, rowMenus);
    }
    // Gives the actions their first states; until now none is checked and all are enabled.
    ShowMenuStates(form);
    return rowMenus;
}

void ShowMenuStates(TForm1& form) {
    for (const TMenuCommand& command : kMenuCommands) {
        // Rows that ask nothing keep the state they were built with. Undo and Redo get past this
        // test through their enabled question, so removing that would also stop their texts from
        // being updated.
        if (!command.checked && !command.enabled)
            continue;
        // The action is used without a null test, so any row with a checked or enabled question
        // must be of a kind that builds an action under its name.
        auto* action = form.findChild<QAction*>(QLatin1String(command.name));
        if (command.kind == K::Undo || command.kind == K::Redo) {
            const std::string step =
                command.kind == K::Undo ? form.History().UndoName() : form.History().RedoName();
            // Starts from the table's text each time, so names don't pile up: a step called
            // "Invert" gives "&Undo Invert", and an empty name gives plain "&Undo".
            action->setText(step.empty() ? MenuText(command.text)
                                         : MenuText(command.text) + QLatin1Char(' ') +
                                               QString::fromStdString(step));
        }
        // Each speed row answers for itself. At half speed only HalfSpeedAction gets true, and its
        // exclusive group clears the one checked before.
        if (command.checked)
            action->setChecked(command.checked(form));
        if (command.enabled)
            action->setEnabled(command.enabled(form));
    }
}

} // namespace gx5
