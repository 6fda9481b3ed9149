#include "ClientArea.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <optional>
#include <vector>

#include "painting/Palette.h"
#include "painting/UnitLamps.h"
#include "model/UnitLayout.h"
#include "StepBoxStyle.h"
#include "StepMarks.h"
#include "i18n/Tr.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TClientArea";

const QColor kRed(255, 0, 0);

// How each label of the layout looks; where it sits and what it says is the layout's.
struct TLabelLook {
    const char* family; // null: the window's font
    int pixelSize;
    bool bold;
    bool italic;
    QColor colour;
    bool opaque;
    std::optional<TChannel> row = std::nullopt; // the step row the label names
};

// In the order of UnitLabels().
const TLabelLook kLabelLooks[] = {
    {"Arial", 37, true, true, kRed, true},
    {"Arial", 24, true, true, kLime, false},
    {nullptr, 13, true, false, kRed, false},
    {nullptr, 13, false, false, kLime, false},
    {nullptr, 11, false, false, Qt::white, false, TChannel::Flash1},
    {nullptr, 11, false, false, Qt::white, false, TChannel::Flash2},
};

// In the order of UnitButtons().
QPushButton* TClientArea::*const kButtonMembers[] = {
    &TClientArea::applyButton,
    &TClientArea::loadButton,
    &TClientArea::saveButton,
};

constexpr QMargins kSlotFieldTextMargins(2, 1, 2, 1);

QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

QString SlotFieldName(int slot) {
    return QStringLiteral("Edit%1%2").arg(slot / 2).arg(QLatin1Char(slot % 2 == 0 ? 'A' : 'B'));
}

// Slots alternate Flash 1 and Flash 2.
TChannel SlotChannel(int slot) {
    return slot % 2 == 0 ? TChannel::Flash1 : TChannel::Flash2;
}

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void InstallFontSubstitutions() {
    // The metric twins keep every text inside the boxes the layout was made for; without them
    // fontconfig falls back to DejaVu, which is wider.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont PixelFont(const QString& family, int pixelSize, bool bold = false, bool italic = false) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Every character a field or label can show is in the Liberation fonts themselves; asking
    // fontconfig for fallback fonts cost more at start-up than the rest of the fonts together.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

QPixmap LampPixmap(const TUnitLamp& lamp) {
    // Sharp lamps on high-density screens: the 2x drawing, laid out at the 1x size.
    const bool dense = qApp->devicePixelRatio() > 1.0;
    QPixmap pixmap = QPixmap::fromImage(LampPicture(lamp, dense));
    if (dense)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

// Radio buttons and check boxes that read naturally on black: a dark indicator, lit lime when
// chosen, in the colours of the lamps and marks.
void SetIndicatorColours(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, QColor(24, 24, 24));
    palette.setColor(QPalette::Text, kLime);
    palette.setColor(QPalette::WindowText, Qt::white);
    // The style draws the indicator's outline a shade darker than this; the widget itself
    // fills no background, so the window's black still shows around it.
    palette.setColor(QPalette::Window, QColor(128, 128, 128));
    widget->setPalette(palette);
}

void CreateLabels(TClientArea& client) {
    const auto places = UnitLabels();
    for (std::size_t index = 0; index < places.size(); ++index) {
        const TLabelLook& layout = kLabelLooks[index];
        auto* label = new QLabel(QString::fromUtf8(places[index].text), client.area);
        label->setObjectName(Latin1(places[index].name));
        const QString family = layout.family ? Latin1(layout.family) : client.area->font().family();
        label->setFont(PixelFont(family, layout.pixelSize, layout.bold, layout.italic));
        SetTextColour(label, layout.colour);
        label->setAutoFillBackground(layout.opaque);
        label->move(places[index].box.left, places[index].box.top);
        label->adjustSize();
        if (layout.row)
            client.rowLabels[ChannelIndex(*layout.row)] = label;
    }
}

// The strobes the window switches, by their pictures' names.
QLabel* TClientArea::*StrobeMember(const TUnitLamp& lamp) {
    const QLatin1String name(lamp.name);
    return name == QLatin1String("Image5")   ? &TClientArea::flash1LeftLamp
           : name == QLatin1String("Image9") ? &TClientArea::flash1RightLamp
           : name == QLatin1String("Image1") ? &TClientArea::flash2Lamp
                                             : nullptr;
}

void CreatePictures(TClientArea& client) {
    for (const TUnitLamp& lamp : UnitLamps()) {
        auto* picture = new QLabel(client.area);
        picture->setObjectName(Latin1(lamp.name));
        // Marked before anything asks for its accessible interface, which is made only once.
        picture->setProperty(kStrobeLampProperty, lamp.role != TLampRole::Steady);
        picture->setAccessibleName(Tr(kContext, lamp.accessibleName));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(LampPixmap(lamp));
        picture->setGeometry(Rect(lamp.box));
        if (QLabel* TClientArea::*member = StrobeMember(lamp))
            client.*member = picture;
    }
}

void CreateSelector(TClientArea& client) {
    client.selector = new QGroupBox(Latin1(kSelectorTitle), client.area);
    client.selector->setObjectName(QStringLiteral("RadioGroup1"));
    const QRect selectorBox = Rect(kSelectorBox);
    client.selector->setGeometry(selectorBox);
    client.selectorItems = new QButtonGroup(client.area);
    client.selectorItems->setExclusive(true);
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        auto* item = new QRadioButton(QString::number(sequence), client.selector);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(sequence));
        item->setAccessibleName(
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TClientArea", "Sequence %1")).arg(sequence));
        item->setGeometry(
            QRect(kItemLeft, kItemTop + kItemHeight * sequence, kItemWidth, kItemHeight)
                .translated(-selectorBox.topLeft()));
        SetIndicatorColours(item);
        client.selectorItems->addButton(item, sequence);
        client.items[static_cast<std::size_t>(sequence)] = item;
    }
}

