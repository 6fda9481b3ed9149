#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "model/StepEditor.h"
#include "playback/FlashPlayer.h"
#include "setfile/SetFileActions.h"
#include "QtTickTimer.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gx5 {

// The main window and owner of all state: the Set with its editor, the player and the
// remembered set file name. Handlers make one call into the model, the player or the set file
// code and then show the state; nothing is ever read back from a slot field.
class TForm1 final : public QWidget {
public:
    // dialogs: where load and save ask for files and report errors; Qt's dialogs when null.
    explicit TForm1(TSetFileDialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    const TStepEditor& Editor() const { return m_editor; }
    const TFlashPlayer& Player() const { return m_player; }
    const TSetFileActions& Files() const { return m_files; }

    // Event handlers, named after their control and event.
    void FormCreate();
    void RadioGroup1Click(int sequence);
    void CheckBox1Click(int boxIndex);
    void ApplyBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();
    void Timer1Timer();

private:
    void CreateControls();
    void CreateLabels();
    void CreateButtons();
    void CreateSelector();
    void CreateSlotFields();
    void CreateStepBoxes();
    void CreatePictures();
    void ConnectEvents();
    void SetTabOrder();

    void ShowSet();
    void ShowSteps();
    void ShowLamps();

    std::unique_ptr<TSetFileDialogs> m_ownDialogs;
    TQtTickTimer m_ticks;
    TFlashPlayer m_player;
    TStepEditor m_editor;
    TSetFileActions m_files;

    QPushButton* m_applyButton = nullptr;
    QPushButton* m_loadButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QGroupBox* m_selector = nullptr;
    QButtonGroup* m_selectorItems = nullptr;
    std::array<QRadioButton*, kSequenceCount> m_items{};
    std::array<QLineEdit*, kSlotCount> m_slotFields{}; // in file order
    std::array<QCheckBox*, 2 * kStepCount> m_stepBoxes{};
    QLabel* m_flash1LeftLamp = nullptr;  // Image5
    QLabel* m_flash1RightLamp = nullptr; // Image9
    QLabel* m_flash2Lamp = nullptr;      // Image1
};

} // namespace gx5
