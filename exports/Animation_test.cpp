#include "Animation.h"
#include "painting/AnimationFrames.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QSet>
#include <QtTest>

#include <gif_lib.h>
#include <webp/demux.h>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace gx5 {

namespace {

// Three white squares in a row: lamp 0 (Flash 1) at x 0, lamp 1 (Flash 2) at x 20, lamp 2
// (Flash 1) at x 40.
TLampLayout TestLayout() {
    TLampLayout layout;
    for (int lamp = 0; lamp < 3; ++lamp) {
        QImage square(10, 10, QImage::Format_RGB32);
        square.fill(Qt::white);
        layout.lamps.push_back(
            {square, QPoint(20 * lamp, 0), lamp == 1 ? TLampRole::Flash2 : TLampRole::Flash1});
    }
    return layout;
}

// The middle of a lamp of the test layout within a frame.
QPoint LampCentre(int lamp) {
    return QPoint(20 * lamp + 5, 5) - LampArea(TestLayout()).topLeft();
}

// A strobe as the window's are drawn: a white core fading through blue-white into black, on a
// black square; for the glow that must fade without a ring.
QImage GlowPicture() {
    QImage glow(32, 32, QImage::Format_RGB32);
    glow.fill(Qt::black);
    QPainter painter(&glow);
    QRadialGradient gradient(QPointF(16, 16), 16);
    gradient.setColorAt(0.0, Qt::white);
    gradient.setColorAt(0.3, QColor(170, 200, 255));
    gradient.setColorAt(1.0, Qt::black);
    painter.fillRect(glow.rect(), gradient);
    return glow;
}

// A glow whose last line and column are a colour of their own: a palette made without the
// edges of what changed would show them in another.
QImage EdgedGlowPicture() {
    QImage glow = GlowPicture();
    for (int at = 0; at < glow.width(); ++at) {
        glow.setPixel(at, glow.height() - 1, qRgb(200, 40, 160));
        glow.setPixel(glow.width() - 1, at, qRgb(40, 160, 200));
    }
    return glow;
}

// A steady lamp body, a green dome's gradient, with a glowing strobe lying over its corner,
// and a strobe with coloured edges.
TLampLayout GlowLayout() {
    QImage body(40, 60, QImage::Format_RGB32);
    QPainter painter(&body);
    QLinearGradient dome(QPointF(0, 0), QPointF(40, 60));
    dome.setColorAt(0.0, QColor(120, 255, 120));
    dome.setColorAt(1.0, QColor(0, 60, 0));
    painter.fillRect(body.rect(), dome);
    painter.end();
    TLampLayout layout;
    layout.lamps.push_back({body, QPoint(0, 0), TLampRole::Steady});
    layout.lamps.push_back({GlowPicture(), QPoint(24, 36), TLampRole::Flash1});
    layout.lamps.push_back({EdgedGlowPicture(), QPoint(80, 10), TLampRole::Flash2});
    return layout;
}

const TFlashPattern kFlash1 = 0x8000; // step 1
const TFlashPattern kFlash2 = 0x2000; // step 3

struct TMemory {
    const QByteArray* bytes;
    qsizetype at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* into, int length) {
    auto* memory = static_cast<TMemory*>(gif->UserData);
    const int count =
        static_cast<int>(std::min<qsizetype>(length, memory->bytes->size() - memory->at));
    std::memcpy(into, memory->bytes->constData() + memory->at, static_cast<std::size_t>(count));
    memory->at += count;
    return count;
}

// A GIF decoded with giflib, as a viewer shows it: each frame drawn over the one before, its
// transparent pixels leaving what was there; with each frame's delay.
struct TDecodedGif {
    std::vector<QImage> frames;
    std::vector<QRect> areas; // the part each frame sets
    std::vector<int> delays;
    bool loopsForEver = false;
};

TDecodedGif DecodeGif(const QByteArray& bytes) {
    TDecodedGif decoded;
    TMemory memory{&bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&memory, ReadFromMemory, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK)
        return decoded;
    // Extensions before the first image belong to it, as giflib reads them.
    const SavedImage& first = gif->SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = first.ExtensionBlocks[i];
        if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
            std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0) {
            const ExtensionBlock& data = first.ExtensionBlocks[i + 1];
            decoded.loopsForEver = data.ByteCount == 3 && data.Bytes[0] == 1 &&
                                   data.Bytes[1] == 0 && data.Bytes[2] == 0;
        }
    }
    QImage canvas(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
    canvas.fill(Qt::magenta); // a pixel no frame set shows up
    for (int frame = 0; frame < gif->ImageCount; ++frame) {
        const SavedImage& image = gif->SavedImages[frame];
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, frame, &control);
        const GifImageDesc& area = image.ImageDesc;
        const ColorMapObject* palette = area.ColorMap ? area.ColorMap : gif->SColorMap;
        for (int y = 0; y < area.Height; ++y) {
            for (int x = 0; x < area.Width; ++x) {
                const int index = image.RasterBits[y * area.Width + x];
                if (index == control.TransparentColor)
                    continue;
                const GifColorType colour = palette->Colors[index];
                canvas.setPixel(area.Left + x, area.Top + y,
                                qRgb(colour.Red, colour.Green, colour.Blue));
            }
        }
        decoded.frames.push_back(canvas.copy());
        decoded.areas.emplace_back(area.Left, area.Top, area.Width, area.Height);
        decoded.delays.push_back(control.DelayTime);
    }
    DGifCloseFile(gif, &error);
    return decoded;
}

