#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/RowTools.h"
#include "session/CommandTable.h"
#include "session/SetSession.h"
#include "model/UndoableEditing.h"
#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"

class QAction;
class QFontMetrics;
class QMenu;
class QMenuBar;
class QWidget;

namespace gx5 {

class TForm1;

// How a command runs in the window: its system's standard key, if it has one, and its
// handler. The commands themselves, their menus and their other keys are the core's table.
struct TCommandHandler {
    TCommand command;
    QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
    void (*run)(TForm1& form, bool checked) = nullptr;
};
struct TRowHandler {
    const char* name; // the row command's
    void (*run)(TForm1& form, TChannel channel) = nullptr;
};

// The tables, in MenuTable.cpp.
std::span<const TCommandHandler> CommandHandlers();
std::span<const TRowHandler> RowHandlers();

// A command's keys in the window: its standard key's bindings, then the table's.
QList<QKeySequence> DesktopKeys(TCommand command);

// Every action of the program, made from the tables above and owned by the window. The window
// wires each to its handler and sets their states through their names; the menu bar, the
// context menus and the keys all use these same actions.
class TActions final : public QObject {
    Q_OBJECT

public:
    // Makes the actions, the menu bar's menus in the window's bar, and the two row menus.
    TActions(QWidget* window, QMenuBar* bar);
    ~TActions() override;

    QAction* operator[](TCommand action) const;
    // A row's action by its row entry's name ("Paste"), or its tool's.
    QAction* Row(TChannel channel, std::string_view name) const;
    QAction* Row(TChannel channel, TRowTool tool) const;
    // Wires every command of the tables to what its row says it does, and every command the
    // session runs itself to the session.
    void ConnectCommands(TForm1& form, TSetSession& session);
    // The tools of a row, also its context menu.
    QMenu* RowMenu(TChannel channel) const;

    void SetEnabled(TCommand action, bool enabled);
    void SetChecked(TCommand action, bool checked);
    // Undo and Redo name the step they take back or make again: "Undo Apply".
    void ShowStepName(TCommand action, const QString& step);
    // The commands' states as the session, the player and the overview's window stand: Undo
    // and Redo with their steps, the speed, Hold and the single steps, Set Overview.
    void ShowStates(const TSetSession& session, bool overviewShown);

    // Steps > Patterns lists each pattern with its rate; File > Open Recent the given files,
    // asked for each time it opens.
    void SetRecentFilesSource(std::function<QStringList()> files);
    // A screen reader reads a menu's entries without opening it: while one listens, the menus
    // filled when opened are filled now, and again when the recent files change.
    void FillMenusForAssistiveTools();

    // The commands whose keys work in the program's other windows too (not Copy and Paste,
    // which work on the main window's focused field).
    QList<QAction*> ProgramWideKeys() const;

signals:
    void patternChosen(int index);
    void recentFileChosen(const QString& path);

private:
    QMenu* BuildMenu(QWidget* window, QMenu* menu, TMenuId id);
    QMenu* BuildRowMenu(QWidget* window, TChannel channel);
    QMenu* BuildPatternMenu(QWidget* window);
    void FillPatternMenu(QMenu* menu);
    QMenu* BuildRecentMenu(QWidget* window);
    void FillRecentMenu(QMenu* menu);

    std::array<QAction*, kCommandCount> m_actions{};
    std::array<std::vector<QAction*>, 2> m_rowActions{};
    std::array<QMenu*, 2> m_rowMenus{};
    std::function<QStringList()> m_recentFiles;
    QMenu* m_patternMenu = nullptr;
    QMenu* m_recentMenu = nullptr;
    class TAssistiveToolsWatch;
    std::unique_ptr<TAssistiveToolsWatch> m_assistiveToolsWatch;
    bool m_assistiveToolsListen = false;
};

// The menus' texts as shown, translated for the user.
QString MenuText(const char* text);

// An Open Recent entry: the path visible, shortened in the middle to about
// kRecentFileWidthInChars average characters, with its ampersands shown as such.
inline constexpr int kRecentFileWidthInChars = 60;
QString RecentFileLabel(const QString& path, const QFontMetrics& metrics);

} // namespace gx5
