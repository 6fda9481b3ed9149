/*
 * Builds the main menu and its actions from constant tables and hands the actions out by
 * enumerator. The constructor makes an action for each table row that names one, then the two
 * flash row menus, and after them the menus of the bar, since BuildMenu places what already
 * exists. The Patterns and recent files menus start empty and are filled when opened, or earlier
 * when an assistive tool starts to listen. A choice in those two leaves through the signals
 * patternChosen and recentFileChosen.
 */
#include "Actions.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "exports/FigureWords.h"
#include "exports/SetExports.h"
#include "model/PatternLibrary.h"
#include "model/SequenceFigures.h"

namespace gx5 {

namespace {

// MenuText looks texts up under this context, so it must equal the context in the
// QT_TRANSLATE_NOOP marks of the tables; a text marked under another one would show untranslated.
constexpr const char* kContext = "gx5::TMenuBar";

constexpr QKeyCombination Ctrl(Qt::Key key) {
    return Qt::CTRL | key;
}

using A = TAction;
using M = TMenuId;
using K = TMenuEntry::TKind;

// Rows are added to their menu in the order they stand here, so moving a row moves its entry. Rows
// of different menus may be mixed: the Export rows stand among the File rows, and BuildMenu picks
// them out by menu when it builds that submenu. The RowMenus row has no name or text because the
// two menus it stands for bring their own.
const TMenuEntry kMenuEntries[] = {
    {.menu = M::File,
     .action = A::LoadSet,
     .name = "LoadSetAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Load Set…"),
     .standardKey = QKeySequence::Open},
    {.menu = M::File,
     .kind = K::Submenu,
     .name = "RecentMenu",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Open &Recent"),
     .submenu = M::OpenRecent},
    {.menu = M::File,
     .action = A::Save,
     .name = "SaveSetAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Save"),
     .standardKey = QKeySequence::Save},
    {.menu = M::File,
     .action = A::SaveAs,
     .name = "SaveAsAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Save &As…"),
     .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_S}},
    {.menu = M::File, .kind = K::Separator},
    {.menu = M::File,
     .action = A::CompareWith,
     .name = "CompareWithAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Co&mpare With…")},
    {.menu = M::File,
     .kind = K::Submenu,
     .name = "ExportMenu",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Export"),
     .submenu = M::Export},
    {.menu = M::Export,
     .action = A::ExportAnimation,
     .name = "ExportAnimationAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Animation…")},
    {.menu = M::Export,
     .action = A::ExportOverview,
     .name = "ExportOverviewAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Set &Overview Animation…")},
    {.menu = M::Export,
     .action = A::ExportSheet,
     .name = "ExportSheetAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Pattern &Sheet (PDF)…")},
    {.menu = M::Export,
     .action = A::ExportPage,
     .name = "ExportPageAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Web Page…")},
    {.menu = M::File,
     .action = A::Print,
     .name = "PrintAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Print…"),
     .standardKey = QKeySequence::Print},
    {.menu = M::File, .kind = K::Separator},
    {.menu = M::File,
     .action = A::Quit,
     .name = "QuitAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Quit"),
     .keys = {Ctrl(Qt::Key_Q)}},

    {.menu = M::Edit,
     .action = A::Undo,
     .name = "UndoAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Undo"),
     .standardKey = QKeySequence::Undo},
    {.menu = M::Edit,
     .action = A::Redo,
     .name = "RedoAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Redo"),
     .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Ctrl(Qt::Key_Y)}},
    {.menu = M::Edit, .kind = K::Separator},
    {.menu = M::Edit,
     .action = A::Copy,
     .name = "CopyAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Copy"),
     .standardKey = QKeySequence::Copy},
    {.menu = M::Edit,
     .action = A::Paste,
     .name = "PasteAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Paste"),
     .standardKey = QKeySequence::Paste},

    {.menu = M::View,
     .action = A::SetOverview,
     .name = "SetOverviewAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Set &Overview"),
     .keys = {Ctrl(Qt::Key_T)},
     .checkable = true},

    {.menu = M::Steps,
     .action = A::Apply,
     .name = "ApplyAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Apply"),
     .keys = {Ctrl(Qt::Key_Return), Ctrl(Qt::Key_Enter)}},
    {.menu = M::Steps, .kind = K::Separator},
    {.menu = M::Steps, .kind = K::Submenu, .submenu = M::RowMenus},
    {.menu = M::Steps,
     .kind = K::Submenu,
     .name = "PatternsMenu",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Pa&tterns"),
     .submenu = M::Patterns},
    {.menu = M::Steps,
     .action = A::SwapRows,
     .name = "SwapRowsAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "S&wap Flash 1 and Flash 2")},

    {.menu = M::Playback,
     .action = A::NormalSpeed,
     .name = "NormalSpeedAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Normal Speed"),
     .keys = {Ctrl(Qt::Key_1)},
     .checkable = true,
     .choice = true},
    {.menu = M::Playback,
     .action = A::HalfSpeed,
     .name = "HalfSpeedAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "1/&2 Speed"),
     .keys = {Ctrl(Qt::Key_2)},
     .checkable = true,
     .choice = true},
    {.menu = M::Playback,
     .action = A::QuarterSpeed,
     .name = "QuarterSpeedAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "1/&4 Speed"),
     .keys = {Ctrl(Qt::Key_4)},
     .checkable = true,
     .choice = true},
    {.menu = M::Playback,
     .action = A::EighthSpeed,
     .name = "EighthSpeedAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "1/&8 Speed"),
     .keys = {Ctrl(Qt::Key_8)},
     .checkable = true,
     .choice = true},
    {.menu = M::Playback, .kind = K::Separator},
    {.menu = M::Playback,
     .action = A::Hold,
     .name = "HoldAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Hold"),
     .keys = {Ctrl(Qt::Key_H), QKeyCombination(Qt::Key_Pause)},
     .checkable = true},
    {.menu = M::Playback,
     .action = A::StepForward,
     .name = "StepForwardAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Step &Forward"),
     .keys = {Ctrl(Qt::Key_Period)}},
    {.menu = M::Playback,
     .action = A::StepBack,
     .name = "StepBackAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Step &Back"),
     .keys = {Ctrl(Qt::Key_Comma)}},

    {.menu = M::Help,
     .action = A::About,
     .name = "AboutAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&About GX-5 Simulator")},
    {.menu = M::Help,
     .action = A::AboutQt,
     .name = "AboutQtAction",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "About &Qt")},
};

