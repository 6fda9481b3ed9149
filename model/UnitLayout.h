#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "FlashPattern.h"
#include "SequenceSet.h"

namespace gx5 {

// The client area of the unit's window, 608 x 434 below the menu bar: where every control and
// lamp sits, in pixels. The window lays itself out from these; the page draws its desktop
// layout from the same figures.
struct TBox {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr int kClientWidth = 608;
inline constexpr int kClientHeight = 434;

// The step boxes: sixteen columns, grouped by four, and a row for each channel.
inline constexpr std::array<int, kStepCount> kStepBoxLefts = {
    28, 41, 54, 67, 82, 95, 108, 121, 137, 150, 163, 176, 191, 204, 217, 230};
inline constexpr std::array<int, 2> kStepRowTops = {326, 346};
inline constexpr int kStepBoxWidth = 17;
inline constexpr int kLastFlash1BoxWidth = 19;
inline constexpr int kLastFlash2BoxWidth = 15;
inline constexpr int kStepBoxHeight = 13;
// The playing-step marks, in the free black band just above row 1.
inline constexpr int kStepMarksTop = 318;
inline constexpr int kStepMarksHeight = 5;

// The selector (RadioGroup1), its eight items, and the slot fields beside them.
inline constexpr TBox kSelectorBox = {425, 47, 173, 357};
inline constexpr char kSelectorTitle[] = " Selection from the Set  ";
inline constexpr char kSelectorHint[] = "Výběr ze sady sekvencí záblesků pro zobrazení a úpravy";
inline constexpr int kItemLeft = 433;
inline constexpr int kItemTop = 62;
inline constexpr int kItemWidth = 163;
inline constexpr int kItemHeight = 42;
inline constexpr int kSlotFieldLeft = 469;
inline constexpr int kSlotFieldWidth = 117;
inline constexpr int kSlotFieldHeight = 20;
inline constexpr int kFlash1FieldTop = 66; // sequence 0; each later one an item's height lower
inline constexpr int kFlash2FieldOffset = 16;
// A field shows at most this much of a slot text, the most a desktop line field holds; the Set
// keeps the whole text.
inline constexpr std::size_t kLongestShownText = 32767;

// The slot fields in the keyboard's order, as the original has it: 0A, 0B, then the other
// sequences' Flash 1 texts, then their Flash 2 texts.
std::array<int, kSlotCount> SlotFieldTabOrder();

// A step box's place: index 0 to 15 is Flash 1, 16 to 31 Flash 2.
TBox StepBoxBox(int index);
// A slot field's place: slots alternate Flash 1 and Flash 2.
TBox SlotFieldBox(int slot);

// A push button or a label, by its name in the window, with the unit's own caption and hint
// (the hints are the original unit's, in Czech, in every language).
struct TPlacedControl {
    const char* name;
    TBox box; // a label's width and height are its text's
    const char* text;
    const char* hint = nullptr;
};
std::span<const TPlacedControl> UnitButtons(); // ApplyBtn, LoadBtn, SaveBtn
std::span<const TPlacedControl> UnitLabels();  // Label1 to Label6, in the window's order

// What a lamp of the unit shows: always the same, or lit with a channel's steps.
enum class TLampRole { Steady, Flash1, Flash2 };

// One of the six pictures of the unit's lamps.
struct TUnitLamp {
    const char* name;           // the window's name for it: "Image5"
    TBox box;                   // in the client area
    const char* file;           // the picture, in assets/ and among the built-in pictures
    const char* accessibleName; // translated in the context "gx5::TClientArea"
    TLampRole role;
};

// The lamps in drawing order: a later picture lies over an earlier one.
std::span<const TUnitLamp> UnitLamps();

} // namespace gx5
