/*
 * Checks the words made for a channel's figures, a channel relation and a pattern's menu entry.
 * The table test parses each row's step text, computes the figures once and compares both wordings
 * of them, the long one and the short line that starts with the flash number. The expected strings
 * are exact, so rounding and singular or plural forms are checked too.
 */
#include "ShownFigures.h"

#include <QtTest>

#include "model/FlashPattern.h"

namespace gx5 {

class TShownFiguresTest : public QObject {
    Q_OBJECT

private slots:
    void figuresInWords_data() {
        QTest::addColumn<QString>("flash1");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("overview");
        // 16 steps of 62 ms last 992 ms, so one flash gives 1 / 0.992 = 1.01 a second; 2 lit steps
        // of 16 are 12.5 %.
        QTest::newRow("one pulse")
            << "OO--------------"
            << "1 pulse, 1 flash, 1.01 a second, 12.5 % lit, 38.27 % effective"
            << "Flash 1: 1 pulse, 1 flash, 1.01/s, 12.5 % lit";
        // One dark step between the pulses leaves them a single flash; the seven in the next row
        // make two.
        QTest::newRow("double flash")
            << "O-O-------------"
            << "2 pulses, 1 flash, 1.01 a second, 12.5 % lit, 32.12 % effective"
            << "Flash 1: 2 pulses, 1 flash, 1.01/s, 12.5 % lit";
        QTest::newRow("two flashes")
            << "O-------O-------"
            << "2 pulses, 2 flashes, 2.02 a second, 12.5 % lit, 23.66 % effective"
            << "Flash 1: 2 pulses, 2 flashes, 2.02/s, 12.5 % lit";
        QTest::newRow("dark") << "----------------"
                              << "dark"
                              << "Flash 1: dark";
        QTest::newRow("steady") << "OOOOOOOOOOOOOOOO"
                                << "steady, lit on every step"
                                << "Flash 1: steady, lit on every step";
    }

    void figuresInWords() {
        QFETCH(QString, flash1);
        QFETCH(QString, sheet);
        QFETCH(QString, overview);
        const TChannelFigures figures = ChannelFigures(*TextToPattern(flash1.toStdString()));
        QCOMPARE(ChannelFiguresText(figures), sheet);
        QCOMPARE(ChannelFiguresLine(1, figures), overview);
    }

    void relationsAndPatternsInWords() {
        QCOMPARE(RelationText(TChannelRelation::Alternate), QStringLiteral("alternate"));
        QCOMPARE(RelationText(TChannelRelation::PartlyTogether), QStringLiteral("partly together"));
        QCOMPARE(PatternMenuText(QStringLiteral("Wig-Wag"), 120.96),
                 QStringLiteral("Wig-Wag (121.0 a minute)"));
        // A rate of 0 drops the bracketed part altogether.
        QCOMPARE(PatternMenuText(QStringLiteral("Steady"), 0), QStringLiteral("Steady"));
    }

    // One table of formats: the dialogs' filters, the suffixes the command line and the
    // encoder choice read, and the message for any other name.
};

} // namespace gx5

QTEST_MAIN(gx5::TShownFiguresTest)
#include "ShownFigures_test.moc"