// Used once for each flash channel by BuildRowMenu, which puts the channel's number in place of %1
// where a text has it. The names are parts of object names: RotateLeft becomes
// Flash1RotateLeftAction and Flash2RotateLeftAction.
const TRowEntry kRowEntries[] = {
    {.action = TRowAction::RotateLeft,
     .name = "RotateLeft",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Rotate &Left"),
     .key = Ctrl(Qt::Key_Left)},
    {.action = TRowAction::RotateRight,
     .name = "RotateRight",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "Rotate &Right"),
     .key = Ctrl(Qt::Key_Right)},
    {.action = TRowAction::Invert,
     .name = "Invert",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Invert")},
    {.action = TRowAction::Clear,
     .name = "Clear",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "C&lear")},
    {.action = TRowAction::Copy,
     .name = "Copy",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Copy Flash %1"),
     .separatorBefore = true},
    {.action = TRowAction::Paste,
     .name = "Paste",
     .text = QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Paste into Flash %1")},
};

struct TMenuTitle {
    TMenuId menu;
    const char* name;
    const char* text;
};

// The menus stand on the bar in this order, and BuildMenu fills each by its id. Submenus such as
// Export have no row here; they are reached through their K::Submenu row in kMenuEntries.
const TMenuTitle kMenuTitles[] = {
    {M::File, "FileMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&File")},
    {M::Edit, "EditMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Edit")},
    {M::Steps, "StepsMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Steps")},
    {M::Playback, "PlaybackMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Playback")},
    // File to Playback keep the places they always had; Help stays last.
    {M::View, "ViewMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&View")},
    {M::Help, "HelpMenu", QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Help")},
};

// A default-made QKeyCombination holds Qt::Key_unknown and a zeroed one holds key 0, so both count
// as no key.
bool HasKey(QKeyCombination key) {
    return key.key() != Qt::Key_unknown && key.key() != Qt::Key(0);
}

