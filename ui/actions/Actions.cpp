/*
 * Turns the command tables into the window's actions and menus, and keeps them in step with the
 * session. The constructor makes the desktop commands' actions first, then the two row menus, then
 * the menu bar, because building a menu places actions that must already exist. ConnectCommands
 * then wires the actions, and ShowStates copies the session's answers onto them. Actions are found
 * by command in one array, where null marks a command with no action here. The pattern and
 * recent-file menus start empty and are filled when they open, or earlier while a screen reader
 * listens.
 */
#include "Actions.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "painting/ShownFigures.h"
#include "exports/SetExports.h"
#include "ui/Unit1.h"
#include "model/PatternLibrary.h"
#include "model/SequenceFigures.h"

namespace gx5 {

namespace {

// The QT_TRANSLATE_NOOP in BuildRecentMenu names this same context; the two must agree for its
// translation to be found.
constexpr const char* kContext = "gx5::TMenuBar";

using M = TMenuId;
using K = TCommandEntry::TKind;

bool OnDesktop(unsigned frontEnds) {
    return (frontEnds & kDesktop) != 0;
}

// An empty string means no keys; null is not accepted, as the first character is read at once.
// Several keys are parted by a semicolon and a space, so "Ctrl+Z; Alt+Backspace" gives two.
QList<QKeySequence> KeysOf(const char* keys) {
    if (!*keys)
        return {};
    return QKeySequence::listFromString(QLatin1String(keys), QKeySequence::PortableText);
}

std::size_t Index(TCommand action) {
    return static_cast<std::size_t>(action);
}

void AdoptDesktopLook(QMenuBar* bar) {
    // The menu bar reads as the desktop's own, not in the client area's black and small font.
    QPalette systemPalette = QApplication::palette();
    // Each role is written back to mark it as set. Qt lets a widget inherit whatever its own
    // palette leaves unset, so a plain copy would take the parent's colours again.
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        systemPalette.setBrush(colorRole, systemPalette.brush(colorRole));
    }
    bar->setPalette(systemPalette);
    QFont systemFont = QApplication::font();
    // Setting the family and size to what they already are marks them as set too, so the parent's
    // font does not replace them.
    systemFont.setFamily(systemFont.family());
    systemFont.setPointSizeF(systemFont.pointSizeF());
    bar->setFont(systemFont);
}

} // namespace

// The order counts, since a menu shows an action's first shortcut: the system's bindings lead and
// the table's follow. A command with no handler row, or with UnknownKey, has the table's keys
// alone.
QList<QKeySequence> DesktopKeys(TCommand command) {
    QList<QKeySequence> keys;
    for (const TCommandHandler& handler : CommandHandlers()) {
        if (handler.command == command)
            keys = QKeySequence::keyBindings(handler.standardKey);
    }
    return keys + KeysOf(EntryOf(command).keys);
}

// Shortened first and doubled after, so the extra ampersands neither use up width nor get cut
// apart. With an average character of 7 pixels the limit is 420 pixels; "R&D.txt" becomes
// "R&&D.txt", which the menu shows as R&D.txt.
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
    explicit TAssistiveToolsWatch(TActions& actions) : m_actions(actions) {
        QAccessible::installActivationObserver(this);
    }
    ~TAssistiveToolsWatch() override { QAccessible::removeActivationObserver(this); }
    // When listening ends, the fill call returns at once and the menus keep what they hold.
    void accessibilityActiveChanged(bool active) override {
        m_actions.m_assistiveToolsListen = active;
        m_actions.FillMenusForAssistiveTools();
    }

private:
    TActions& m_actions;
};

// Defined here because the unique_ptr needs the complete TAssistiveToolsWatch to delete it, and
// the header only declares that class.
TActions::~TActions() = default;

TActions::TActions(QWidget* window, QMenuBar* bar) : QObject(window) {
    for (const TCommandEntry& entry : CommandEntries()) {
        // Entries without a command, such as separators, get no action, and commands not meant for
        // the desktop leave their slot null.
        if (!entry.command || !OnDesktop(entry.frontEnds))
            continue;
        auto* action = new QAction(MenuText(entry.text), window);
        action->setObjectName(QLatin1String(entry.name));
        action->setShortcuts(DesktopKeys(*entry.command));
        action->setCheckable(entry.checkable);
        m_actions[Index(*entry.command)] = action;
    }
    // Made before the menu bar, since BuildMenu adds these menus to it, and listed in the order of
    // ChannelIndex, by which RowMenu looks them up.
    m_rowMenus = {BuildRowMenu(window, TChannel::Flash1), BuildRowMenu(window, TChannel::Flash2)};
    bar->setObjectName(QStringLiteral("MainMenu"));
    AdoptDesktopLook(bar);
    for (const TMenuTitle& title : MenuTitles()) {
        if (!OnDesktop(title.frontEnds))
            continue;
        QMenu* menu = bar->addMenu(MenuText(title.text));
        menu->setObjectName(QLatin1String(title.name));
        BuildMenu(window, menu, title.menu);
    }
    // Asked once here, because the observer reports only later changes. The watch comes last: its
    // notice fills two menus that BuildMenu must have made by then.
    m_assistiveToolsListen = QAccessible::isActive();
    m_assistiveToolsWatch = std::make_unique<TAssistiveToolsWatch>(*this);
}

