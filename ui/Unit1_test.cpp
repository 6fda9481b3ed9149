#include "Unit1.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Application.h"
#include "ErrorReport.h"
#include "QtSetFileDialogs.h"
#include "setfile/SetFileIo.h"
#include "TestSupport.h"

namespace gx5 {

class TForm1Test final : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> NewForm() { return std::make_unique<TForm1>(&m_dialogs); }

    TScriptedDialogs m_dialogs;

private slots:
    void init() { m_dialogs = TScriptedDialogs(); }

    void startUpShowsSequenceZeroAndTheDefaultSet() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QVERIFY(c.items[0]->isChecked());
        QCOMPARE(form->Editor().Selection(), 0);
        for (int number = 1; number <= 32; ++number)
            QCOMPARE(c.StepBox(number)->isChecked(), number == 1 || number == 19);
        for (int slot = 0; slot < 16; ++slot)
            QCOMPARE(c.FieldText(slot), QString::fromLatin1(kDefaultTexts[slot]));
        QCOMPARE(form->Document().ProposedFileName(), QStringLiteral("Set1.txt"));
        QCOMPARE(form->Player().Register1(), 0x8000);
        QCOMPARE(form->Player().Register2(), 0x2000);
        QCOMPARE(form->windowTitle(), QStringLiteral("GX-5 Simulator"));
        // The client area is the layout's 608 x 434, right under the menu bar; the window is
        // exactly the two and cannot be resized.
        QCOMPARE(form->ClientArea()->size(), QSize(608, 434));
        QCOMPARE(form->ClientArea()->pos(), QPoint(0, form->menuBar()->height()));
        QCOMPARE(form->size(), QSize(608, 434 + form->menuBar()->height()));
        QCOMPARE(form->minimumSize(), form->maximumSize());
        QCOMPARE(form->pos(), QPoint(436, 133));
        QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));

        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 62);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    }

    void firstTicksShowTheLampsOfSequenceZero() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        // The test delivers the ticks itself; a real one on a slow machine would be one too many.
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        timer->stop();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto visible = [&](const char* name) { return c.Picture(name)->isVisible(); };
        // All lamps lit until the first tick; then step 1, 2 and 3 of "O---" and "--O-".
        const bool expected[4][3] = {
            {true, true, true}, {true, true, false}, {false, false, false}, {false, false, true}};
        for (int tick = 0; tick < 4; ++tick) {
            if (tick > 0)
                form->Timer1Timer();
            QCOMPARE(visible("Image5"), expected[tick][0]);
            QCOMPARE(visible("Image9"), expected[tick][1]);
            QCOMPARE(visible("Image1"), expected[tick][2]);
            for (const char* steady : {"Image3", "Image4", "Image7"})
                QVERIFY(visible(steady));
        }
    }

    void controlBoxesAndTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, QRect box, const char* text = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << box << QString::fromUtf8(text);
        };
        row("ApplyBtn", {308, 326, 93, 29}, "Apply");
        row("LoadBtn", {28, 374, 133, 29}, "Load Set");
        row("SaveBtn", {267, 374, 133, 29}, "Save Set");
        row("RadioGroup1", {425, 47, 173, 357}, " Selection from the Set  ");
        for (int item = 0; item < 8; ++item) {
            const QByteArray name = "RadioGroup1Item" + QByteArray::number(item);
            row(name.constData(), {433 - 425, 62 + 42 * item - 47, 163, 42},
                QByteArray::number(item).constData());
        }
        for (int slot = 0; slot < 16; ++slot) {
            const QByteArray name = SlotFieldName(slot).toLatin1();
            const int top = 66 + 42 * (slot / 2) + (slot % 2 == 0 ? 0 : 16);
            row(name.constData(), {469, top, 117, 20}, kDefaultTexts[slot]);
        }
        const int lefts[] = {28,  41,  54,  67,  82,  95,  108, 121,
                             137, 150, 163, 176, 191, 204, 217, 230};
        for (int number = 1; number <= 32; ++number) {
            const int width = number == 16 ? 19 : number == 32 ? 15 : 17;
            const QByteArray name = "CheckBox" + QByteArray::number(number);
            row(name.constData(), {lefts[(number - 1) % 16], number <= 16 ? 326 : 346, width, 13});
        }
        row("Image3", {12, 134, 41, 65});
        row("Image4", {340, 185, 69, 69});
        row("Image7", {248, 97, 41, 41});
        row("Image5", {41, 168, 32, 29});
        row("Image9", {315, 208, 32, 39});
        row("Image1", {212, 148, 33, 33});
    }

    void controlBoxesAndTexts() {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        auto form = NewForm();
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), box);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), text);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            QCOMPARE(group->title(), text);
        else if (auto* field = qobject_cast<QLineEdit*>(control))
            QCOMPARE(field->text(), text);
    }

    void labelsSitAtTheirCornersInTheirFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QColor>("colour");
        auto row = [](const char* name, QRect box, const char* text, const char* family, int size,
                      bool bold, bool italic, QColor colour) {
            QTest::newRow(name) << QString::fromLatin1(name) << box << QString::fromUtf8(text)
                                << QString::fromLatin1(family) << size << bold << italic << colour;
        };
        const QColor lime(0, 255, 0);
        row("Label3", {12, 8, 159, 42}, "Glimmerix", "Arial", 37, true, true, Qt::red);
        row("Label4", {60, 36, 113, 28}, "Light Unit", "Arial", 24, true, true, lime);
        row("Label5", {328, 12, 269, 16}, "GX-5, GX-5X, GX-5XL flash simulator", "MS Sans Serif",
            13, true, false, Qt::red);
        row("Label6", {36, 412, 536, 16}, nullptr, "MS Sans Serif", 13, false, false, lime);
        row("Label1", {248, 326, 34, 13}, "Flash 1", "MS Sans Serif", 11, false, false, Qt::white);
        row("Label2", {248, 346, 34, 13}, "Flash 2", "MS Sans Serif", 11, false, false, Qt::white);
    }

    // Labels are sized to their text, so only their corner is fixed; their width follows the
    // font, and the text must still fit in the window.
    void labelsSitAtTheirCornersInTheirFonts() {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QColor, colour);
        auto form = NewForm();
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), box.topLeft());
        QCOMPARE(label->size(), label->sizeHint());
        QVERIFY2(label->geometry().right() < 608,
                 qPrintable(QStringLiteral("right edge %1").arg(label->geometry().right())));
        QVERIFY2(qAbs(label->height() - box.height()) <= 4,
                 qPrintable(QStringLiteral("height %1").arg(label->height())));
        if (!text.isEmpty())
            QCOMPARE(label->text(), text);
        QCOMPARE(label->font().family(), family);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    }

    void slotFieldsAreReadOnlyWhiteBoldCourierOnBlack() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        for (int slot = 0; slot < 16; ++slot) {
            auto* field = c.fields[slot];
            QVERIFY(field->isReadOnly());
            QVERIFY(field->focusPolicy() & Qt::TabFocus);
            QCOMPARE(field->parentWidget(), form->ClientArea());
            QCOMPARE(field->font().family(), QStringLiteral("Courier New"));
            QCOMPARE(field->font().pixelSize(), 11);
            QVERIFY(field->font().bold());
            const QImage look = field->grab().toImage();
            QCOMPARE(QColor(look.pixel(look.width() - 4, look.height() / 2)), QColor(Qt::black));
        }
    }

    void tabVisitsTheControlsInOrder() {
        auto form = NewForm();
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QStringList expected = {QStringLiteral("RadioGroup1Item0"), QStringLiteral("Edit0A"),
                                QStringLiteral("Edit0B")};
        for (int sequence = 1; sequence < 8; ++sequence)
            expected << QStringLiteral("Edit%1A").arg(sequence);
        for (int sequence = 1; sequence < 8; ++sequence)
            expected << QStringLiteral("Edit%1B").arg(sequence);
        for (int number = 1; number <= 32; ++number)
            expected << QStringLiteral("CheckBox%1").arg(number);
        expected << QStringLiteral("ApplyBtn") << QStringLiteral("LoadBtn")
                 << QStringLiteral("SaveBtn") << QStringLiteral("RadioGroup1Item0");
        QStringList visited;
        for (qsizetype i = 0; i < expected.size(); ++i) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, expected);
    }

    void arrowKeysMoveTheSelection() {
        auto form = NewForm();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(form->Editor().Selection(), 2);
        QCOMPARE(form->Player().Register2(), 0x0820);
    }

    void clickingASlotFieldFocusesItAndKeepsTheSelection() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        auto* field = c.fields[6];
        // The field lies over item 3's row; the click must reach the field, not the item.
        const QPoint inWindow = field->geometry().center();
        QCOMPARE(form->ClientArea()->childAt(inWindow), field);
        QTest::mouseClick(field, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(form->Editor().Selection(), 0);
        QTest::keyClicks(field, QStringLiteral("xyz"));
        QCOMPARE(field->text(), QStringLiteral("O-------O-------"));
    }

    void onlyTheFourControlsHaveTooltips() {
        auto form = NewForm();
        const QMap<QString, QString> expected = {
            {QStringLiteral("ApplyBtn"),
             QStringLiteral("Uloží aktuální sekvenci záblesků do sady")},
            {QStringLiteral("LoadBtn"),
             QStringLiteral("Přečte sadu 8 sekvencí záblesků ze souboru")},
            {QStringLiteral("SaveBtn"),
             QStringLiteral("Uloží sadu 8 sekvencí záblesků do souboru")},
            {QStringLiteral("RadioGroup1"),
             QStringLiteral("Výběr ze sady sekvencí záblesků pro zobrazení a úpravy")},
        };
        for (QWidget* control : form->findChildren<QWidget*>())
            QCOMPARE(control->toolTip(), expected.value(control->objectName()));
    }

    void selectingSequenceSixTicksItsSteps() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        c.ClickItem(6);
        QCOMPARE(form->Editor().Selection(), 6);
        for (int number = 1; number <= 32; ++number) {
            const bool ticked = (number >= 1 && number <= 6) || (number >= 25 && number <= 30);
            QCOMPARE(c.StepBox(number)->isChecked(), ticked);
        }
        QCOMPARE(form->Player().Register1(), 0xFC00);
        QCOMPARE(form->Player().Register2(), 0x00FC);
    }

    void toggleThenApplyShowsCanonicalTexts() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QTest::mouseClick(c.StepBox(2), Qt::LeftButton);
        QTest::mouseClick(c.StepBox(19), Qt::LeftButton);
        QCOMPARE(form->Player().Register1(), 0xC000);
        QCOMPARE(form->Player().Register2(), 0x0000);
        QCOMPARE(c.FieldText(0), QStringLiteral("O---------------"));

        QTest::mouseClick(c.apply, Qt::LeftButton);

        QCOMPARE(c.FieldText(0), QStringLiteral("OO--------------"));
        QCOMPARE(c.FieldText(1), QStringLiteral("----------------"));
        QCOMPARE(c.FieldText(2), QStringLiteral("O-O-------------"));
    }

    void loadThenApplyStoresTheRowsFromBeforeTheLoad() {
        QTemporaryDir folder;
        // Byte 0x8C is "Ś" in the Central European code page ("Œ" in the Western one).
        m_dialogs.answers = {WriteFile(folder, "loaded.txt",
                                       "$FFFF\r\n\x8C"
                                       "O\r\n$XYZ\r\nOOOO\r\n")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);

        QTest::mouseClick(c.load, Qt::LeftButton);

        QCOMPARE(c.FieldText(0), QStringLiteral("$FFFF"));
        QCOMPARE(c.FieldText(1), QStringLiteral("ŚO"));
        QCOMPARE(c.FieldText(4), QString());
        QCOMPARE(m_dialogs.errors, 0);
        QVERIFY(c.StepBox(1)->isChecked());
        QVERIFY(!c.StepBox(2)->isChecked());

        QTest::mouseClick(c.apply, Qt::LeftButton);
        QCOMPARE(c.FieldText(0), QStringLiteral("O---------------"));
        QCOMPARE(c.FieldText(1), QStringLiteral("--O-------------"));

        // Sequence 1 reaches the editor when chosen; its "$XYZ" darkens both channels.
        c.ClickItem(1);
        for (int number = 1; number <= 32; ++number)
            QVERIFY(!c.StepBox(number)->isChecked());
        QCOMPARE(c.FieldText(2), QStringLiteral("$XYZ"));
    }

    void failedLoadReportsOnceAndChangesNoField() {
        m_dialogs.answers = {QStringLiteral("/nonexistent/folder/Set9.txt")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QTest::mouseClick(c.load, Qt::LeftButton);
        QCOMPARE(m_dialogs.errors, 1);
        for (int slot = 0; slot < 16; ++slot)
            QCOMPARE(c.FieldText(slot), QString::fromLatin1(kDefaultTexts[slot]));
        QCOMPARE(form->Document().ProposedFileName(),
                 QStringLiteral("/nonexistent/folder/Set9.txt"));
    }

    // A 50 MB line is held whole in the Set; its field shows the start of it, and the window
    // goes on working.
    void fiftyMegabyteLineLoadsAndTheWindowStaysUsable() {
        QTemporaryDir folder;
        const qsizetype length = 50 * 1000 * 1000;
        m_dialogs.answers = {WriteFile(folder, "long.txt", QByteArray(length, 'O') + "\r\n$8000")};
        auto form = NewForm();
        FIND_CONTROLS(c, *form);

        QTest::mouseClick(c.load, Qt::LeftButton);

        QCOMPARE(m_dialogs.errors, 0);
        QCOMPARE(qsizetype(form->Editor().Set().Text(0, TChannel::Flash1).size()), length);
        QCOMPARE(c.FieldText(0), QString(32767, u'O'));
        // Shown from its start, not scrolled to its end.
        QCOMPARE(c.fields[0]->cursorPosition(), 0);
        QCOMPARE(c.FieldText(1), QStringLiteral("$8000"));
        c.ClickItem(1);
        c.ClickItem(0);
        QCOMPARE(form->Player().Register1(), 0xFFFF);
        QCOMPARE(form->Player().Register2(), 0x8000);
        QTest::mouseClick(c.apply, Qt::LeftButton);
        QCOMPARE(c.FieldText(0), QStringLiteral("OOOOOOOOOOOOOOOO"));
    }

    // Qt's own dialogs: their settings, and the lamps going on flashing behind them.
    void fileDialogsAreSetUpAndPlaybackGoesOnBehindThem_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("load") << QStringLiteral("LoadBtn") << QStringLiteral("OpenDialog1")
                              << QStringLiteral("Load Set from File") << QString();
        QTest::newRow("save") << QStringLiteral("SaveBtn") << QStringLiteral("SaveDialog1")
                              << QStringLiteral("Save Set into File") << QStringLiteral("Set1.txt");
    }

    void fileDialogsAreSetUpAndPlaybackGoesOnBehindThem() {
        QFETCH(QString, button);
        QFETCH(QString, dialogName);
        QFETCH(QString, title);
        QFETCH(QString, proposed);
        TForm1 form; // with Qt's dialogs
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        bool seen = false;
        TFlashPattern registerWhenOpened = 0;
        bool tickedBehindDialog = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (!seen) {
                seen = true;
                registerWhenOpened = form.Player().Register1();
                QCOMPARE(dialog->objectName(), dialogName);
                QCOMPARE(dialog->windowTitle(), title);
                QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Text files (*.txt)")});
                QCOMPARE(dialog->directory().absolutePath(),
                         QDir(QCoreApplication::applicationDirPath()).absolutePath());
                QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
                QCOMPARE(dialog->defaultSuffix(), QString());
                const auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QCOMPARE(name->text(), proposed);
            } else if (form.Player().Register1() != registerWhenOpened) {
                tickedBehindDialog = true;
                dialog->reject();
            }
        });
        watch.start();
        QTimer::singleShot(20000, this, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });

        auto* pressed = form.findChild<QPushButton*>(button);
        QVERIFY(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);

        watch.stop();
        QVERIFY(seen);
        QVERIFY(tickedBehindDialog);
        QCOMPARE(form.Document().ProposedFileName(), QStringLiteral("Set1.txt")); // cancelled
    }

    void controlsWithoutTextHaveAccessibleNames() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        QCOMPARE(c.StepBox(5)->accessibleName(), QStringLiteral("Flash 1, step 5"));
        QCOMPARE(c.StepBox(32)->accessibleName(), QStringLiteral("Flash 2, step 16"));
        QCOMPARE(c.fields[7]->accessibleName(), QStringLiteral("Sequence 3, Flash 2 text"));
        QCOMPARE(c.Picture("Image5")->accessibleName(), QStringLiteral("Flash 1 lamp"));
        QCOMPARE(c.Picture("Image1")->accessibleName(), QStringLiteral("Flash 2 lamp"));
        QCOMPARE(c.Picture("Image9")->accessibleName(), QStringLiteral("Flash 1 lamp, right"));
    }

    void lampPicturesHaveTheirSizesOnBlack() {
        auto form = NewForm();
        FIND_CONTROLS(c, *form);
        const struct {
            const char* name;
            QSize size;
            const char* drawing;
        } pictures[] = {
            {"Image3", {46, 63}, "green-lamp"},     {"Image4", {75, 68}, "red-lamp-large"},
            {"Image7", {42, 39}, "red-lamp-small"}, {"Image5", {31, 32}, "strobe-left"},
            {"Image9", {31, 32}, "strobe-right"},   {"Image1", {31, 32}, "strobe-centre"}};
        const bool dense = qApp->devicePixelRatio() > 1.0;
        for (const auto& picture : pictures) {
            const QPixmap pixmap = c.Picture(picture.name)->pixmap();
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), picture.size);
            // On a high-density screen the twice-as-large drawing is used, not a scaled one.
            QCOMPARE(pixmap.devicePixelRatio(), qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0);
            const QImage image = pixmap.toImage();
            QVERIFY(!image.hasAlphaChannel());
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
            // Exactly the drawing, pixel for pixel, though built in undecoded.
            const QString drawing =
                QStringLiteral(GX5_UI_SOURCE_DIR "/assets/%1%2.png")
                    .arg(QLatin1String(picture.drawing), dense ? QStringLiteral("@2x") : QString());
            QCOMPARE(image, QImage(drawing).convertToFormat(image.format()));
        }
    }

    void titleRule_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/gx5sim") << QStringLiteral("gx5sim");
        QTest::newRow("cut at first dot")
            << QStringLiteral("/opt/GX5SIM.release.exe") << QStringLiteral("Gx5sim");
        QTest::newRow("dotted folder")
            << QStringLiteral("/a.b/SimUlator") << QStringLiteral("Simulator");
        QTest::newRow("one letter") << QStringLiteral("X.exe") << QStringLiteral("X");
    }

    void titleRule() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(path), title);
    }

    void fullStopRule_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << QStringLiteral("Disk full") << QStringLiteral("Disk full.");
        QTest::newRow("digit") << QStringLiteral("Error 5") << QStringLiteral("Error 5.");
        QTest::newRow("full stop") << QStringLiteral("Done.") << QStringLiteral("Done.");
        QTest::newRow("bang") << QStringLiteral("Stop!") << QStringLiteral("Stop!");
        QTest::newRow("closing bracket") << QStringLiteral("(x)") << QStringLiteral("(x)");
        QTest::newRow("slash") << QStringLiteral("a/") << QStringLiteral("a/.");
        QTest::newRow("empty") << QString() << QString();
    }

    void fullStopRule() {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        QCOMPARE(ErrorReportText(failure), shown);
    }

    // A failure no handler catches is shown once, at the application, and the program goes on.
    void uncaughtFailureIsReportedAndTheProgramGoesOn() {
        struct TThrowingObject final : QObject {
            bool event(QEvent*) override { throw std::runtime_error("Boom"); }
        } thrower;
        QString caption;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        QTRY_VERIFY_WITH_TIMEOUT(watch.Seen(), 10000);
        QCOMPARE(text, QStringLiteral("Boom."));
        QCOMPARE(caption, QStringLiteral("gx5_ui_tests"));
        QCOMPARE(icon, QMessageBox::Critical);
    }

    // The helpers' own promise: a control that is gone is named, not dereferenced.
    void missingControlIsNamedNotDereferenced() {
        auto form = NewForm();
        delete form->findChild<QCheckBox*>(QStringLiteral("CheckBox17"));
        TControls controls;
        QVERIFY(!controls.Find(*form));
        QCOMPARE(controls.missing, QStringLiteral("CheckBox17"));
    }

    // The one message keeps its text and caption and says which file and why.
    void ioErrorBoxNamesTheFileAndTheReason() {
        TQtSetFileDialogs dialogs(nullptr);
        QString caption, text, details;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        int buttons = 0;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            caption = box->windowTitle();
            text = box->text();
            details = box->informativeText();
            icon = box->icon();
            buttons = static_cast<int>(box->buttons().size());
            box->accept();
        });
        dialogs.ShowIoError(QStringLiteral("/home/ann/Sets/Set1.txt"),
                            QStringLiteral("Permission denied"));
        QVERIFY(watch.Seen());
        QCOMPARE(caption, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("File I/O error."));
        QCOMPARE(details, QStringLiteral("/home/ann/Sets/Set1.txt\nPermission denied"));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, 1);
    }

    // A path of any length leaves the box a box: cut in the middle, whole in the details.
    void ioErrorBoxCutsALongPathInTheMiddle() {
        TQtSetFileDialogs dialogs(nullptr);
        const QString path = QStringLiteral("/home/ann/") +
                             QString(40, u'd').append(u'/').repeated(12) +
                             QStringLiteral("Set1.txt");
        QString informative, details;
        int width = 0;
        TModalWatch<QMessageBox> watch([&](QMessageBox* box) {
            informative = box->informativeText();
            details = box->detailedText();
            width = box->width();
            box->accept();
        });
        dialogs.ShowIoError(path, QStringLiteral("Permission denied"));
        QVERIFY(watch.Seen());
        QVERIFY2(informative.startsWith(QStringLiteral("/home/ann/")), qPrintable(informative));
        QVERIFY(informative.contains(QStringLiteral("…")));
        QVERIFY(informative.endsWith(QStringLiteral("/Set1.txt\nPermission denied")));
        QCOMPARE(details, path);
        QVERIFY2(width < 700, qPrintable(QString::number(width)));
    }

    // Under a file size limit an over-size write must be a failed save, not a signal that ends
    // the program and the user's work with it. The child inherits the application's handling.
    void saveBeyondTheFileSizeLimitFailsWithoutKillingTheProgram() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Set1.txt"));
        TSlotTexts texts;
        texts.fill(std::string(100, 'O'));
        const pid_t child = fork();
        QVERIFY(child != -1);
        if (child == 0) {
            const rlimit limit{100, 100};
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                WriteSetFileTo(path, texts);
                _exit(0);
            } catch (const TSetFileError&) {
                _exit(1);
            }
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status), "the save ended the program");
        QCOMPARE(WEXITSTATUS(status), 1);
        QVERIFY(!QFile::exists(path));
    }
};

} // namespace gx5

int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TForm1Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "Unit1_test.moc"