// The platform's bindings for the standard key come first, then the row's own keys in their order.
// The order matters because a menu shows the first shortcut: the Redo row lists Ctrl+Shift+Z
// before Ctrl+Y.
QList<QKeySequence> Keys(const TMenuEntry& entry) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(entry.standardKey);
    for (QKeyCombination key : entry.keys) {
        if (HasKey(key))
            keys.append(QKeySequence(key));
    }
    return keys;
}

std::size_t Index(TAction action) {
    return static_cast<std::size_t>(action);
}

void AdoptDesktopLook(QMenuBar* bar) {
    // The menu bar reads as the desktop's own, not in the client area's black and small font.
    QPalette systemPalette = QApplication::palette();
    // Setting a role to the brush it already has marks it as set explicitly; unmarked roles would
    // be taken from the parent widget's palette when the bar resolves its own.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        systemPalette.setBrush(colorRole, systemPalette.brush(colorRole));
    }
    bar->setPalette(systemPalette);
    QFont systemFont = QApplication::font();
    // The same for the font: family and size are marked as set, so that a font set on the parent
    // does not replace them.
    systemFont.setFamily(systemFont.family());
    systemFont.setPointSizeF(systemFont.pointSizeF());
    bar->setFont(systemFont);
}

} // namespace

std::span<const TMenuEntry> MenuEntries() {
    return kMenuEntries;
}

std::span<const TRowEntry> RowEntries() {
    return kRowEntries;
}