// Null for a command without an action. SetEnabled, SetChecked and ShowStepName use the result
// untested, so call them only for commands that have one.
QAction* TActions::operator[](TCommand action) const {
    return m_actions[Index(action)];
}

// An entry's position in RowCommands is also its action's position in m_rowActions; an unknown
// name gives null.
QAction* TActions::Row(TChannel channel, std::string_view name) const {
    const auto entries = RowCommands();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (name == entries[index].name)
            return m_rowActions[ChannelIndex(channel)][index];
    }
    return nullptr;
}

QAction* TActions::Row(TChannel channel, TRowTool tool) const {
    for (const TRowCommand& entry : RowCommands()) {
        if (entry.tool == tool)
            return Row(channel, entry.name);
    }
    return nullptr;
}

// Call it once: a second call would connect everything again and run each command twice. For the
// same reason a command with a handler of its own must not also be one the session runs itself.
void TActions::ConnectCommands(TForm1& form, TSetSession& session) {
    for (const TCommandHandler& handler : CommandHandlers()) {
        if (handler.run)
            connect((*this)[handler.command], &QAction::triggered, &form,
                    [&form, run = handler.run](bool checked) { run(form, checked); });
    }
    // These connections hold a reference to the session, so it must live as long as the form and
    // the actions can trigger them.
    for (const TCommandEntry& entry : CommandEntries()) {
        if (entry.command && TSetSession::RunsItself(*entry.command) && (*this)[*entry.command])
            connect((*this)[*entry.command], &QAction::triggered, &form,
                    [&session, command = *entry.command] { session.Run(command); });
    }
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        // A handler's name must match an entry of RowCommands, or Row returns null and nothing is
        // connected.
        for (const TRowHandler& handler : RowHandlers())
            connect(Row(channel, handler.name), &QAction::triggered, &form,
                    [&form, channel, run = handler.run] { run(form, channel); });
    }
}

QMenu* TActions::RowMenu(TChannel channel) const {
    return m_rowMenus[ChannelIndex(channel)];
}

void TActions::SetEnabled(TCommand action, bool enabled) {
    (*this)[action]->setEnabled(enabled);
}

void TActions::SetChecked(TCommand action, bool checked) {
    (*this)[action]->setChecked(checked);
}

// Starts from the table's text rather than the action's present one, so after "Undo Apply" a step
// named Clear gives "Undo Clear", not "Undo Apply Clear". An empty step leaves the plain text.
void TActions::ShowStepName(TCommand action, const QString& step) {
    const QString text = MenuText(EntryOf(action).text);
    (*this)[action]->setText(step.isEmpty() ? text : text + QLatin1Char(' ') + step);
}

void TActions::ShowStates(const TSetSession& session, bool overviewShown) {
    for (const TCommandEntry& entry : CommandEntries()) {
        if (!entry.command || !(*this)[*entry.command])
            continue;
        const TCommandState state =
            session.State(*entry.command, {.overviewShown = overviewShown});
        SetEnabled(*entry.command, state.enabled);
        // setChecked does not emit triggered, so showing a state does not run the command.
        if (entry.checkable)
            SetChecked(*entry.command, state.checked);
        if (*entry.command == TCommand::Undo || *entry.command == TCommand::Redo)
            ShowStepName(*entry.command, QString::fromStdString(state.step));
    }
}

void TActions::SetRecentFilesSource(std::function<QStringList()> files) {
    m_recentFiles = std::move(files);
}

