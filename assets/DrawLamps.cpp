// Draws the six lamp pictures of the window, at 1x and at 2x for high-density screens, as
// 24-bit PNGs on black (the program's icon is assets/icons/). Run by hand after changing a lamp:
//   build/assets/gx5_draw_lamps assets
// and commit the pictures it writes.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

using TDraw = std::function<void(QPainter&, QSizeF)>;

// Width and height are in 1x pixels, and draw gets its area in the same units at either scale.
struct TLampPicture {
    const char* name;
    int width;
    int height;
    TDraw draw;
};

// Leaves the painter without a pen. Both kinds of lamp call this first and rely on that, so their
// later shapes get no outline.
void Glow(QPainter& p, QPointF centre, qreal radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    QColor transparent = colour;
    transparent.setAlpha(0);
    colour.setAlpha(110);
    glow.setColorAt(0.0, colour);
    glow.setColorAt(1.0, transparent);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// A steady lamp: a coloured glass dome with a soft glow and a highlight, on a dark socket.
TDraw SteadyLamp(QColor glass, QColor core, qreal domeWidth, qreal domeHeight) {
    // Captures by value, because the returned function runs after the parameters are gone.
    return [=](QPainter& p, QSizeF area) {
        const QPointF centre(area.width() / 2.0, area.height() * 0.42);
        Glow(p, centre, qMin(area.width(), area.height()) * 0.5, glass);

        // The socket starts 0.42 of the dome's height below the centre, while the dome reaches
        // 0.5, so the dome, painted later, overlaps it. For the green lamp (63 high, dome 40) the
        // centre is at 26.46, the socket runs from 43.26 to 62 and the dome ends at 46.46.
        QRectF socket(centre.x() - domeWidth * 0.42, centre.y() + domeHeight * 0.42,
                      domeWidth * 0.84, area.height() - centre.y() - domeHeight * 0.42 - 1);
        QLinearGradient metal(socket.topLeft(), socket.topRight());
        metal.setColorAt(0.0, QColor(40, 40, 44));
        metal.setColorAt(0.5, QColor(120, 120, 128));
        metal.setColorAt(1.0, QColor(30, 30, 34));
        p.setBrush(metal);
        p.drawRoundedRect(socket, 2, 2);

        // The light comes from the upper left. The radius is half the dome's width plus the 0.12
        // shift, so the darkest colour is reached about at the right edge: 17 + 4.08 = 21.08 for a
        // dome 34 wide.
        QRadialGradient dome(centre - QPointF(domeWidth * 0.12, domeHeight * 0.15),
                             domeWidth * 0.62);
        dome.setColorAt(0.0, core);
        dome.setColorAt(0.45, glass);
        dome.setColorAt(1.0, glass.darker(260));
        p.setBrush(dome);
        p.drawEllipse(centre, domeWidth / 2, domeHeight / 2);

        // The gradient and the ellipse share centre and radius, so the highlight has faded out
        // completely at its rim.
        QRadialGradient shine(centre - QPointF(domeWidth * 0.16, domeHeight * 0.2),
                              domeWidth * 0.18);
        shine.setColorAt(0.0, QColor(255, 255, 255, 200));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        p.setBrush(shine);
        p.drawEllipse(centre - QPointF(domeWidth * 0.16, domeHeight * 0.2), domeWidth * 0.18,
                      domeWidth * 0.18);
    };
}

// A strobe in full flash: a white core, a blue-white halo and a star of rays.
TDraw Strobe(qreal rayAngle) {
    return [=](QPainter& p, QSizeF area) {
        const QPointF centre(area.width() / 2.0, area.height() / 2.0);
        const qreal radius = qMin(area.width(), area.height()) / 2.0;
        Glow(p, centre, radius, QColor(170, 200, 255));

        p.save();
        p.translate(centre);
        // Long rays stand 90 degrees apart, so a start angle of 90 would look the same as 0.
        p.rotate(rayAngle);
        for (int ray = 0; ray < 8; ++ray) {
            // Even rays are long and odd ones short: 15.19 and 9.3 for a 31 x 32 picture, whose
            // radius is 15.5.
            const qreal length = radius * (ray % 2 == 0 ? 0.98 : 0.6);
            QPainterPath path;
            path.moveTo(0, -1.1);
            path.lineTo(length, 0);
            path.lineTo(0, 1.1);
            path.closeSubpath();
            // Set in the ray's own coordinates, so the fade turns with the ray and ends at its
            // tip.
            QLinearGradient fade(0, 0, length, 0);
            fade.setColorAt(0.0, QColor(255, 255, 255, 230));
            fade.setColorAt(1.0, QColor(200, 220, 255, 0));
            p.setBrush(fade);
            p.drawPath(path);
            p.rotate(45);
        }
        // Brings back the unrotated coordinates, in which centre is given; without it the core
        // would land off the middle.
        p.restore();

        // Painted last, to cover the blunt inner ends of the rays.
        QRadialGradient core(centre, radius * 0.45);
        core.setColorAt(0.0, Qt::white);
        core.setColorAt(0.6, QColor(235, 242, 255));
        core.setColorAt(1.0, QColor(180, 205, 255, 0));
        p.setBrush(core);
        p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    };
}

bool Save(const TLampPicture& lamp, const QDir& folder, int scale) {
    QImage image(lamp.width * scale, lamp.height * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // The block ends the painter before the image is converted and saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        lamp.draw(p, QSizeF(lamp.width, lamp.height));
    }
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString path =
        folder.filePath(QString::fromLatin1(lamp.name) + suffix + QStringLiteral(".png"));
    // 24 bits a pixel, no alpha channel: the pictures sit on the black window.
    return image.convertToFormat(QImage::Format_RGB888).save(path, "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Each name becomes a file name. The last two numbers of a steady lamp are its dome's width
    // and height, which must fit around a centre at 42% of the picture's height.
    const TLampPicture lamps[] = {
        {"green-lamp", 46, 63, SteadyLamp(QColor(30, 200, 60), QColor(210, 255, 200), 34, 40)},
        {"red-lamp-large", 75, 68, SteadyLamp(QColor(220, 30, 25), QColor(255, 210, 190), 50, 46)},
        {"red-lamp-small", 42, 39, SteadyLamp(QColor(210, 25, 20), QColor(255, 200, 180), 26, 24)},
        {"strobe-left", 31, 32, Strobe(0)},
        {"strobe-right", 31, 32, Strobe(15)},
        {"strobe-centre", 31, 32, Strobe(30)},
    };
    for (const auto& lamp : lamps) {
        for (int scale : {1, 2}) {
            // Stops at the first failure with status 1, leaving the pictures already written in
            // place; status 2 means wrong arguments.
            if (!Save(lamp, folder, scale)) {
                std::fprintf(stderr, "cannot write %s\n", lamp.name);
                return 1;
            }
        }
    }
    return 0;
}