// Shortens first and doubles the ampersands afterwards, so that the cut cannot split a pair and
// the doubling does not count towards the width. A menu takes a single & as the mark of a
// mnemonic, so "R&D" has to be passed as "R&&D" to read as R&D.
QString RecentFileLabel(const QString& path, const QFontMetrics& metrics) {
    QString label = metrics.elidedText(VisibleText(path), Qt::ElideMiddle,
                                       kRecentFileWidthInChars * metrics.averageCharWidth());
    return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString MenuText(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A screen reader that starts listening after the menus were made.
class TActions::TAssistiveToolsWatch final : public QAccessible::ActivationObserver {
public:
    // Qt keeps the bare pointer given here, so the watch must stay at its address until its
    // destructor takes it off again.
    explicit TAssistiveToolsWatch(TActions& actions) : m_actions(actions) {
        QAccessible::installActivationObserver(this);
    }
    ~TAssistiveToolsWatch() override { QAccessible::removeActivationObserver(this); }
    // The flag is set before the call, because FillMenusForAssistiveTools returns at once while it
    // is false. When the tools stop listening the call therefore does nothing, and menus already
    // filled stay filled.
    void accessibilityActiveChanged(bool active) override {
        m_actions.m_assistiveToolsListen = active;
        m_actions.FillMenusForAssistiveTools();
    }

private:
    TActions& m_actions;
};

// Defined here, where TAssistiveToolsWatch is a complete type, as destroying the watch requires.
TActions::~TActions() = default;

TActions::TActions(QWidget* window, QMenuBar* bar) : QObject(window) {
    for (const TMenuEntry& entry : kMenuEntries) {
        // Separators and submenu rows carry no action. ClearRecentFiles has no row at all:
        // BuildRecentMenu makes it and fills its slot later in this constructor.
        if (!entry.action)
            continue;
        auto* action = new QAction(MenuText(entry.text), window);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(Keys(entry));
        action->setCheckable(entry.checkable);
        m_actions[Index(*entry.action)] = action;
    }
    // Must come before the loop over kMenuTitles, since BuildMenu adds these two menus when it
    // reaches the RowMenus row.
    m_rowMenus = {BuildRowMenu(window, TChannel::Flash1), BuildRowMenu(window, TChannel::Flash2)};
    bar->setObjectName(QStringLiteral("MainMenu"));
    AdoptDesktopLook(bar);
    for (const TMenuTitle& title : kMenuTitles) {
        QMenu* menu = bar->addMenu(MenuText(title.text));
        menu->setObjectName(QLatin1String(title.name));
        BuildMenu(window, menu, title.menu);
    }
    // The observer hears of changes only, so the present state is asked for once. No menu is
    // filled here, as the source of the recent files can be set only after construction.
    m_assistiveToolsListen = QAccessible::isActive();
    m_assistiveToolsWatch = std::make_unique<TAssistiveToolsWatch>(*this);
}

QAction* TActions::operator[](TAction action) const {
    return m_actions[Index(action)];
}

QAction* TActions::Row(TChannel channel, TRowAction action) const {
    return m_rowActions[ChannelIndex(channel)][static_cast<std::size_t>(action)];
}

QMenu* TActions::RowMenu(TChannel channel) const {
    return m_rowMenus[ChannelIndex(channel)];
}

void TActions::SetEnabled(TAction action, bool enabled) {
    (*this)[action]->setEnabled(enabled);
}

void TActions::SetChecked(TAction action, bool checked) {
    (*this)[action]->setChecked(checked);
}

// Starts from the table's text, not from the shown one, so that a later call replaces the step
// name instead of adding to it: "&Undo" with the step "Clear" becomes "&Undo Clear", and an empty
// step brings back "&Undo". The action must have a row in kMenuEntries, which ClearRecentFiles
// does not.
void TActions::ShowStepName(TAction action, const QString& step) {
    const auto entry =
        std::find_if(std::begin(kMenuEntries), std::end(kMenuEntries),
                     [action](const TMenuEntry& row) { return row.action == action; });
    const QString text = MenuText(entry->text);
    (*this)[action]->setText(step.isEmpty() ? text : text + QLatin1Char(' ') + step);
}

// The function is asked each time FillRecentMenu runs, so a changed list shows at the next
// opening. Until one is set, the menu is filled as if there were no files.
void TActions::SetRecentFilesSource(std::function<QStringList()> files) {
    m_recentFiles = std::move(files);
}

// Goes through the whole table and adds the rows whose menu is id, calling itself for a plain
// submenu such as Export. A submenu row must not name its own menu or one above it, or the calls
// would not end.
QMenu* TActions::BuildMenu(QWidget* window, QMenu* menu, TMenuId id) {
    // Made at the first choice row and shared by the others of the same menu, so that checking one
    // speed unchecks the rest. Hold is checkable but no choice, so it stays independent of them.
    QActionGroup* choices = nullptr;
    for (const TMenuEntry& entry : kMenuEntries) {
        if (entry.menu != id)
            continue;
        switch (entry.kind) {
        case K::Separator:
            menu->addSeparator();
            break;
        case K::Action: {
            QAction* action = (*this)[*entry.action];
            if (entry.choice) {
                if (!choices)
                    choices = new QActionGroup(menu);
                choices->addAction(action);
            }
            menu->addAction(action);
            break;
        }
        case K::Submenu:
            if (*entry.submenu == M::RowMenus) {
                for (QMenu* rowMenu : m_rowMenus)
                    menu->addMenu(rowMenu);
            } else if (*entry.submenu == M::Patterns) {
                QMenu* patterns = BuildPatternMenu(window);
                patterns->setTitle(MenuText(entry.text));
                menu->addMenu(patterns);
            } else if (*entry.submenu == M::OpenRecent) {
                QMenu* recent = BuildRecentMenu(window);
                recent->setTitle(MenuText(entry.text));
                menu->addMenu(recent);
            } else {
                QMenu* submenu = menu->addMenu(MenuText(entry.text));
                submenu->setObjectName(QLatin1String(entry.name));
                BuildMenu(window, submenu, *entry.submenu);
            }
            break;
        }
    }
    return menu;
}

QMenu* TActions::BuildRowMenu(QWidget* window, TChannel channel) {
    // The number shown is the channel's index plus one: Flash1 has index 0 and gets the title
    // "Flash &1" and the object name Flash1Menu.
    const int number = static_cast<int>(ChannelIndex(channel)) + 1;
    auto* menu =
        new QMenu(MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "Flash &%1")).arg(number), window);
    menu->setObjectName(QStringLiteral("Flash%1Menu").arg(number));
    for (const TRowEntry& entry : kRowEntries) {
        if (entry.separatorBefore)
            menu->addSeparator();
        QString text = MenuText(entry.text);
        // QString::arg warns at run time when a text has no place marker, and texts such as
        // "&Invert" have none.
        if (text.contains(QLatin1String("%1")))
            text = text.arg(number);
        QAction* action = menu->addAction(text);
        if (HasKey(entry.key)) {
            // Shown in the menu as the action's own key, but taken only while the menu itself
            // has the focus: on a step box these keys work the box's own row.
            action->setShortcut(entry.key);
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        action->setObjectName(
            QStringLiteral("Flash%1%2Action").arg(number).arg(QLatin1String(entry.name)));
        m_rowActions[ChannelIndex(channel)][static_cast<std::size_t>(entry.action)] = action;
    }
    return menu;
}

// Each pattern with its rate, so the menu itself says how fast it flashes.
QMenu* TActions::BuildPatternMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("PatternsMenu"));
    // Kept so that FillMenusForAssistiveTools can fill the menu without its being opened.
    m_patternMenu = menu;
    // Filled when first opened: fourteen actions the start-up need not wait for.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillPatternMenu(menu); });
    return menu;
}

