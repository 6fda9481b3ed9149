#pragma once

#include <QString>

#include <array>

#include "model/SequenceSet.h"
#include "exports/Animation.h"
#include "model/StepEditor.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QWidget;

namespace gx5 {

class TStepBoxStyle;
class TStepMarks;

// Every control of the client area, 608 x 434 below the menu bar, as the window's handlers and
// view updates reach them. The widgets belong to the window.
struct TClientArea {
    QWidget* area = nullptr;
    std::array<QLabel*, 2> rowLabels{}; // "Flash 1", "Flash 2"
    QGroupBox* selector = nullptr;      // RadioGroup1
    QButtonGroup* selectorItems = nullptr;
    std::array<QRadioButton*, kSequenceCount> items{};
    std::array<QLineEdit*, kSlotCount> slotFields{}; // in file order
    std::array<QCheckBox*, 2 * kStepCount> stepBoxes{};
    TStepMarks* stepMarks = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* loadButton = nullptr;
    QPushButton* saveButton = nullptr;
    QLabel* flash1LeftLamp = nullptr;  // Image5
    QLabel* flash1RightLamp = nullptr; // Image9
    QLabel* flash2Lamp = nullptr;      // Image1
    TStepBoxStyle* style = nullptr;    // of the step boxes and buttons
};

// Gives the window its black ground and fonts and fills its client area from the layout's
// tables: labels, lamp pictures, the selector with its slot fields, the step boxes with the
// playing-step marks, and the buttons, in the keyboard order of the original.
TClientArea BuildClientArea(QMainWindow& window);

// Step boxes 0 to 15 are Flash 1, 16 to 31 Flash 2.
TChannel StepBoxChannel(int boxIndex);

// The property that marks a strobe lamp's picture, hidden while the lamp is dark.
inline constexpr char kStrobeLampProperty[] = "strobeLamp";

// "Flash 1" or "Flash 2" in the user's language, for undo steps and screen readers (the row
// labels keep the unit's own captions).
QString ChannelName(TChannel channel);

} // namespace gx5
