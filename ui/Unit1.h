#pragma once

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "actions/Actions.h"
#include "client/ClientArea.h"
#include "clipboard/ClipboardText.h"
#include "document/SetFolders.h"
#include "system/SystemWindow.h"
#include "application/WindowPlacement.h"
#include "document/RecentFiles.h"
#include "document/Settings.h"
#include "document/SetDocument.h"
#include "platform/QtTickTimer.h"
#include "session/SetSession.h"

namespace gx5 {

class TSetOverview;
struct TSheet;

// The main window over the core's one session (the Set, the rows being edited, the undo
// history, the player and the Set as a document) and the desktop's file flow. Its client
// area, 608 x 434, holds every control of the layout (built in ClientArea.cpp); the menu bar
// above it shows the actions (Actions.cpp), which the window wires to its handlers. A handler
// makes one call into the session or the document; the session then tells the window what
// changed, and the window shows only that. Nothing is ever read back from a slot field.
class TForm1 final : public QMainWindow, private TSessionObserver {
    Q_OBJECT

public:
    // dialogs: where load and save ask for files and report errors; Qt's dialogs when null.
    explicit TForm1(TSetFileDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    const TSetSession& Session() const { return m_session; }
    const TStepEditor& Editor() const { return m_session.Editor(); }
    const TFlashPlayer& Player() const { return m_session.Player(); }
    const TSetDocument& Document() const { return m_document; }
    const TEditHistory& History() const { return m_session.Edits().History(); }
    const TActions& Actions() const { return *m_actions; }
    QWidget* ClientArea() const { return m_client.area; }
    TSetOverview* Overview() const { return m_overview; } // null until first shown

    // Event handlers, named after their control and event.
    void FormCreate();
    void RadioGroup1Click(int sequence);
    void CheckBox1Click(int boxIndex);
    void ApplyBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();
    void Timer1Timer();

    // Loads a set file given by path, as "Load Set" loads the file chosen in its dialog. The
    // path is the file system's own bytes, as the command line gives them: a name that is not
    // valid UTF-8 still opens. A relative path is taken from the working folder.
    void OpenSetFile(const QByteArray& nativePath);
    // The same for the file given on the command line: nothing has been edited yet, so the
    // rows and lamps show the loaded Set's selected sequence, and that is where the session
    // starts (nothing to apply, nothing to undo, nothing to ask about when closing).
    void OpenSetFileAtStartUp(const QByteArray& nativePath);

    // The commands of the menus, the context menus and the keys.
    bool SaveClick();
    void SaveAsClick();
    void OpenRecentFile(const QString& path);
    void UndoClick();
    void RedoClick();
    void RowToolClick(TChannel channel, TRowTool tool);
    void SwapRowsClick();
    void CopyRowClick(TChannel channel);
    void PasteRowClick(TChannel channel);
    void CopySequenceClick();
    void PasteSequenceClick();
    // Edit > Copy and Paste: the focused step box's row, or the selected sequence when the
    // selector has the focus.
    void CopyClick();
    void PasteClick();
    void SpeedClick(TSpeed speed);
    void HoldClick(bool held);
    void StepForwardClick();
    void StepBackClick();
    void OverviewClick(bool shown);
    void PatternClick(int index);
    void CompareWithClick();
    // A system of several units, in a window of its own; the window it opened, for tests.
    void OpenSystemClick();
    void NewSystemClick();
    TSystemWindow* LastSystemWindow() const { return m_system; }
    void ExportAnimationClick();
    void ExportOverviewClick();
    void ExportSheetClick();
    void ExportPageClick();
    void ExportSiteClick();
    void PrintClick();
    void AboutClick();
    void AboutQtClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asks before closing loses work: a modified Set or steps not applied.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectEvents();
    void ConnectActions();

    // Shows what a change of the session touched, and only that.
    void SessionChanged(TChanges changes) override;
    bool OverviewShown() const;
    // The overview window, made hidden if it was not yet.
    void MakeOverview();
    std::optional<QString> ChooseRulesFile();
    void ShowRulesFaults(const QString& faults);
    TSheet Sheet() const;

    void ShowLamps();
    void ShowPlayingStep();
    void ShowActionStates();
    void ShowNothingPasted(TClipboardContent::TStatus status);
    void ShowOverview();
    void ShowCaption();

    std::unique_ptr<TSetFileDialogs> m_ownDialogs;
    TSettingsFailureReport m_previousSettingsReport; // given back when the window goes
    TSetFileDialogs* m_fileDialogs = nullptr;        // the dialogs' or its own
    TQtTickTimer m_ticks;
    TSetSession m_session;
    TSetDocument m_document;
    TClipboardReader m_clipboard;

    TClientArea m_client;
    TActions* m_actions = nullptr;      // a child of the window
    TSetOverview* m_overview = nullptr; // a window of its own, made when first asked for
    QPointer<TSystemWindow> m_system;   // the system window opened last, gone once closed
};

} // namespace gx5