// Takes the entries of one menu in table order and calls itself for ordinary submenus, so the
// table must not lead a submenu back to itself.
QMenu* TActions::BuildMenu(QWidget* window, QMenu* menu, TMenuId id) {
    QActionGroup* choices = nullptr;
    for (const TCommandEntry& entry : CommandEntries()) {
        if (entry.menu != id || !OnDesktop(entry.frontEnds))
            continue;
        switch (entry.kind) {
        case K::Separator:
            menu->addSeparator();
            break;
        case K::Command: {
            QAction* action = (*this)[*entry.command];
            // The group is made at the menu's first choice and shared by the later ones. Action
            // groups are exclusive by default, so checking one choice unchecks the others in that
            // menu.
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
    const int number = static_cast<int>(ChannelIndex(channel)) + 1;
    auto* menu =
        new QMenu(MenuText(RowMenuText()).arg(number), window);
    menu->setObjectName(QStringLiteral("Flash%1Menu").arg(number));
    for (const TRowCommand& entry : RowCommands()) {
        if (entry.separatorBefore)
            menu->addSeparator();
        QString text = MenuText(entry.text);
        // arg() logs a warning when a text has no place marker, so only texts with one get the
        // row's number.
        if (text.contains(QLatin1String("%1")))
            text = text.arg(number);
        QAction* action = menu->addAction(text);
        if (*entry.keys) {
            // Shown in the menu as the action's own key, but taken only while the menu itself
            // has the focus: on a step box these keys work the box's own row.
            action->setShortcuts(KeysOf(entry.keys));
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        action->setObjectName(
            QStringLiteral("Flash%1%2Action").arg(number).arg(QLatin1String(entry.name)));
        // One action per table entry, with separators left out; Row depends on the positions
        // matching.
        m_rowActions[ChannelIndex(channel)].push_back(action);
    }
    return menu;
}

// Each pattern with its rate, so the menu itself says how fast it flashes.
QMenu* TActions::BuildPatternMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("PatternsMenu"));
    m_patternMenu = menu;
    // Filled when first opened: fourteen actions the start-up need not wait for.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillPatternMenu(menu); });
    return menu;
}

void TActions::FillPatternMenu(QMenu* menu) {
    // The menu signals every opening, and a screen reader may have had it filled already; this
    // keeps the patterns from being added twice.
    if (!menu->isEmpty())
        return;
    const auto patterns = PatternLibrary();
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        const TNamedPattern& pattern = patterns[index];
        const TSequenceFigures figures = SequenceFigures(pattern.flash1, pattern.flash2);
        // The faster channel speaks for the pattern: with 60 and 120 flashes a minute, the menu
        // gives 120.
        const double rate =
            std::max(figures.channels[0].flashesPerMinute, figures.channels[1].flashesPerMinute);
        QAction* action = menu->addAction(
            PatternMenuText(QCoreApplication::translate("gx5::TPatterns", pattern.name), rate));
        action->setObjectName(QStringLiteral("Pattern%1Action").arg(index));
        connect(action, &QAction::triggered, this,
                [this, index] { emit patternChosen(static_cast<int>(index)); });
    }
}

void TActions::FillMenusForAssistiveTools() {
    if (!m_assistiveToolsListen)
        return;
    FillPatternMenu(m_patternMenu);
    FillRecentMenu(m_recentMenu);
}

// Row tools are not in m_actions, so their keys stay out of this list. The null test comes first
// because some slots may be empty.
QList<QAction*> TActions::ProgramWideKeys() const {
    QList<QAction*> keyed;
    for (QAction* action : m_actions) {
        if (action && !action->shortcuts().isEmpty() && action != (*this)[TCommand::Copy] &&
            action != (*this)[TCommand::Paste])
            keyed << action;
    }
    return keyed;
}

QMenu* TActions::BuildRecentMenu(QWidget* window) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("RecentMenu"));
    m_recentMenu = menu;
    menu->setToolTipsVisible(true); // the whole path of an entry shortened in the middle
    auto* clear = new QAction(MenuText(QT_TRANSLATE_NOOP("gx5::TMenuBar", "&Clear Menu")), menu);
    clear->setObjectName(QStringLiteral("ClearRecentAction"));
    // Stored under its command so that lookups by command, such as the one in FillRecentMenu, find
    // it.
    m_actions[Index(TCommand::ClearRecentFiles)] = clear;
    // Filled when opened: the list is read only when first needed.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { FillRecentMenu(menu); });
    return menu;
}

void TActions::FillRecentMenu(QMenu* menu) {
    // Taken out before the menu is emptied, because QMenu::clear deletes actions the menu owns,
    // and this one is its child. On the first filling it is not in the menu yet, and removing it
    // does nothing.
    QAction* clear = (*this)[TCommand::ClearRecentFiles];
    menu->removeAction(clear); // kept: the window has it wired
    menu->clear();
    // With no source set, the list counts as empty.
    const QStringList files = m_recentFiles ? m_recentFiles() : QStringList();
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString path = files[index];
        // The number goes in first and the path last, so a "%1" within a file name is not taken
        // for a place marker. The first file gets the access key 1.
        QAction* action = menu->addAction(QStringLiteral("&%1  %2").arg(index + 1).arg(
            RecentFileLabel(path, menu->fontMetrics())));
        action->setObjectName(QStringLiteral("Recent%1Action").arg(index + 1));
        action->setToolTip(VisibleText(path));
        // The path as given, since the label is shortened and has doubled ampersands. The signal
        // below sends the same unaltered path, from a copy that outlasts this local list.
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { emit recentFileChosen(path); });
    }
    if (!files.isEmpty())
        menu->addSeparator();
    // Clear Menu always ends the list, and is greyed when there is nothing to clear.
    clear->setEnabled(!files.isEmpty());
    menu->addAction(clear);
}

} // namespace gx5
