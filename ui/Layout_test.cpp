// The window as the layout gives it: each control's place, size, text, font and colour, the
// lamps' pictures, the four tooltips and the names a screen reader reads.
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

#include "application/Application.h"
#include "application/ErrorReport.h"
#include "document/QtSetFileDialogs.h"
#include "setfile/SetFileIo.h"
#include "TestSupport.h"

namespace gx5 {

// Compares a freshly built main window with literal tables and constants: geometry, texts, fonts,
// tooltips, accessible names and lamp pixels. Qt Test runs each slot that has a matching _data
// function once per table row, and every run builds its own form, so no state passes from one row
// to the next. Controls are looked up by object name, which makes those names part of what is
// tested. The forms are never shown; geometry and pictures are read from the widgets as
// constructed.
class TLayoutTest final : public QObject {
    Q_OBJECT

private:
    // The form gets a pointer to m_dialogs, so it must not outlive this object; each test keeps
    // its form in a local that is gone before the next init().
    std::unique_ptr<TForm1> NewForm() { return std::make_unique<TForm1>(&m_dialogs); }

    TScriptedDialogs m_dialogs;

private slots:
    // Runs before every test function and every data row. It assigns a new value in place, so the
    // address handed to forms stays the same.
    void init() { m_dialogs = TScriptedDialogs(); }
    void controlBoxesAndTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        // The name serves as both the row's tag and the object name to find. The empty default is
        // still an expectation for the step boxes, which are buttons and must carry no text.
        auto row = [](const char* name, QRect box, const char* text = "") {
            QTest::newRow(name) << QString::fromLatin1(name) << box << QString::fromUtf8(text);
        };
        row("ApplyBtn", {308, 326, 93, 29}, "Apply");
        row("LoadBtn", {28, 374, 133, 29}, "Load Set");
        row("SaveBtn", {267, 374, 133, 29}, "Save Set");
        row("RadioGroup1", {425, 47, 173, 357}, " Selection from the Set  ");
        for (int item = 0; item < 8; ++item) {
            const QByteArray name = "RadioGroup1Item" + QByteArray::number(item);
            // geometry() is relative to the parent, here the group box, so its corner (425, 47) is
            // subtracted. Item 0 lands at (8, 15); item 7 at y = 62 + 294 - 47 = 309.
            row(name.constData(), {433 - 425, 62 + 42 * item - 47, 163, 42},
                QByteArray::number(item).constData());
        }
        for (int slot = 0; slot < 16; ++slot) {
            const QByteArray name = SlotFieldName(slot).toLatin1();
            // Two fields per sequence: slot / 2 is the sequence, and an odd slot is its Flash 2.
            // Slot 5 gives 66 + 84 + 16 = 166. The fields are 20 high but only 16 apart, so the
            // two of a pair overlap by 4 pixels.
            const int top = 66 + 42 * (slot / 2) + (slot % 2 == 0 ? 0 : 16);
            row(name.constData(), {469, top, 117, 20}, kDefaultTexts[slot]);
        }
        // Steps are 13 pixels apart, with wider gaps after every fourth one. Both rows share these
        // positions: box 20 uses index 19 % 16 = 3, so its left is 67, in the lower row.
        const int lefts[] = {28,  41,  54,  67,  82,  95,  108, 121,
                             137, 150, 163, 176, 191, 204, 217, 230};
        for (int number = 1; number <= 32; ++number) {
            const int width = number == 16 ? 19 : number == 32 ? 15 : 17;
            const QByteArray name = "CheckBox" + QByteArray::number(number);
            row(name.constData(), {lefts[(number - 1) % 16], number <= 16 ? 326 : 346, width, 13});
        }
        // These are the widgets' boxes, not the sizes of the drawings in them: Image3 is 41 by 65
        // here, while its pixmap is 46 by 63.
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
        // QVERIFY leaves the function when it fails, so a missing control is reported here and not
        // dereferenced below.
        QVERIFY(control);
        QCOMPARE(control->geometry(), box);
        // Check boxes and radio buttons are QAbstractButtons too, so they take this branch. A
        // control of none of the three types has only its geometry checked.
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
        // Only the brand fills its box: "Light Unit" overlaps the foot of "Glimmerix" and must
        // not cut it off.
        QTest::addColumn<bool>("opaque");
        auto row = [](const char* name, QRect box, const char* text, const char* family, int size,
                      bool bold, bool italic, QColor colour, bool opaque = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << box << QString::fromUtf8(text)
                                << QString::fromLatin1(family) << size << bold << italic << colour
                                << opaque;
        };
        const QColor lime(0, 255, 0);
        row("Label3", {12, 8, 159, 42}, "Glimmerix", "Arial", 37, true, true, Qt::red, true);
        row("Label4", {60, 36, 113, 28}, "Light Unit", "Arial", 24, true, true, lime);
        row("Label5", {328, 12, 269, 16}, "GX-5, GX-5X, GX-5XL flash simulator", "MS Sans Serif",
            13, true, false, Qt::red);
        // A null text becomes an empty string, which makes the test skip the text comparison for
        // this label.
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
        QFETCH(bool, opaque);
        auto form = NewForm();
        auto* label = form->findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->pos(), box.topLeft());
        QCOMPARE(label->size(), label->sizeHint());
        // right() is left + width - 1, so the last column allowed is 607. Label5 at its nominal
        // width ends at 328 + 269 - 1 = 596.
        QVERIFY2(label->geometry().right() < 608,
                 qPrintable(QStringLiteral("right edge %1").arg(label->geometry().right())));
        // Height depends on the font actually found, hence the tolerance: Label3, nominally 42,
        // may be 38 to 46.
        QVERIFY2(qAbs(label->height() - box.height()) <= 4,
                 qPrintable(QStringLiteral("height %1").arg(label->height())));
        if (!text.isEmpty())
            QCOMPARE(label->text(), text);
        // family() returns the name asked for, not the font substituted for it, so this holds on a
        // machine without Arial.
        QCOMPARE(label->font().family(), family);
        // pixelSize() is -1 for a font set in points, so the labels' fonts must be set in pixels.
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->font().italic(), italic);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->autoFillBackground(), opaque);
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
            // The image is measured in its own pixels, so the sample point stays inside the right
            // edge at any screen density.
            QCOMPARE(QColor(look.pixel(look.width() - 4, look.height() / 2)), QColor(Qt::black));
        }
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
        // value() gives an empty string for a name not in the map, so every other child, unnamed
        // ones included, must have no tooltip.
        for (QWidget* control : form->findChildren<QWidget*>())
            QCOMPARE(control->toolTip(), expected.value(control->objectName()));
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
            // The logical size is the same at both densities: a 92 by 126 pixmap with ratio 2 also
            // counts as 46 by 63.
            QCOMPARE(pixmap.deviceIndependentSize().toSize(), picture.size);
            // On a high-density screen the twice-as-large drawing is used, not a scaled one.
            QCOMPARE(pixmap.devicePixelRatio(), qApp->devicePixelRatio() > 1.0 ? 2.0 : 1.0);
            const QImage image = pixmap.toImage();
            QVERIFY(!image.hasAlphaChannel());
            QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::black));
            // Exactly the drawing, pixel for pixel, though built in undecoded.
            const QString drawing =
                QStringLiteral(GX5_ASSETS_DIR "/%1%2.png")
                    .arg(QLatin1String(picture.drawing), dense ? QStringLiteral("@2x") : QString());
            // QImage's comparison also requires equal formats, so the file is converted first. A
            // drawing that cannot be read gives a null image and fails here.
            QCOMPARE(image, QImage(drawing).convertToFormat(image.format()));
        }
    }
};

} // namespace gx5

// Written out instead of QTEST_MAIN so that the tests run under TApplication. It must exist before
// the first widget, and being declared first it is destroyed after the test object. A failed test
// makes the exit code non-zero.
int main(int argc, char** argv) {
    gx5::TApplication application(argc, argv);
    gx5::TLayoutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "Layout_test.moc"
