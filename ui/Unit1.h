#pragma once

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>

#include "model/EditHistory.h"
#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"
#include "setfile/SetFileActions.h"
#include "ClientArea.h"
#include "ClipboardText.h"
#include "RecentFiles.h"
#include "platform/QtTickTimer.h"

class QMenu;

namespace gx5 {

class TSetOverview;

// Where the file dialogs open and "Set1.txt" is proposed: the program's own folder when the
// user may write there, so a portable copy keeps its Sets beside it; otherwise, as for a
// program installed in /usr/bin, the user's documents folder (made if missing), where a
// first save can work.
QString SetFolderFor(const QString& programFolder);

// Where a window of this size opens: at the preferred corner when the whole window fits the
// available area there, otherwise moved just enough to fit (never resized); a window larger
// than the area keeps its top-left corner inside it.
QPoint FittedWindowPosition(QPoint preferred, QSize size, const QRect& available);

// A path in the file system's own bytes made absolute against the working folder.
QByteArray AbsoluteNativePath(const QByteArray& path);

inline const QString kProgramTitle = QStringLiteral("GX-5 Simulator");

// The main window and owner of all state: the Set with its editor, the player, the remembered
// set file name and the undo history. Its client area, 608 x 434, holds every control of the
// layout (built in ClientArea.cpp); the menu bar sits above it (MenuBar.cpp). Handlers make one
// call into the model, the player or the set file code and then show the state; nothing is
// ever read back from a slot field.
class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // dialogs: where load and save ask for files and report errors; Qt's dialogs when null.
    explicit TForm1(TSetFileDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    const TStepEditor& Editor() const { return m_editor; }
    const TFlashPlayer& Player() const { return m_player; }
    const TSetFileActions& Files() const { return m_files; }
    const TEditHistory& History() const { return m_history; }
    QWidget* ClientArea() const { return m_client.area; }

    // Event handlers, named after their control and event.
    void FormCreate();
    void RadioGroup1Click(int sequence);
    void CheckBox1Click(int boxIndex);
    void ApplyBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();

    // File > Save (the Set's own file, asking only when it has none), Save As… (always asks),
    // Open Recent and its Clear Menu. SaveClick returns whether the Set was saved.
    bool SaveClick();
    void SaveAsClick();
    void OpenRecentFile(const QString& path);
    void ClearRecentClick();
    void FillRecentMenu(QMenu* menu);
    // Whether the Set differs from what was last loaded or saved (or from the start-up Set).
    bool IsModified() const;
    void Timer1Timer();

    // Edit > Undo and Redo.
    void UndoClick();
    void RedoClick();

    // The editing tools of the menus, the context menus and the keys.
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

    // Playback > Speed, Hold, Step Forward and Step Back.
    void SpeedClick(TSpeed speed);
    void HoldClick(bool held);
    void StepForwardClick();
    void StepBackClick();

    // View > Set Overview: shows or hides the overview of all eight sequences.
    void OverviewClick(bool shown);
    bool OverviewShown() const;
    TSetOverview* Overview() const { return m_overview; } // null until first shown

    // Steps > Patterns: fills the edited rows with a pattern of the library.
    void PatternClick(int index);

    // File > Export > Animation… and Pattern Sheet (PDF)…, File > Print….
    void ExportAnimationClick();
    void ExportSheetClick();
    void PrintClick();

    // Help > About GX-5 Simulator and About Qt.
    void AboutClick();
    void AboutQtClick();

    // Loads a set file given by path, as "Load Set" loads the file chosen in its dialog. The
    // path is the file system's own bytes, as the command line gives them: a name that is not
    // valid UTF-8 still opens. A relative path is taken from the working folder.
    void OpenSetFile(const QByteArray& nativePath);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Asks before closing loses work: a modified Set or steps not applied.
    void closeEvent(QCloseEvent* event) override;

private:
    void ConnectEvents();

    // Makes one change through the editor and records it as one undo step, named for the Edit
    // menu; nothing is recorded when nothing changed. Selection steps merge with each other.
    template <typename TChange>
    void Edit(const QString& name, TChange change, bool selection = false);
    // Returns whether the Set was replaced (the load worked).
    bool ReplaceSetWith(std::optional<TSlotTexts> loaded);
    void SetSaved();
    void RestoreState(const TEditorState& state);
    std::optional<TChannel> FocusedStepRow() const;
    bool SelectorHasFocus() const;

    void ShowSet();
    void ShowSelection();
    void ShowSteps();
    void ShowUnapplied();
    void ShowLamps();
    void ShowPlayingStep();
    void ShowPlaybackState();
    void ShowClipboardTooLong();
    void ShowOverview();
    void ShowCaption();

    std::unique_ptr<TSetFileDialogs> m_ownDialogs;
    TQtTickTimer m_ticks;
    TFlashPlayer m_player;
    TStepEditor m_editor;
    TSetFileActions m_files;
    TEditHistory m_history;
    TClipboardReader m_clipboard;
    TSequenceSet m_savedSet; // as last loaded or saved, or as at start-up
    TRecentFiles m_recentFiles;

    TClientArea m_client;
    std::array<QMenu*, 2> m_rowMenus{};
    TSetOverview* m_overview = nullptr; // a window of its own, made when first asked for
};

} // namespace gx5
