/*
 * Checks the sheet by what ends up in the output and not by the calls made. Most tests write a PDF
 * into a temporary folder and read it back with the command line tools pdftotext and pdffonts,
 * which must be installed, as must the Liberation fonts. PdfText fetches the words and WordHeights
 * their sizes, so type can be compared without fixing exact heights. The cells hold no text, so
 * one test paints the sheet into an image and looks at single pixels.
 */
#include "PatternSheet.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "model/PatternRules.h"

namespace gx5 {

namespace {

// The mode is pdftotext's own option: "-layout" keeps the places on the page, "-raw" the order of
// the content, "-bbox" gives each word with its box. The last argument "-" sends the result to
// standard output. If the tool cannot start, the text is empty.
QString PdfText(const QString& pdf, const QString& mode) {
    QProcess toText;
    toText.start(QStringLiteral("pdftotext"), {mode, pdf, QStringLiteral("-")});
    toText.waitForFinished();
    return QString::fromUtf8(toText.readAllStandardOutput());
}

// The heights in points of each place a word is printed, in the order printed.
QList<double> WordHeights(const QString& pdf, const QString& text) {
    // In the "-bbox" output each word is an element of its own, so text must be a single word
    // without spaces. It has to match the whole element: "Sequence" does not find "sequences" in
    // the title.
    const QRegularExpression word(
        QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">%1<")
            .arg(QRegularExpression::escape(text)));
    QList<double> heights;
    for (const QRegularExpressionMatch& match :
         word.globalMatch(PdfText(pdf, QStringLiteral("-bbox"))))
        heights << match.captured(2).toDouble() - match.captured(1).toDouble();
    // Empty when the word is not on the page, so look at the size before taking first().
    return heights;
}

// The height in points of the sheet's first word, its title's, rounded.
int TitleHeight(const QString& pdf) {
    const QList<double> heights = WordHeights(pdf, QStringLiteral("GX-5"));
    return heights.isEmpty() ? -1 : qRound(heights.first());
}

} // namespace

