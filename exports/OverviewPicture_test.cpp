// The overview's picture, painted with no window: what its header says when it compares.
#include "OverviewPicture.h"

#include <QPainter>
#include <QTest>

namespace gx5 {

class TOverviewPictureTest final : public QObject {
    Q_OBJECT

private:
    // Light pixels where the figures' column starts in the header, painted as the window
    // paints it (no controls written out).
    static int LightAtFiguresTitle(const TOverviewPicture& picture) {
        QImage header(TOverviewPicture::kWidth, TOverviewPicture::kHeaderHeight,
                      QImage::Format_RGB32);
        QPainter painter(&header);
        painter.setFont(QFont());
        picture.PaintHeader(painter, QRegion(header.rect()), false);
        painter.end();
        int light = 0;
        for (int y = 0; y < header.height(); ++y) {
            for (int x = TOverviewPicture::kTextLeft; x < TOverviewPicture::kTextLeft + 40; ++x)
                light += qGray(header.pixel(x, y)) > 60 ? 1 : 0;
        }
        return light;
    }

private slots:
    // The column is titled "Figures" until it shows the other Set's rows instead, where the
    // End Comparison button then sits.
    void figuresTitleGivesWayToTheComparison() {
        TOverviewPicture picture(QFont{});
        const TSequenceSet set;
        picture.Read(set, std::nullopt, nullptr, std::nullopt, QString());
        QVERIFY(LightAtFiguresTitle(picture) > 0);
        picture.Read(set, std::nullopt, nullptr, set, QStringLiteral("Other.txt"));
        QCOMPARE(LightAtFiguresTitle(picture), 0);
    }
};

} // namespace gx5

QTEST_MAIN(gx5::TOverviewPictureTest)
#include "OverviewPicture_test.moc"