void TActions::FillPatternMenu(QMenu* menu) {
    // An entry in the menu means it was filled before, so opening it again, or a tool that starts
    // to listen later, adds no duplicates.
    if (!menu->isEmpty())
        return;
    const auto patterns = PatternLibrary();
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        const TNamedPattern& pattern = patterns[index];
        const TSequenceFigures figures = SequenceFigures(pattern.flash1, pattern.flash2);
        // The faster channel decides the rate shown: 60 and 120 flashes per minute give 120.
        const double rate =
            std::max(figures.channels[0].flashesPerMinute, figures.channels[1].flashesPerMinute);
        QAction* action = menu->addAction(
            PatternMenuText(QCoreApplication::translate("gx5::TPatterns", pattern.name), rate));
        // Numbered from 0 by the place in PatternLibrary(), which patternChosen carries too; a
        // receiver has to look the pattern up in that same order.
        action->setObjectName(QStringLiteral("Pattern%1Action").arg(index));
        connect(action, &QAction::triggered, this,
                [this, index] { emit patternChosen(static_cast<int>(index)); });
    }
}

// The pattern menu is filled once, while the recent files menu is rebuilt at each call. Both
// pointers are set by the time the constructor has built the File and Steps menus.
void TActions::FillMenusForAssistiveTools() {
    if (!m_assistiveToolsListen)
        return;
    FillPatternMenu(m_patternMenu);
    FillRecentMenu(m_recentMenu);
}

// Collects the actions of m_actions that have a shortcut, leaving out Copy and Paste. The row
// menus' actions are not among them, since they are held in m_rowActions.
QList<QAction*> TActions::ProgramWideKeys() const {
    QList<QAction*> keyed;
    for (QAction* action : m_actions) {
        if (action && !action->shortcuts().isEmpty() && action != (*this)[TAction::Copy] &&
            action != (*this)[TAction::Paste])
            keyed << action;
    }
    return keyed;
}

QMenu* TActions::BuildRecentMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("RecentMenu"));
    m_recentMenu = menu;
    menu->setToolTipsVisible(true); // the whole path of an entry shortened in the middle
    // Owned by the menu but not yet added to it; FillRecentMenu puts it at the end at each
    // filling.
    auto* clear = new QAction(MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Clear Menu")), menu);
    clear->setObjectName(QStringLiteral("ClearRecentAction"));
    m_actions[Index(TAction::ClearRecentFiles)] = clear;
    // Filled when opened: the list is read only when first needed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillRecentMenu(menu); });
    return menu;
}

void TActions::FillRecentMenu(QMenu* menu) {
    QAction* clear = (*this)[TAction::ClearRecentFiles];
    // QMenu::clear deletes the actions the menu owns, and this one has the menu as its parent, so
    // it has to be taken out first.
    menu->removeAction(clear); // kept: the window has it wired
    menu->clear();
    const QStringList files = m_recentFiles ? m_recentFiles() : QStringList();
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString path = files[index];
        // The path goes in last, because arg fills the lowest marker still in the text: a path
        // holding "%1" or "%2" would otherwise have a later value put into it.
        QAction* action = menu->addAction(QStringLiteral("&%1  %2").arg(index + 1).arg(
            RecentFileLabel(path, menu->fontMetrics())));
        action->setObjectName(QStringLiteral("Recent%1Action").arg(index + 1));
        action->setToolTip(VisibleText(path));
        action->setData(path);
        // The path is captured by value, so the signal gives it in full however much the label was
        // shortened.
        connect(action, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
    }
    if (!files.isEmpty())
        menu->addSeparator();
    clear->setEnabled(!files.isEmpty());
    menu->addAction(clear);
}

} // namespace gx5
