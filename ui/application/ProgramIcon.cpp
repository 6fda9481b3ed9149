/*
 * Provides the program's icon through an engine that takes the smallest stored rendering covering
 * the request and scales it when the size differs. paint() goes through pixmap(), so both use the
 * same cache of loaded renderings.
 */
#include "ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>
#include <map>

#include "painting/RawPicture.h"

namespace gx5 {

namespace {

// Must stay in ascending order: pixmap() takes the first entry that is large enough.
constexpr std::array<int, 8> kRenderedSizes = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kLargestOffered = 64;

// Reads a rendering only when a size is asked for: reading all eight at start-up, and handing
// the largest to the window system, cost more than the rest of the window's icons and texts.
class TProgramIconEngine final : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int wanted = std::max(size.width(), size.height());
        // A request for 20 pixels takes the 22 rendering and shrinks it; one for 300 finds no
        // match, keeps 256 and enlarges it.
        int rendering = kRenderedSizes.back();
        for (int candidate : kRenderedSizes) {
            if (candidate >= wanted) {
                rendering = candidate;
                break;
            }
        }
        // The lookup inserts a null pixmap for a size not asked for before, and that null triggers
        // the read.
        QPixmap& loaded = m_loaded[rendering];
        if (loaded.isNull())
            loaded = QPixmap::fromImage(
                ReadRawPicture(QStringLiteral(":/icons/gx5sim-%1.raw").arg(rendering)));
        if (loaded.size() == size)
            return loaded;
        // The renderings are square, so a request for 30 by 20 picks 32 and comes out as 20 by 20.
        return loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kRenderedSizes) {
            if (size <= kLargestOffered)
                sizes.append(QSize(size, size));
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("gx5sim"); }
    // The copy takes the loaded pixmaps along; Qt shares their data, so this is cheap.
    QIconEngine* clone() const override { return new TProgramIconEngine(*this); }

private:
    std::map<int, QPixmap> m_loaded;
};

} // namespace

QIcon ProgramIcon() {
    // The QIcon owns the engine and deletes it with its last copy.
    return QIcon(new TProgramIconEngine);
}

} // namespace gx5