// The class has no fields, and each test makes its own Set, sheet and folder, so the tests do not
// depend on their order.
class TPatternSheetTest : public QObject {
    Q_OBJECT

private slots:
    // The same sheet goes once through WritePdfSheet and once through a high-resolution printer
    // that prints to a PDF, and the two must read the same.
    void printedSheetIsTheExportedSheet() {
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, "O-O-------------");
        const TSheet sheet{QStringLiteral("Print.txt"), QDate(2026, 1, 2), set,
                           [](std::string_view text) { return QString::fromLatin1(text); }};
        QTemporaryDir folder;
        const QString exported = folder.filePath(QStringLiteral("exported.pdf"));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WritePdfSheet(sheet, QLocale(QLocale::Czech)));
        file.close();
        const QString printed = folder.filePath(QStringLiteral("printed.pdf"));
        {
            // The block closes painter and printer before the file is read; until then the printed
            // PDF is not finished.
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            // Puts the painter's origin at the corner of the paper. Otherwise it would lie inside
            // the printer's margins, and the sheet, which has its own, would be shifted.
            printer.setFullPage(true);
            printer.setPageSize(SheetPageSize(QLocale(QLocale::Czech)));
            QPainter painter(&printer);
            PaintSheetPage(painter, printer.resolution(),
                           printer.pageLayout().fullRectPoints().size(), sheet);
        }
        const QString exportedText = PdfText(exported, QStringLiteral("-layout"));
        QVERIFY2(exportedText.contains(QStringLiteral("Set file: Print.txt")),
                 qPrintable(exportedText));
        // "-layout" turns positions into spaces and lines, so this compares roughly where the
        // texts stand as well as what they say.
        QCOMPARE(PdfText(printed, QStringLiteral("-layout")), exportedText);
        // The title's letters are 18 points high in both, not a page high.
        QCOMPARE(TitleHeight(printed), TitleHeight(exported));
        // The box of a line is somewhat higher than its 18-point type, hence the loose limit. A
        // font not corrected for the device would be far beyond it: 150 units at 600 dots per
        // inch.
        QVERIFY(TitleHeight(exported) < 30);
    }

    // The sheet's type: the title largest, each sequence's heading the same size and larger
    // than the lines under the title, the rows' labels smaller again.
    void sheetHeadingsStandOut() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sizes.pdf"));
        // No decode is given, so the sheet uses its default, Latin-1.
        const TSheet sheet{QStringLiteral("Sizes.txt"), QDate(2026, 1, 2), TSequenceSet()};
        // Each call replaces the same file, so heights of one sheet have to be taken before the
        // next is written. The file closes as the lambda returns.
        const auto write = [&](const TSheet& written) {
            QFile file(pdf);
            return file.open(QIODevice::WriteOnly) &&
                   file.write(WritePdfSheet(written,
                                            QLocale(QLocale::English, QLocale::UnitedKingdom))) > 0;
        };
        QVERIFY(write(sheet));
        const QList<double> headings = WordHeights(pdf, QStringLiteral("Sequence"));
        QCOMPARE(headings.size(), kSequenceCount);
        const QList<double> dates = WordHeights(pdf, QStringLiteral("Date:"));
        const QList<double> rows = WordHeights(pdf, QStringLiteral("Flash"));
        QVERIFY(!dates.isEmpty() && !rows.isEmpty());
        for (double heading : headings) {
            QCOMPARE(heading, headings.first());
            QVERIFY(heading > dates.first() * 1.1);
            QVERIFY(heading < TitleHeight(pdf));
        }
        QVERIFY(dates.first() > rows.first());

        // A rule's verdict of both channels beside a heading: smaller than the rows' labels.
        TSheet judged = sheet;
        // This rule gives a verdict on both channels together, even for the empty Set here, so the
        // word "Both" must appear once for each sequence.
        judged.rule = FindPatternRule("emergency");
        QVERIFY(write(judged));
        const QList<double> both = WordHeights(pdf, QStringLiteral("Both"));
        QCOMPARE(both.size(), kSequenceCount);
        QVERIFY(both.first() < WordHeights(pdf, QStringLiteral("Flash")).first());
    }

    // The sheet's content: every sequence with its two rows of cells (lit ones filled), its
    // texts (an empty one said, a long one shortened) and its figures (or why it plays dark),
    // under the file's name and the date.
    void sheetHoldsEverySequence() {
        // Four kinds of slot text: one that parses, an empty one, one that does not parse, and one
        // of 61 characters, over the 48 the sheet shows.
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, "O-O-------------");
        set.SetText(0, TChannel::Flash2, "");
        set.SetText(1, TChannel::Flash1, "$XYZ");
        set.SetText(2, TChannel::Flash1, std::string(60, '-') + "O");
        const TSheet sheet{QStringLiteral("Content.txt"), QDate(2026, 1, 2), set,
                           [](std::string_view text) { return QString::fromLatin1(text); }};
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("content.pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(WritePdfSheet(sheet, QLocale(QLocale::English, QLocale::UnitedKingdom)));
        file.close();
        const QString text = PdfText(pdf, QStringLiteral("-raw"));
        // The expected figures follow from the steps: one flash in a cycle of 16 * 62 = 992 ms is
        // 1.01 a second, and 2 lit steps of 16 are 12.5 %. The long text keeps 47 hyphens before
        // its ellipsis.
        for (const QString& expected :
             {QStringLiteral("GX-5 Light Unit: flash sequences"),
              QStringLiteral("Set file: Content.txt"),
              QStringLiteral("Date: Friday, 2 January 2026"), QStringLiteral("Sequence 0"),
              QStringLiteral("Sequence 7"), QStringLiteral("O-O-------------"),
              QStringLiteral("(empty)"),
              QStringLiteral("Flash 1: 2 pulses, 1 flash, 1.01 a second, 12.5 % lit"),
              QStringLiteral("Flash 2: dark"),
              QStringLiteral("Flash 1: does not parse: plays dark"),
              QStringLiteral("62 ms a step, 992 ms a cycle"), QString(47, u'-') + QChar(0x2026)})
            QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
        // The steps numbered over the cells, in order.
        static const QRegularExpression numbered(
            QStringLiteral("\\b1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\s+8\\s+9\\s+10\\s+11\\s+12\\s+"
                           "13\\s+14\\s+15\\s+16\\b"));
        QVERIFY2(numbered.match(PdfText(pdf, QStringLiteral("-layout"))).hasMatch(),
                 qPrintable(text));
        // A run of 48 hyphens would mean the long text was printed uncut somewhere.
        QVERIFY(!text.contains(QString(48, u'-')));
        // The slot texts in the plain fixed font, the titles bold.
        QProcess fonts;
        // pdffonts lists the fonts the PDF uses, so a substituted font shows up by its name.
        fonts.start(QStringLiteral("pdffonts"), {pdf});
        fonts.waitForFinished();
        const QString used = QString::fromUtf8(fonts.readAllStandardOutput());
        QVERIFY2(used.contains(QStringLiteral("LiberationMono ")) ||
                     used.contains(QStringLiteral("LiberationMono\n")) ||
                     used.contains(QStringLiteral("LiberationMono-Regular")),
                 qPrintable(used));
        QVERIFY2(!used.contains(QStringLiteral("LiberationMono-Bold")), qPrintable(used));
        QVERIFY2(used.contains(QStringLiteral("LiberationSans-Bold")), qPrintable(used));

        // The cells, as drawn at 72 dots per inch: Flash 1 of sequence 0 lit on steps 1 and 3.
        QImage page(595, 842, QImage::Format_RGB32);
        // 2835 dots a metre are 72 an inch, so the fonts keep their size and one pixel is one
        // point on this A4 image.
        page.setDotsPerMeterX(2835); // 72 dots per inch
        page.setDotsPerMeterY(2835);
        page.fill(Qt::white);
        QPainter painter(&page);
        PaintSheet(painter, QRectF(0, 0, 595, 842), sheet);
        painter.end();
        // Finds the middle of a cell from the sheet's own spacing, written out again here: change
        // both together. Across, it is margin 40, label 50, pitch 13, gap 6 and half a cell; step
        // 3 gives 40 + 50 + 26 + 5 = 121. Down, 144 is the 120 points of heading plus the 24 from
        // a sequence's top to its cells.
        const auto filled = [&](int step, int row) {
            const int column = step - 1;
            const QPoint centre(40 + 50 + column * 13 + (column / 4) * 6 + 5, 144 + 16 * row + 5);
            // A lit cell is black in the middle; an unlit one has only its outline, so its middle
            // stays white.
            return QColor(page.pixel(centre)).lightness() < 100;
        };
        QVERIFY(filled(1, 0));
        QVERIFY(!filled(2, 0));
        QVERIFY(filled(3, 0));
        QVERIFY(!filled(1, 1));
    }

    // With a rule chosen the sheet prints its verdicts beside the figures.
    // Together counts the steps where either lamp is lit.
    void sheetPrintsTheChosenRulesVerdicts() {
        // Flash 1 flashes 8 times in 992 ms, 8 * 60000 / 992 = 483.9 a minute; Flash 2 twice,
        // 121.0. Flash 2's steps 1 and 9 are also lit in Flash 1, so together they still make
        // 483.9.
        TSequenceSet set;
        set.SetText(0, TChannel::Flash1, "O-O-O-O-O-O-O-O-");
        set.SetText(0, TChannel::Flash2, "O-------O-------");
        TSheet sheet{QStringLiteral("Rules.txt"), QDate(2026, 1, 2), set};
        QTemporaryDir folder;
        // Sets the rule on the shared sheet and writes over the same file, returning the text so
        // that results of several rules can be compared.
        const auto text = [&](const TPatternRule* rule) {
            sheet.rule = rule;
            const QString pdf = folder.filePath(QStringLiteral("rules.pdf"));
            QFile file(pdf);
            file.open(QIODevice::WriteOnly);
            file.write(WritePdfSheet(sheet, QLocale(QLocale::English)));
            file.close();
            return PdfText(pdf, QStringLiteral("-raw"));
        };
        const QString warning = text(FindPatternRule("warning"));
        QVERIFY2(warning.contains(QStringLiteral(
                     "warning: fail (483.9 a minute, above flashes_per_minute 60..240)")),
                 qPrintable(warning));
        QVERIFY(warning.contains(
            QStringLiteral("warning: pass (121.0 a minute, within flashes_per_minute 60..240)")));
        const QString emergency = text(FindPatternRule("emergency"));
        QVERIFY2(emergency.contains(
                     QStringLiteral("Both channels: emergency: pass (483.9 a minute together")),
                 qPrintable(emergency));
        // The null rule comes last and must take the verdicts off the sheet again.
        QVERIFY(!text(nullptr).contains(QStringLiteral("pass (")));
    }

    void sheetPageFollowsTheLocale() {
        QCOMPARE(SheetPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(),
                 QPageSize::Letter);
        QCOMPARE(SheetPageSize(QLocale(QLocale::Czech, QLocale::CzechRepublic)).id(),
                 QPageSize::A4);
        // A sheet with an empty Set and no file name must still give a PDF, known by the signature
        // it starts with.
        TSheet sheet;
        sheet.date = QDate(2026, 12, 15);
        const QByteArray pdf = WritePdfSheet(sheet, QLocale(QLocale::Czech));
        QVERIFY(pdf.startsWith("%PDF-"));
    }
};

} // namespace gx5

// Fonts and painting need a GUI application object, which this macro creates before running the
// tests.
QTEST_MAIN(gx5::TPatternSheetTest)
#include "PatternSheet_test.moc"
