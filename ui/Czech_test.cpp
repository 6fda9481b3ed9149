// The window in Czech: its words, figures and plurals, nothing cut.
#include "Unit1.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QMenu>
#include <QDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QToolTip>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include "application/Application.h"
#include "cli/Commands.h"
#include "painting/RawPicture.h"
#include "exports/OutputNames.h"
#include "painting/UnitLamps.h"
#include "overview/SetOverview.h"
#include "painting/ShownFigures.h"
#include "model/PatternRules.h"
#include "model/SequenceFigures.h"
#include "platform/TerminationSignals.h"
#include "i18n/Translations.h"
#include "TestSupport.h"

namespace gx5 {

class TCzechTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // Run with LANG=cs_CZ.UTF-8 (see CMakeLists.txt): the program's own texts and Qt's
    // buttons in Czech, the original's captions and Czech tooltips exactly as they are.
    void czechWhereTheLocaleIsCzech() {
        if (QLocale().language() != QLocale::Czech)
            QSKIP("runs in a Czech locale only");
        InstallTranslations();
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        QStringList titles;
        for (QAction* menu : form.menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles.constFirst(), QStringLiteral("&Soubor"));
        QVERIFY(titles.contains(QStringLiteral("&Přehrávání")));
        QCOMPARE(form.findChild<QAction*>(QStringLiteral("SaveAsAction"))->text(),
                 QStringLiteral("Uložit &jako…"));
        // The animations' captions.
        QCOMPARE(AnimationCaption(3, QStringLiteral("A.txt"), 2),
                 QStringLiteral("Sekvence 3  ·  A.txt  ·  rychlost 1/2, 124 ms na krok"));
        QCOMPARE(c.apply->text(), QStringLiteral("Apply"));
        QCOMPARE(c.load->text(), QStringLiteral("Load Set"));
        QCOMPARE(c.save->text(), QStringLiteral("Save Set"));
        QCOMPARE(form.windowTitle(), QStringLiteral("GX-5 Simulator"));
        QCOMPARE(form.findChild<QGroupBox*>(QStringLiteral("RadioGroup1"))->title(),
                 QStringLiteral(" Selection from the Set  "));
        QCOMPARE(c.apply->toolTip(), QStringLiteral("Uloží aktuální sekvenci záblesků do sady"));
        // Qt's own buttons come from Qt's Czech.
        QMessageBox box(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("t"),
                        QMessageBox::Save | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }

    // Run in Czech too (see CMakeLists.txt): numbers with a decimal comma, counted words in the
    // form their number takes, and no line of the overview cut, whatever the Set says.
    void figuresReadNaturallyAndWhole() {
        // The rule chosen below is remembered: in a settings folder of this test's own, not
        // the one the suites running beside it read.
        QTemporaryDir settings;
        const QByteArray sharedSettings = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
        const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", sharedSettings); });
        InstallTranslations();
        const bool czech = QLocale().language() == QLocale::Czech;
        // A built-in rule's words are translated; its name stays as the command line spells it.
        QCOMPARE(RuleChoiceText(*FindPatternRule("hazard")),
                 czech ? QStringLiteral("hazard (SAE J945, jak ji používá FMVSS 108)")
                       : QStringLiteral("hazard (SAE J945, as FMVSS 108 uses it)"));
        const struct {
            const char* row;
            const char* english;
            const char* czech;
        } cases[] = {
            {"O---------------", "Flash 1: 1 pulse, 1 flash, 1.01/s, 6.25 % lit",
             "Záblesk 1: 1 puls, 1 záblesk, 1,01/s, svítí 6,25 %"},
            {"O-O-------------", "Flash 1: 2 pulses, 1 flash, 1.01/s, 12.5 % lit",
             "Záblesk 1: 2 pulzy, 1 záblesk, 1,01/s, svítí 12,5 %"},
            {"O---O---O---O---", "Flash 1: 4 pulses, 4 flashes, 4.03/s, 25 % lit",
             "Záblesk 1: 4 pulzy, 4 záblesky, 4,03/s, svítí 25 %"},
            {"O-O-O-O-O-O-O-O-", "Flash 1: 8 pulses, 8 flashes, 8.06/s, 50 % lit",
             "Záblesk 1: 8 pulzů, 8 záblesků, 8,06/s, svítí 50 %"},
        };
        for (const auto& c : cases) {
            const TSequenceFigures figures = SequenceFigures(c.row, "");
            QCOMPARE(ChannelFiguresLine(1, figures.channels[0]),
                     QString::fromUtf8(czech ? c.czech : c.english));
        }
        QCOMPARE(PatternMenuText(QStringLiteral("X"), 60.5),
                 czech ? QStringLiteral("X (60,5 za minutu)")
                       : QStringLiteral("X (60.5 a minute)"));

        // The longest lines the overview can have: every figure at its widest, texts that do
        // not parse, a rule, steps not applied.
        QTemporaryDir folder;
        m_dialogs.answers = {WriteFile(folder, "wide.txt",
                                       "O-O-O-O-O-O-O-O-\r\n-O-O-O-O-O-O-O-O\r\n"
                                       "$XYZ\r\nOO-OO-OO-OO-OO-O\r\n"
                                       "O-OO-OOO-OO-O-OO\r\n$Q\r\n")};
        TForm1 form(&m_dialogs);
        FIND_CONTROLS(c, form);
        form.show();
        Trigger(form, TCommand::LoadSet);
        c.ClickItem(2);
        QTest::mouseClick(c.StepBox(16), Qt::LeftButton); // not applied
        ShowOverview(form);
        TSetOverview* overview = form.Overview();
        const auto shortened = [&](int sequence, int line) {
            return overview->ShownLine(sequence, line).endsWith(QChar(0x2026));
        };
        // Without a rule every line fits, a text that does not parse and steps not applied
        // together included.
        overview->ChooseRule(QString());
        QVERIFY(overview->NoteLine(2).contains(czech ? QStringLiteral("neuloženo")
                                                     : QStringLiteral("not applied")));
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            for (int line = 0; line < 3; ++line)
                QVERIFY2(!shortened(sequence, line),
                         qPrintable(overview->ShownLine(sequence, line)));
        }
        // With a rule's verdict too, a note may be longer than its place: shortened, it is
        // whole where the pointer rests on it, and for a screen reader.
        overview->ChooseRule(QStringLiteral("emergency"));
        QVERIFY(shortened(2, 2));
        const QRect place = TSetOverview::TextLineRect(2, 2);
        QHelpEvent help(QEvent::ToolTip, place.center(), overview->mapToGlobal(place.center()));
        QApplication::sendEvent(overview, &help);
        QVERIFY2(QToolTip::text().startsWith(overview->NoteLine(2) + QStringLiteral("\n\n")),
                 qPrintable(QToolTip::text()));
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview);
        QVERIFY(list->child(list->childCount() - kSequenceCount + 2)
                    ->text(QAccessible::Description)
                    .contains(overview->NoteLine(2)));
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            for (int line = 0; line < 2; ++line) // a channel's figures always fit
                QVERIFY2(!shortened(sequence, line),
                         qPrintable(overview->ShownLine(sequence, line)));
        }
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TCzechTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Czech_test.moc"
