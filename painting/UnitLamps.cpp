/*
 * Reads lamp pictures from the program's resources and lays them out for the animations.
 */
#include "UnitLamps.h"

#include "RawPicture.h"

namespace gx5 {

QImage LampPicture(const TUnitLamp& lamp, bool dense) {
    return ReadRawPicture(
        QStringLiteral(":/lamps/%1%2.raw")
            .arg(QLatin1String(lamp.file), dense ? QStringLiteral("@2x") : QString()));
}

TLampLayout UnitLampLayout() {
    TLampLayout layout;
    for (const TUnitLamp& lamp : UnitLamps()) {
        // The cut starts at the picture's own corner; the box's corner only places it.
        const QRect box = Rect(lamp.box);
        layout.lamps.push_back(
            {LampPicture(lamp, false).copy(QRect(QPoint(), box.size())), box.topLeft(), lamp.role});
    }
    return layout;
}

} // namespace gx5
