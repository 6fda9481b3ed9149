/*
 * Keeps the unit's lamps in one table, from which the window's list, the pictures and the
 * animation layout are all taken, so a change to a row reaches each of them.
 */
#include "UnitLamps.h"

#include "RawPicture.h"

namespace gx5 {

namespace {

// Boxes are left, top, width, height. The order matters where they overlap: "strobe-right" spans x
// 315 to 346 and "red-lamp-large" starts at 340, so the strobe must come later to lie on top. The
// accessible names are only marked here and need translating when used.
const TUnitLamp kLamps[] = {
    {"Image3",
     {12, 134, 41, 65},
     "green-lamp",
     QT_TRANSLATE_NOOP("gx5::TClientArea", "Green lamp"),
     TLampRole::Steady},
    {"Image4",
     {340, 185, 69, 69},
     "red-lamp-large",
     QT_TRANSLATE_NOOP("gx5::TClientArea", "Red lamp"),
     TLampRole::Steady},
    {"Image5",
     {41, 168, 32, 29},
     "strobe-left",
     QT_TRANSLATE_NOOP("gx5::TClientArea", "Flash 1 lamp"),
     TLampRole::Flash1},
    {"Image1",
     {212, 148, 33, 33},
     "strobe-centre",
     QT_TRANSLATE_NOOP("gx5::TClientArea", "Flash 2 lamp"),
     TLampRole::Flash2},
    {"Image7",
     {248, 97, 41, 41},
     "red-lamp-small",
     QT_TRANSLATE_NOOP("gx5::TClientArea", "Small red lamp"),
     TLampRole::Steady},
    {"Image9",
     {315, 208, 32, 39},
     "strobe-right",
     QT_TRANSLATE_NOOP("gx5::TClientArea", "Flash 1 lamp, right"),
     TLampRole::Flash1},
};

} // namespace

std::span<const TUnitLamp> UnitLamps() {
    return kLamps;
}

QImage LampPicture(const TUnitLamp& lamp, bool dense) {
    return ReadRawPicture(
        QStringLiteral(":/lamps/%1%2.raw")
            .arg(QLatin1String(lamp.file), dense ? QStringLiteral("@2x") : QString()));
}

TLampLayout UnitLampLayout() {
    TLampLayout layout;
    for (const TUnitLamp& lamp : kLamps)
        layout.lamps.push_back({LampPicture(lamp, false).copy(QRect(QPoint(), lamp.box.size())),
                                lamp.box.topLeft(), lamp.role});
    return layout;
}

} // namespace gx5
