#include "system/SystemWindow.h"

#include <QAction>
#include <QSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "TestSupport.h"

namespace gx5 {

class TSystemWindowTest final : public QObject {
    Q_OBJECT

private:
    TScriptedDialogs m_dialogs;

    QTemporaryDir m_folder;

    // The example system and the Set it names, copied: a test that saves by mistake writes
    // into its own folder, never into the project's examples.
    QString Example() {
        for (const char* name : {"Aircraft.gx5system", "Default.txt"})
            QFile::copy(QStringLiteral(GX5_EXAMPLES_DIR "/") + QLatin1String(name), m_folder.filePath(QLatin1String(name)));
        return m_folder.filePath(QStringLiteral("Aircraft.gx5system"));
    }

    static QStringList Verdicts(TSystemWindow& window) {
        QStringList lines;
        auto* list = window.findChild<QListWidget*>(QStringLiteral("SystemVerdicts"));
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines;
    }

    static void Edit(TSystemWindow& window, int row, int column, const QString& text) {
        window.findChild<QTableWidget*>(QStringLiteral("SystemUnits"))->item(row, column)->setText(text);
    }

    static void Run(TSystemWindow& window, const char* action) {
        window.findChild<QAction*>(QLatin1String(action))->trigger();
    }

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    // File > Open System… opens the system in a window of its own: its units, their Sets found
    // beside the system file, and the verdicts of every piece under anticollision.
    void opensASystemFromTheFileMenu() {
        m_dialogs.answers = {Example()};
        TForm1 form(&m_dialogs);
        Trigger(form, TCommand::OpenSystem);
        QPointer<TSystemWindow> window = form.LastSystemWindow();
        QVERIFY(window);
        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(window->windowTitle(), QStringLiteral("Aircraft.gx5system[*] — System — GX-5 Simulator"));
        auto* table = window->findChild<QTableWidget*>(QStringLiteral("SystemUnits"));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Default.txt"));
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("O---------------"));
        const QStringList verdicts = Verdicts(*window);
        QCOMPARE(verdicts.size(), 5);
        QVERIFY2(verdicts[1].contains(QStringLiteral("110..180  ·  Right wingtip, Tail  ·  pass")), qPrintable(verdicts[1]));
        QVERIFY(verdicts[4].startsWith(QStringLiteral("\u2714 all")));
        // The view from above, for a screen reader: each piece, who lights it, its verdict.
        QCOMPARE(window->findChild<QWidget*>(QStringLiteral("SystemView"))->accessibleDescription(),
                 QStringLiteral("0..110: Right wingtip, pass; 110..180: Right wingtip, Tail, pass; "
                                "180..250: Left wingtip, Tail, pass; 250..360: Left wingtip, pass"));
        window->findChild<QSpinBox*>(QStringLiteral("SystemDirection"))->setValue(135);
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("SeenSays"))->text(),
                 QStringLiteral("Seen from 135° (110..180): Right wingtip, Tail"));
        QVERIFY(!window->findChild<QLabel*>(QStringLiteral("SeenLamps"))->pixmap().isNull());
        // The program closing closes the system's window, which asks first: Cancel keeps both.
        window->show();
        window->Session().AddUnit();
        window->askBeforeClosing = [] { return TSystemWindow::TClosingAnswer::Cancel; };
        form.show();
        QVERIFY(!form.close());
        QVERIFY(window && window->isVisible());
        window->askBeforeClosing = [] { return TSystemWindow::TClosingAnswer::Discard; };
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // A file that is no system is said in one error, and opens no window.
        m_dialogs.answers = {QStringLiteral(GX5_EXAMPLES_DIR "/Default.txt")};
        Trigger(form, TCommand::OpenSystem);
        QCOMPARE(m_dialogs.errors, 1);
        QVERIFY(!form.LastSystemWindow() || !form.LastSystemWindow()->isVisible());
    }

    // Each field edited as the file writes it: one that does not read is said and changes
    // nothing; an edit changes the verdicts; Undo takes it back.
    void editsUnitsWithUndo() {
        TSystemWindow window(m_dialogs);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(window.OpenFile(Example()));
        auto* status = window.findChild<QLabel*>(QStringLiteral("SystemStatus"));
        Edit(window, 2, 5, QStringLiteral("16"));
        QCOMPARE(status->text(), QStringLiteral("offset 16 is neither 0 to 15 nor free"));
        QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("SystemUnits"))->item(2, 5)->text(),
                 QStringLiteral("8"));
        QVERIFY(!window.isWindowModified());
        // The tail on the wingtips' step: one flash a cycle where they overlap.
        Edit(window, 2, 5, QStringLiteral("0"));
        QVERIFY(status->text().isEmpty());
        QVERIFY(window.isWindowModified());
        QVERIFY2(Verdicts(window)[1].contains(QStringLiteral("60.5 a minute seen")), qPrintable(Verdicts(window)[1]));
        // A sector that leaves a gap: "all" fails.
        Edit(window, 1, 6, QStringLiteral("0..90"));
        QVERIFY(Verdicts(window).last().startsWith(QStringLiteral("\u2716 all")));
        Run(window, "SystemUndoAction");
        Run(window, "SystemUndoAction");
        QVERIFY(!window.isWindowModified());
        Run(window, "SystemRedoAction");
        QCOMPARE(window.Session().Field(2, TSystemField::Offset), std::string("0"));
        Run(window, "SystemAddUnitAction");
        QCOMPARE(window.findChild<QTableWidget*>(QStringLiteral("SystemUnits"))->rowCount(), 4);
        window.askBeforeClosing = [] { return TSystemWindow::TClosingAnswer::Discard; };
    }

    // Save As writes the system file, which opens again the same; closing with unsaved work
    // asks, and Cancel keeps the window.
    void savesAndAsksBeforeLosingWork() {
        QTemporaryDir folder;
        TSystemWindow window(m_dialogs);
        window.setAttribute(Qt::WA_DeleteOnClose, false);
        window.StartNew(QString(), 0, "O-------O-------", "----------------");
        window.show();
        int asked = 0;
        window.askBeforeClosing = [&] {
            ++asked;
            return TSystemWindow::TClosingAnswer::Cancel;
        };
        QVERIFY(!window.close());
        QCOMPARE(asked, 1);
        QVERIFY(window.isVisible());
        m_dialogs.answers = {folder.filePath(QStringLiteral("Mast"))};
        Run(window, "SaveSystemAsAction");
        QFile file(folder.filePath(QStringLiteral("Mast.gx5system")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[Unit 1]\nflash1 = O-------O-------\nflash2 = ----------------\n"
                                            "offset = 0\nsector = 0..360\n"));
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.close());
        QCOMPARE(asked, 1); // nothing to lose: no question
        TSystemWindow again(m_dialogs);
        again.setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(again.OpenFile(file.fileName()));
        QCOMPARE(again.Session().Text(), window.Session().Text());
    }
};

} // namespace gx5

QTEST_MAIN(gx5::TSystemWindowTest)
#include "SystemWindow_test.moc"
