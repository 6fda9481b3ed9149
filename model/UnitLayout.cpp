/*
 * Holds the tables of the unit's buttons, labels and lamps, and computes the places that follow a
 * regular grid. Step boxes and slot fields are derived from an index and the constants of the
 * header, while the irregular controls are listed one by one. The tables are constant and live as
 * long as the program, so the spans handed out stay valid.
 */
#include "UnitLayout.h"

#include <cstddef>

#include "Translatable.h"

namespace gx5 {

namespace {

const TPlacedControl kButtons[] = {
    {"ApplyBtn", {308, 326, 93, 29}, "Apply", "Uloží aktuální sekvenci záblesků do sady"},
    {"LoadBtn", {28, 374, 133, 29}, "Load Set", "Přečte sadu 8 sekvencí záblesků ze souboru"},
    {"SaveBtn", {267, 374, 133, 29}, "Save Set", "Uloží sadu 8 sekvencí záblesků do souboru"},
};

const TPlacedControl kLabels[] = {
    {"Label3", {12, 8, 0, 0}, "Glimmerix"},
    {"Label4", {60, 36, 0, 0}, "Light Unit"},
    {"Label5", {328, 12, 0, 0}, "GX-5, GX-5X, GX-5XL flash simulator"},
    {"Label6", {36, 412, 0, 0},
     "Glimmerix Light Works  \u00b7  www.glimmerix.example  \u00b7  7 Beacon Lane, Lumenford"},
    {"Label1", {248, 326, 0, 0}, "Flash 1"},
    {"Label2", {248, 346, 0, 0}, "Flash 2"},
};

// The order matters where pictures overlap: Image5 starts at x 41, inside Image3, which ends at
// 53, so it has to come later to lie on top.
const TUnitLamp kLamps[] = {
    {"Image3", {12, 134, 41, 65}, "green-lamp",
     GX5_TRANSLATABLE("gx5::TClientArea", "Green lamp"), TLampRole::Steady},
    {"Image4", {340, 185, 69, 69}, "red-lamp-large",
     GX5_TRANSLATABLE("gx5::TClientArea", "Red lamp"), TLampRole::Steady},
    {"Image5", {41, 168, 32, 29}, "strobe-left",
     GX5_TRANSLATABLE("gx5::TClientArea", "Flash 1 lamp"), TLampRole::Flash1},
    {"Image1", {212, 148, 33, 33}, "strobe-centre",
     GX5_TRANSLATABLE("gx5::TClientArea", "Flash 2 lamp"), TLampRole::Flash2},
    {"Image7", {248, 97, 41, 41}, "red-lamp-small",
     GX5_TRANSLATABLE("gx5::TClientArea", "Small red lamp"), TLampRole::Steady},
    {"Image9", {315, 208, 32, 39}, "strobe-right",
     GX5_TRANSLATABLE("gx5::TClientArea", "Flash 1 lamp, right"), TLampRole::Flash1},
};

} // namespace

TBox StepBoxBox(int index) {
    // Index 20 is column 4 of the second row: left 82, top 346, width 17. Only the last box of
    // each row, index 15 or 31, has a width of its own.
    const int step = index % kStepCount;
    int width = kStepBoxWidth;
    if (index == kStepCount - 1)
        width = kLastFlash1BoxWidth;
    else if (index == 2 * kStepCount - 1)
        width = kLastFlash2BoxWidth;
    return {kStepBoxLefts[static_cast<std::size_t>(step)],
            kStepRowTops[index < kStepCount ? 0 : 1], width, kStepBoxHeight};
}

std::array<int, kSlotCount> SlotFieldTabOrder() {
    // Maps a tab position to a slot. Sequence 1 puts slot 2 at position 2 and slot 3 at position
    // 9; sequence 7 puts slots 14 and 15 at positions 8 and 15, so every position is filled.
    std::array<int, kSlotCount> order{0, 1};
    for (int sequence = 1; sequence < kSequenceCount; ++sequence) {
        order[static_cast<std::size_t>(sequence + 1)] = 2 * sequence;
        order[static_cast<std::size_t>(sequence + kSequenceCount)] = 2 * sequence + 1;
    }
    return order;
}

TBox SlotFieldBox(int slot) {
    // Slot 5 is the Flash 2 text of sequence 2: its top is 66 + 42 * 2 + 16 = 166.
    const int sequence = slot / 2;
    return {kSlotFieldLeft,
            kFlash1FieldTop + kItemHeight * sequence + (slot % 2 == 1 ? kFlash2FieldOffset : 0),
            kSlotFieldWidth, kSlotFieldHeight};
}

std::span<const TPlacedControl> UnitButtons() {
    return kButtons;
}

std::span<const TPlacedControl> UnitLabels() {
    return kLabels;
}

std::span<const TUnitLamp> UnitLamps() {
    return kLamps;
}

} // namespace gx5
