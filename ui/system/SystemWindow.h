#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

#include "session/SystemSession.h"

class QComboBox;
class QLabel;
class QListWidget;
class QSpinBox;
class QTableWidget;
class QToolButton;

namespace gx5 {

class TSetFileDialogs;
struct TLampLayout;
class TQtTickTimer;
class TSystemView;

// A system of several units in a window of its own: every unit's lamps seen from the direction
// the user turns to, playing in step with their offsets; a view from above of the pieces of the
// circle coloured by their verdict under the chosen rule; the units' table, each field edited as
// the system file writes it, with undo; saved as the system file. The session decides; the
// window shows it.
class TSystemWindow final : public QWidget {
public:
    // dialogs: the file dialogs and error message, as the main window's.
    explicit TSystemWindow(TSetFileDialogs& dialogs, QWidget* parent = nullptr);
    ~TSystemWindow() override;

    // Opens a system file: false, with its mistakes said, when it does not read.
    bool OpenFile(const QString& path);
    // A new system of one unit: the chosen sequence of the Set in setPath (its texts when the
    // Set has no file).
    void StartNew(const QString& setPath, int sequence, const std::string& flash1,
                  const std::string& flash2);
    bool Save();
    bool SaveAs();

    TSystemSession& Session() { return m_session; }
    // For tests: what a close asks when there is unsaved work (Save, Discard or Cancel).
    enum class TClosingAnswer { Save, Discard, Cancel };
    std::function<TClosingAnswer()> askBeforeClosing;

    // Shows the session's state: after an edit, a tick, a new rule or direction.
    void ShowAll();
    void ShowStep();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTable();
    void FieldEdited(int row, int column);
    void ShowTable();
    void ShowVerdicts();
    void ShowSeen();
    void ShowCaption();
    bool WriteTo(const QString& path);
    TClosingAnswer AskBeforeClosing();

    TSetFileDialogs& m_dialogs;
    QString m_path;   // the system file, empty until saved
    QString m_folder; // where its Sets' paths start
    TSystemSession m_session;
    std::unique_ptr<TLampLayout> m_layout;
    std::unique_ptr<TQtTickTimer> m_ticks;
    TSystemView* m_view = nullptr;
    QLabel* m_seenSays = nullptr;
    QLabel* m_lamps = nullptr;
    QSpinBox* m_direction = nullptr;
    QComboBox* m_rule = nullptr;
    QTableWidget* m_table = nullptr;
    QListWidget* m_verdicts = nullptr;
    QLabel* m_status = nullptr;
    QToolButton* m_undo = nullptr;
    QToolButton* m_redo = nullptr;
    QToolButton* m_remove = nullptr;
    bool m_showing = false; // the table is being filled: its changes are no edits
};

} // namespace gx5
