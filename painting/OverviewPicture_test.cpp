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

    // Reading the Set again says which rows show something new, so that only those are
    // painted again; a new text is read, a kept one is not read twice, and a rule or a
    // comparison changes every row.
    void readingAgainNamesTheRowsThatChanged() {
        using TRows = std::array<bool, kSequenceCount>;
        TOverviewPicture picture(QFont{});
        TSequenceSet set;
        const TRows all{true, true, true, true, true, true, true, true};
        const TRows none{};
        picture.Read(set, std::nullopt, nullptr, std::nullopt, QString());
        QCOMPARE(picture.Read(set, std::nullopt, nullptr, std::nullopt, QString()), none);

        set.SetText(2, TChannel::Flash2, "OOOO");
        TRows two{};
        two[2] = true;
        QCOMPARE(picture.Read(set, std::nullopt, nullptr, std::nullopt, QString()), two);
        QVERIFY(picture.IsLit(2, TChannel::Flash2, 13));
        // The same steps in another text show alike.
        set.SetText(2, TChannel::Flash2, "------------OOOO");
        QCOMPARE(picture.Read(set, std::nullopt, nullptr, std::nullopt, QString()), none);

        const TOverviewEdit edit{5, "O---------------", "----------------", true};
        TRows five{};
        five[5] = true;
        QCOMPARE(picture.Read(set, edit, nullptr, std::nullopt, QString()), five);
        QVERIFY(picture.NoteLine(5).contains(QStringLiteral("not applied")));

        QCOMPARE(picture.Read(set, edit, FindPatternRule("warning"), std::nullopt, QString()), all);
        QCOMPARE(picture.Read(set, edit, FindPatternRule("warning"), set, QStringLiteral("B")),
                 all);
    }
};

} // namespace gx5

QTEST_MAIN(gx5::TOverviewPictureTest)
#include "OverviewPicture_test.moc"