// The largest difference of a red, green or blue value between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class TAnimationTest : public QObject {
    Q_OBJECT

private slots:
    void gifDelaysAddUpExactly_data() {
        QTest::addColumn<int>("speed");
        QTest::newRow("normal") << 1;
        QTest::newRow("1/2") << 2;
        QTest::newRow("1/8") << 8;
    }

    void gifDelaysAddUpExactly() {
        QFETCH(int, speed);
        const std::vector<int> delays = GifDelays(80, speed);
        QCOMPARE(std::accumulate(delays.begin(), delays.end(), 0), 80 * 62 * speed / 10);
        for (int cycle = 0; cycle < 5; ++cycle) {
            const int hundredths =
                std::accumulate(delays.begin() + 16 * cycle, delays.begin() + 16 * (cycle + 1), 0);
            QVERIFY2(std::abs(hundredths * 10 - 992 * speed) <= 10,
                     qPrintable(QString::number(cycle)));
        }
        if (speed == 1) {
            for (int delay : delays)
                QVERIFY(delay == 6 || delay == 7);
        }
    }

    // Each step ends on the hundredth nearest its exact end (6.2, 12.4, 18.6... hundredths).
    void gifDelaysRoundEachStepsEnd() {
        QCOMPARE(GifDelays(16, 1),
                 (std::vector<int>{6, 6, 7, 6, 6, 6, 6, 7, 6, 6, 6, 6, 7, 6, 6, 6}));
    }

    void gifPlaysTheSequenceForEver() {
        const TDecodedGif gif = DecodeGif(
            EncodeGif(SequenceCycle(TestLayout(), kFlash1, kFlash2, QStringLiteral("caption")), 1));
        QCOMPARE(gif.frames.size(), 80u);
        QVERIFY(gif.loopsForEver);
        QCOMPARE(gif.delays, GifDelays(80, 1));
        QCOMPARE(gif.frames.front().size(), LampArea(TestLayout()).size() + QSize(0, 20));
        const auto lit = [&](const QImage& frame, int lamp) {
            return frame.pixel(LampCentre(lamp)) == qRgb(255, 255, 255);
        };
        // After the first, a frame holds only what changed: from step 2 to 3 and from 3 to 4,
        // Flash 2's lamp alone.
        const QRect flash2Lamp(LampCentre(1) - QPoint(5, 5), QSize(10, 10));
        QCOMPARE(gif.areas[0], QRect(QPoint(), gif.frames.front().size()));
        QCOMPARE(gif.areas[2], flash2Lamp);
        QCOMPARE(gif.areas[18], flash2Lamp);
        QCOMPARE(gif.areas[19], flash2Lamp);
        for (std::size_t frame = 0; frame < gif.frames.size(); ++frame) {
            const int step = static_cast<int>(frame) % 16 + 1;
            QCOMPARE(lit(gif.frames[frame], 0), step == 1);
            QCOMPARE(lit(gif.frames[frame], 1), step == 3);
            QCOMPARE(lit(gif.frames[frame], 2), step == 1);
        }
    }

    // What a viewer shows is what was drawn: every frame of every cycle, with the soft glow of
    // a strobe over a lamp body's gradient, within a few levels of each colour (a fixed palette
    // of six levels a colour was 25 levels off, and drew a dark ring round each glow).
    void gifShowsTheFramesAsDrawn() {
        const std::vector<QImage> cycle =
            SequenceCycle(GlowLayout(), 0xA5A5, 0x0F0F, QStringLiteral("Sequence 5  ·  A.txt"));
        const TDecodedGif gif = DecodeGif(EncodeGif(cycle, 1));
        QCOMPARE(gif.frames.size(), 80u);
        for (std::size_t frame = 0; frame < gif.frames.size(); ++frame) {
            const int difference = LargestDifference(gif.frames[frame], cycle[frame % 16]);
            QVERIFY2(
                difference <= 8,
                qPrintable(QStringLiteral("frame %1 is %2 levels off").arg(frame).arg(difference)));
        }
    }

    // A strobe's light falls on the lamp body under it: where its picture is black, the body
    // shows as it does while the strobe is dark, and nowhere is the lit frame darker.
    void strobeLightensTheBodyUnderIt() {
        const TLampLayout layout = GlowLayout();
        const QImage dark = SequenceFrame(layout, false, false, QString());
        const QImage lit = SequenceFrame(layout, true, false, QString());
        const QPoint origin = LampArea(layout).topLeft();
        const QPoint corner = QPoint(24, 36) - origin; // the strobe's black corner, on the body
        QCOMPARE(lit.pixel(corner), dark.pixel(corner));
        QVERIFY(QColor(dark.pixel(corner)).lightness() > 20);
        for (int y = 0; y < dark.height(); ++y) {
            for (int x = 0; x < dark.width(); ++x)
                QVERIFY(QColor(lit.pixel(x, y)).lightness() >=
                        QColor(dark.pixel(x, y)).lightness());
        }
    }

    // Each strobe is named with its channel under it; a steady lamp is not named.
    void strobesAreNamed() {
        const TLampLayout layout = GlowLayout();
        const QImage frame = SequenceFrame(layout, false, false, QString());
        const auto inkUnder = [&](const TLampLayout::TLamp& lamp) {
            const QRect picture(lamp.at - LampArea(layout).topLeft(), lamp.picture.size());
            int ink = 0;
            for (int y = picture.bottom() + 3; y < picture.bottom() + 15; ++y)
                for (int x = picture.left() - 8; x <= picture.right() + 8; ++x)
                    ink += QColor(frame.pixel(x, y)).lightness() > 60 ? 1 : 0;
            return ink;
        };
        QCOMPARE(LampName(TLampRole::Flash1), QStringLiteral("Flash 1"));
        QCOMPARE(LampName(TLampRole::Flash2), QStringLiteral("Flash 2"));
        QVERIFY(inkUnder(layout.lamps[1]) > 10);
        QVERIFY(inkUnder(layout.lamps[2]) > 10);
        // In the small 11 px type: the name's ink spans the columns and rows it spans when
        // drawn alone in that type (a larger font would spread it wider and taller).
        const auto inkExtent = [](const QImage& image, const QRect& area) {
            QSet<int> columns;
            QSet<int> rows;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (QColor(image.pixel(x, y)).lightness() > 60) {
                        columns.insert(x);
                        rows.insert(y);
                    }
            return QSize(int(columns.size()), int(rows.size()));
        };
        QFont small;
        small.setPixelSize(11);
        const QString name = LampName(TLampRole::Flash2);
        QImage alone(QFontMetrics(small).horizontalAdvance(name) + 40, 30, QImage::Format_RGB32);
        alone.fill(Qt::black);
        QPainter painter(&alone);
        painter.setFont(small);
        painter.setPen(QColor(150, 150, 150));
        painter.drawText(QRect(20, 8, alone.width() - 40, 14), Qt::AlignCenter, name);
        painter.end();
        const TLampLayout::TLamp& flash2 = layout.lamps[2];
        const QRect picture(flash2.at - LampArea(layout).topLeft(), flash2.picture.size());
        const QRect band(picture.left() - 20, picture.bottom() + 1, picture.width() + 40, 16);
        QCOMPARE(inkExtent(frame, band.intersected(frame.rect())), inkExtent(alone, alone.rect()));
        // A body alone: its picture, the margin of 6 around it and the caption strip, no name.
        const QImage bodyOnly = SequenceFrame({{layout.lamps[0]}}, false, false, QString());
        QCOMPARE(bodyOnly.size(), QSize(40 + 12, 60 + 12 + 20));
    }

    void captionsSayWhatPlays_data() {
        QTest::addColumn<int>("sequence");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("speed");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a sequence")
            << 3 << "Set.txt" << 1 << "Sequence 3  ·  Set.txt  ·  normal speed, 62 ms a step";
        QTest::newRow("the Set, slowed")
            << -1 << "Set.txt" << 8 << "Set.txt  ·  1/8 speed, 496 ms a step";
        QTest::newRow("not saved")
            << 0 << "" << 2 << "Sequence 0  ·  not saved  ·  1/2 speed, 124 ms a step";
    }

    void captionsSayWhatPlays() {
        QFETCH(int, sequence);
        QFETCH(QString, file);
        QFETCH(int, speed);
        QFETCH(QString, caption);
        QCOMPARE(AnimationCaption(sequence, file, speed), caption);
    }

    // Sixteen frames of one size, or nothing is made.
    void wrongCyclesAreRefused() {
        const std::vector<QImage> cycle = SequenceCycle(TestLayout(), kFlash1, kFlash2, {});
        std::vector<QImage> short15(cycle.begin(), cycle.end() - 1);
        std::vector<QImage> mixed = cycle;
        mixed[7] = mixed[7].scaled(10, 10);
        for (const auto& frames : {short15, mixed}) {
            QVERIFY_THROWS_EXCEPTION(TExportError, EncodeGif(frames, 1));
            QVERIFY_THROWS_EXCEPTION(TExportError, EncodeWebP(frames, 1));
        }
    }

    void webpPlaysTheSequenceForEver() {
        const QByteArray bytes =
            EncodeWebP(SequenceCycle(TestLayout(), kFlash1, kFlash2, QStringLiteral("c")), 2);
        WebPData data{reinterpret_cast<const uint8_t*>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size())};
        WebPAnimDecoderOptions options;
        QVERIFY(WebPAnimDecoderOptionsInit(&options));
        options.color_mode = MODE_BGRA;
        WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
        QVERIFY(decoder);
        WebPAnimInfo info;
        QVERIFY(WebPAnimDecoderGetInfo(decoder, &info));
        QCOMPARE(info.loop_count, 0u);
        const QSize size = LampArea(TestLayout()).size() + QSize(0, 20);
        QCOMPARE(int(info.canvas_width), size.width());
        // Identical steps may be one frame; what counts is what shows when.
        int previous = 0;
        while (WebPAnimDecoderHasMoreFrames(decoder)) {
            uint8_t* pixels = nullptr;
            int ends = 0;
            QVERIFY(WebPAnimDecoderGetNext(decoder, &pixels, &ends));
            const QImage frame(pixels, size.width(), size.height(), QImage::Format_ARGB32);
            for (int at = previous; at < ends; at += 124) {
                const int step = at / 124 + 1;
                QCOMPARE(qRed(frame.pixel(LampCentre(0))) == 255, step == 1);
                QCOMPARE(qRed(frame.pixel(LampCentre(1))) == 255, step == 3);
            }
            previous = ends;
        }
        QCOMPARE(previous, 16 * 124); // the whole cycle at half speed, to the millisecond
        WebPAnimDecoderDelete(decoder);
    }

    // The figures in words, as the sheet, the overview and the menus show them.
};

} // namespace gx5

QTEST_MAIN(gx5::TAnimationTest)
#include "Animation_test.moc"
