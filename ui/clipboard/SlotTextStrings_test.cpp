// The slot texts' code page both ways, for the bytes a Set file or the clipboard can bring.
#include "SlotTextStrings.h"

#include <QTest>

namespace {

// Most checks are data driven: each _data slot fills the table for the slot of the same name,
// which runs once per row.
class TSlotTextStringsTest final : public QObject {
    Q_OBJECT

private slots:
    void decodesEachByteToItsCharacter_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("steps") << QByteArray("O-O-----O-------")
                               << QStringLiteral("O-O-----O-------");
        QTest::newRow("pattern word") << QByteArray("$A000") << QStringLiteral("$A000");
        // A null QString compares equal to an empty one, so this row holds for either.
        QTest::newRow("empty") << QByteArray() << QString();
        // The explicit lengths of 3 matter: without them both strings would end at the NUL and the
        // row would test only "a".
        QTest::newRow("NUL and DEL")
            << QByteArray("a\0\x7f", 3) << QString::fromUtf16(u"a\u0000\u007f", 3);
        QTest::newRow("Czech letters")
            << QByteArray("\xec\xe8\x9a\x8a\xf8\xfe") << QStringLiteral("ěčšŠřţ");
        QTest::newRow("ASCII then Czech") << QByteArray("O-\xec") << QStringLiteral("O-ě");
        QTest::newRow("euro and quotes") << QByteArray("\x80\x84\x93") << QStringLiteral("€„“");
        // Qt's converter gives the code page's unassigned bytes the C1 controls of the same
        // number, so even they come back as they were.
        QTest::newRow("unassigned byte") << QByteArray("O\x81O") << QStringLiteral("O\u0081O");
    }
    void decodesEachByteToItsCharacter() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(gx5::DecodeSlotText(std::string_view(bytes.constData(), bytes.size())), text);
    }

    void encodesWhatTheCodePageHoldsAndQuestionMarksTheRest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("steps") << QStringLiteral("O-O-") << QByteArray("O-O-");
        QTest::newRow("Czech letters") << QStringLiteral("ěčšŠ") << QByteArray("\xec\xe8\x9a\x8a");
        QTest::newRow("outside the code page") << QStringLiteral("O→O") << QByteArray("O?O");
        // U+1F600 is the pair D83D DE00, so four UTF-16 units go in and three bytes come out.
        QTest::newRow("outside the BMP, one mark")
            << QString::fromUtf16(u"O\U0001F600O") << QByteArray("O?O");
        // The unit after D800 is "O", not a low surrogate, so the encoder must not skip it: the
        // mark replaces D800 alone.
        QTest::newRow("lone surrogate") << QString::fromUtf16(u"O\xd800O", 3) << QByteArray("O?O");
    }
    void encodesWhatTheCodePageHoldsAndQuestionMarksTheRest() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(QByteArray::fromStdString(gx5::EncodeSlotText(text)), bytes);
    }

    // Every byte the code page maps comes back as itself.
    void everyMappedByteRoundTrips() {
        for (int byte = 0; byte < 256; ++byte) {
            // Where char is signed, 128 to 255 become negative here, so this also covers the
            // mapping's handling of negative values.
            const char single = static_cast<char>(byte);
            const QString text = gx5::DecodeSlotText(std::string_view(&single, 1));
            QCOMPARE(text.size(), 1);
            // A byte decoded to the replacement character has no way back, so only its length is
            // checked.
            if (text[0] == QChar::ReplacementCharacter)
                continue;
            QCOMPARE(gx5::EncodeSlotText(text), std::string(1, single));
        }
    }
};

} // namespace

// Runs without an application object, which these plain string conversions do not need.
QTEST_APPLESS_MAIN(TSlotTextStringsTest)

#include "SlotTextStrings_test.moc"