void CreateSlotFields(TClientArea& client) {
    // Children of the client area rather than of the selector, so the selector's tooltip does
    // not show over them; created after it, so they lie over its frame.
    QPalette fieldPalette = client.area->palette();
    fieldPalette.setColor(QPalette::Base, Qt::black);
    fieldPalette.setColor(QPalette::Text, Qt::white);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int sequence = slot / 2;
        const TChannel channel = SlotChannel(slot);
        auto* field = new QLineEdit(client.area);
        field->setObjectName(SlotFieldName(slot));
        field->setAccessibleName(
            Tr(kContext, QT_TRANSLATE_NOOP("gx5::TClientArea", "Sequence %1, %2 text"))
                .arg(sequence)
                .arg(ChannelName(channel)));
        field->setReadOnly(true);
        field->setFont(PixelFont(QStringLiteral("Courier New"), 11, true));
        // White on black with no frame; the margins keep the text where a black one-pixel
        // border and a pixel of padding put it. A palette, not a style sheet: sixteen style
        // sheets were a noticeable part of the start-up.
        field->setFrame(false);
        field->setTextMargins(kSlotFieldTextMargins);
        field->setPalette(fieldPalette);
        field->setGeometry(Rect(SlotFieldBox(slot)));
        client.slotFields[static_cast<std::size_t>(slot)] = field;
    }
}

void CreateStepBoxes(TClientArea& client) {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        const TChannel channel = StepBoxChannel(index);
        const int step = index % kStepCount;
        auto* box = new QCheckBox(client.area);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(index + 1));
        box->setAccessibleName(Tr(kContext, QT_TRANSLATE_NOOP("gx5::TClientArea", "%1, step %2"))
                                   .arg(ChannelName(channel))
                                   .arg(step + 1));
        box->setGeometry(Rect(StepBoxBox(index)));
        SetIndicatorColours(box);
        box->setStyle(client.style);
        client.stepBoxes[static_cast<std::size_t>(index)] = box;
    }
    std::array<int, kStepCount> columnLefts{};
    for (std::size_t step = 0; step < columnLefts.size(); ++step)
        columnLefts[step] = kStepBoxLefts[step] - kStepBoxLefts[0];
    client.stepMarks = new TStepMarks(columnLefts, client.area);
    client.stepMarks->setGeometry(kStepBoxLefts[0], kStepMarksTop,
                                  kStepBoxLefts.back() + kLastFlash1BoxWidth - kStepBoxLefts[0],
                                  kStepMarksHeight);
}

void CreateButtons(TClientArea& client) {
    const auto places = UnitButtons();
    for (std::size_t index = 0; index < places.size(); ++index) {
        auto* button = new QPushButton(Latin1(places[index].text), client.area);
        button->setObjectName(Latin1(places[index].name));
        button->setGeometry(Rect(places[index].box));
        button->setStyle(client.style);
        client.*kButtonMembers[index] = button;
    }
}

void SetTabOrder(const TClientArea& client) {
    std::vector<QWidget*> order(client.items.begin(), client.items.end());
    for (int slot : SlotFieldTabOrder())
        order.push_back(client.slotFields[static_cast<std::size_t>(slot)]);
    order.insert(order.end(), client.stepBoxes.begin(), client.stepBoxes.end());
    order.insert(order.end(), {client.applyButton, client.loadButton, client.saveButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

TChannel StepBoxChannel(int boxIndex) {
    return boxIndex < kStepCount ? TChannel::Flash1 : TChannel::Flash2;
}

QString ChannelName(TChannel channel) {
    return Tr(kContext, QT_TRANSLATE_NOOP("gx5::TClientArea", "Flash %1"))
        .arg(ChannelIndex(channel) + 1);
}

TClientArea BuildClientArea(QMainWindow& window) {
    InstallFontSubstitutions();
    window.setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(palette);
    window.setAutoFillBackground(true);

    // Every control sits at its absolute position in the client area, below the menu bar.
    TClientArea client;
    client.area = new QWidget(&window);
    client.area->setObjectName(QStringLiteral("ClientArea"));
    client.area->setAutoFillBackground(true);
    client.area->setFixedSize(kClientWidth, kClientHeight);
    window.setCentralWidget(client.area);
    // Not resizable by dragging: the window is exactly the menu bar and the client area.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    client.style = new TStepBoxStyle;
    client.style->setParent(client.area);
    CreateLabels(client);
    CreatePictures(client);
    CreateSelector(client);
    CreateSlotFields(client);
    CreateStepBoxes(client);
    CreateButtons(client);
    SetTabOrder(client);
    return client;
}

} // namespace gx5
