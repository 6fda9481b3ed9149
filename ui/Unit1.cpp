#include "Unit1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>

#include "QtSetFileDialogs.h"

namespace gx5 {

namespace {

constexpr int kClientWidth = 608;
constexpr int kClientHeight = 434;
constexpr QPoint kWindowPosition(436, 133);

const QColor kLime(0, 255, 0);
const QColor kRed(255, 0, 0);

// A field shows at most this much of a slot text, the most a QLineEdit holds; the Set keeps
// the whole text, and nothing is ever read back from a field.
constexpr std::size_t kMaxShownBytes = 32767;

struct TLabelLayout {
    const char* name;
    int left;
    int top;
    const char* text;
    const char* family; // null: the window's font
    int pixelSize;
    bool bold;
    bool italic;
    QColor colour;
    bool opaque;
};

const TLabelLayout kLabels[] = {
    {"Label3", 12, 8, "Glimmerix", "Arial", 37, true, true, kRed, true},
    {"Label4", 60, 36, "Light Unit", "Arial", 24, true, true, kLime, false},
    {"Label5", 328, 12, "GX-5, GX-5X, GX-5XL flash simulator", nullptr, 13, true, false, kRed,
     false},
    {"Label6", 36, 412,
     "Glimmerix Light Works  \u00b7  www.glimmerix.example  \u00b7  7 Beacon Lane, Lumenford",
     nullptr, 13, false, false, kLime, false},
    {"Label1", 248, 326, "Flash 1", nullptr, 11, false, false, Qt::white, false},
    {"Label2", 248, 346, "Flash 2", nullptr, 11, false, false, Qt::white, false},
};

struct TButtonLayout {
    const char* name;
    QRect box;
    const char* text;
};

const TButtonLayout kButtons[] = {
    {"ApplyBtn", {308, 326, 93, 29}, "Apply"},
    {"LoadBtn", {28, 374, 133, 29}, "Load Set"},
    {"SaveBtn", {267, 374, 133, 29}, "Save Set"},
};

const QRect kSelectorBox(425, 47, 173, 357);
constexpr int kItemLeft = 433;
constexpr int kItemTop = 62;
constexpr int kItemWidth = 163;
constexpr int kItemHeight = 42;

constexpr int kSlotFieldLeft = 469;
constexpr int kSlotFieldWidth = 117;
constexpr int kSlotFieldHeight = 20;
constexpr int kFlash1FieldTop = 66; // sequence 0; each later one an item's height lower
constexpr int kFlash2FieldOffset = 16;

constexpr std::array<int, kStepCount> kStepBoxLefts = {28,  41,  54,  67,  82,  95,  108, 121,
                                                       137, 150, 163, 176, 191, 204, 217, 230};
constexpr int kStepRowTops[2] = {326, 346};
constexpr int kStepBoxWidth = 17;
constexpr int kLastFlash1BoxWidth = 19;
constexpr int kLastFlash2BoxWidth = 15;
constexpr int kStepBoxHeight = 13;

struct TPictureLayout {
    const char* name;
    QRect box;
    const char* file;
    const char* accessibleName;
};

// In drawing order: a later picture lies over an earlier one.
const TPictureLayout kPictures[] = {
    {"Image3", {12, 134, 41, 65}, "green-lamp", "Green lamp"},
    {"Image4", {340, 185, 69, 69}, "red-lamp-large", "Red lamp"},
    {"Image5", {41, 168, 32, 29}, "strobe-left", "Flash 1 lamp"},
    {"Image1", {212, 148, 33, 33}, "strobe-centre", "Flash 2 lamp"},
    {"Image7", {248, 97, 41, 41}, "red-lamp-small", "Small red lamp"},
    {"Image9", {315, 208, 32, 39}, "strobe-right", "Flash 1 lamp, right"},
};

QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

QString SlotFieldName(int slot) {
    return QStringLiteral("Edit%1%2").arg(slot / 2).arg(QLatin1Char(slot % 2 == 0 ? 'A' : 'B'));
}

// Step boxes 0 to 15 are Flash 1, 16 to 31 Flash 2; slots alternate Flash 1 and Flash 2.
TChannel StepBoxChannel(int boxIndex) {
    return boxIndex < kStepCount ? TChannel::Flash1 : TChannel::Flash2;
}

TChannel SlotChannel(int slot) {
    return slot % 2 == 0 ? TChannel::Flash1 : TChannel::Flash2;
}

QString ChannelName(int channelIndex) {
    return QStringLiteral("Flash %1").arg(channelIndex + 1);
}

// Slot texts are bytes; each is shown as one character in the Central European code page.
QString DecodeSlotText(const std::string& text) {
    QStringDecoder decoder("windows-1250");
    const auto shown = std::min(text.size(), kMaxShownBytes);
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(shown)));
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
    return font;
}

QPixmap LampPixmap(const char* file) {
    // Sharp lamps on high-density screens: the 2x drawing, laid out at the 1x size.
    const bool dense = qApp->devicePixelRatio() > 1.0;
    QPixmap pixmap(QStringLiteral(":/lamps/%1%2.png")
                       .arg(Latin1(file), dense ? QStringLiteral("@2x") : QString()));
    if (dense)
        pixmap.setDevicePixelRatio(2.0);
    return pixmap;
}

} // namespace

TForm1::TForm1(TSetFileDialogs* dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<TQtSetFileDialogs>(this)), m_ticks(this),
      m_player(m_ticks), m_editor(m_player),
      m_files(dialogs ? *dialogs : *m_ownDialogs, QCoreApplication::applicationDirPath()) {
    m_ticks.Timer().setObjectName(QStringLiteral("Timer1"));
    CreateControls();
    ConnectEvents();
    ShowSet();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("GX-5 Simulator"));
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
    // Not resizable by dragging; everything sits at absolute positions from the top left, so a
    // larger area (where a window manager maximises anyway) shows the same layout on black.
    setFixedSize(kClientWidth, kClientHeight);
    move(kWindowPosition);

    CreateLabels();
    CreatePictures();
    CreateSelector();
    CreateSlotFields();
    CreateStepBoxes();
    CreateButtons();
    SetTabOrder();
}

void TForm1::CreateLabels() {
    for (const auto& layout : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(layout.text), this);
        label->setObjectName(Latin1(layout.name));
        const QString family = layout.family ? Latin1(layout.family) : font().family();
        label->setFont(PixelFont(family, layout.pixelSize, layout.bold, layout.italic));
        SetTextColour(label, layout.colour);
        label->setAutoFillBackground(layout.opaque);
        label->move(layout.left, layout.top);
        label->adjustSize();
    }
}

void TForm1::CreatePictures() {
    for (const auto& layout : kPictures) {
        auto* picture = new QLabel(this);
        picture->setObjectName(Latin1(layout.name));
        picture->setAccessibleName(Latin1(layout.accessibleName));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(LampPixmap(layout.file));
        picture->setGeometry(layout.box);
    }
    m_flash1LeftLamp = findChild<QLabel*>(QStringLiteral("Image5"));
    m_flash1RightLamp = findChild<QLabel*>(QStringLiteral("Image9"));
    m_flash2Lamp = findChild<QLabel*>(QStringLiteral("Image1"));
}

void TForm1::CreateSelector() {
    m_selector = new QGroupBox(QStringLiteral(" Selection from the Set  "), this);
    m_selector->setObjectName(QStringLiteral("RadioGroup1"));
    m_selector->setGeometry(kSelectorBox);
    m_selectorItems = new QButtonGroup(this);
    m_selectorItems->setExclusive(true);
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        auto* item = new QRadioButton(QString::number(sequence), m_selector);
        item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(sequence));
        item->setAccessibleName(QStringLiteral("Sequence %1").arg(sequence));
        item->setGeometry(
            QRect(kItemLeft, kItemTop + kItemHeight * sequence, kItemWidth, kItemHeight)
                .translated(-kSelectorBox.topLeft()));
        m_selectorItems->addButton(item, sequence);
        m_items[static_cast<std::size_t>(sequence)] = item;
    }
}

void TForm1::CreateSlotFields() {
    // Children of the window rather than of the selector, so the selector's tooltip does not
    // show over them; created after it, so they lie over its frame.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int sequence = slot / 2;
        const bool flash2 = slot % 2 == 1;
        auto* field = new QLineEdit(this);
        field->setObjectName(SlotFieldName(slot));
        field->setAccessibleName(
            QStringLiteral("Sequence %1, %2 text").arg(sequence).arg(ChannelName(slot % 2)));
        field->setReadOnly(true);
        field->setFont(PixelFont(QStringLiteral("Courier New"), 11, true));
        field->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; "
                                            "border: 1px solid black; "
                                            "padding: 0px 1px; }"));
        field->setGeometry(kSlotFieldLeft,
                           kFlash1FieldTop + kItemHeight * sequence +
                               (flash2 ? kFlash2FieldOffset : 0),
                           kSlotFieldWidth, kSlotFieldHeight);
        m_slotFields[static_cast<std::size_t>(slot)] = field;
    }
}

void TForm1::CreateStepBoxes() {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        const int channel = index / kStepCount;
        const int step = index % kStepCount;
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(index + 1));
        box->setAccessibleName(
            QStringLiteral("%1, step %2").arg(ChannelName(channel)).arg(step + 1));
        int width = kStepBoxWidth;
        if (index == kStepCount - 1)
            width = kLastFlash1BoxWidth;
        else if (index == 2 * kStepCount - 1)
            width = kLastFlash2BoxWidth;
        box->setGeometry(kStepBoxLefts[static_cast<std::size_t>(step)], kStepRowTops[channel],
                         width, kStepBoxHeight);
        m_stepBoxes[static_cast<std::size_t>(index)] = box;
    }
}

void TForm1::CreateButtons() {
    QPushButton** buttons[] = {&m_applyButton, &m_loadButton, &m_saveButton};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        auto* button = new QPushButton(Latin1(kButtons[i].text), this);
        button->setObjectName(Latin1(kButtons[i].name));
        button->setGeometry(kButtons[i].box);
        *buttons[i] = button;
    }
}

void TForm1::SetTabOrder() {
    std::vector<QWidget*> order(m_items.begin(), m_items.end());
    order.push_back(m_slotFields[0]);
    order.push_back(m_slotFields[1]);
    for (int sequence = 1; sequence < kSequenceCount; ++sequence)
        order.push_back(m_slotFields[static_cast<std::size_t>(2 * sequence)]);
    for (int sequence = 1; sequence < kSequenceCount; ++sequence)
        order.push_back(m_slotFields[static_cast<std::size_t>(2 * sequence + 1)]);
    order.insert(order.end(), m_stepBoxes.begin(), m_stepBoxes.end());
    order.insert(order.end(), {m_applyButton, m_loadButton, m_saveButton});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::ConnectEvents() {
    connect(m_selectorItems, &QButtonGroup::idToggled, this, [this](int sequence, bool checked) {
        if (checked)
            RadioGroup1Click(sequence);
    });
    for (int index = 0; index < 2 * kStepCount; ++index) {
        connect(m_stepBoxes[static_cast<std::size_t>(index)], &QCheckBox::clicked, this,
                [this, index] { CheckBox1Click(index); });
    }
    connect(m_applyButton, &QPushButton::clicked, this, &TForm1::ApplyBtnClick);
    connect(m_loadButton, &QPushButton::clicked, this, &TForm1::LoadBtnClick);
    connect(m_saveButton, &QPushButton::clicked, this, &TForm1::SaveBtnClick);
    connect(&m_ticks.Timer(), &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::FormCreate() {
    m_applyButton->setToolTip(QStringLiteral("Uloží aktuální sekvenci záblesků do sady"));
    m_loadButton->setToolTip(QStringLiteral("Přečte sadu 8 sekvencí záblesků ze souboru"));
    m_saveButton->setToolTip(QStringLiteral("Uloží sadu 8 sekvencí záblesků do souboru"));
    m_selector->setToolTip(
        QStringLiteral("Výběr ze sady sekvencí záblesků pro zobrazení a úpravy"));
    // Checking item 0 is a change of selection and runs RadioGroup1Click by itself.
    m_items[0]->setChecked(true);
    RadioGroup1Click(0);
    m_items[0]->setFocus();
    m_files.SetCurrentSetFile(kDefaultSetFileName);
}

void TForm1::RadioGroup1Click(int sequence) {
    m_editor.SelectSequence(sequence);
    ShowSteps();
}

void TForm1::CheckBox1Click(int boxIndex) {
    m_editor.SetStep(StepBoxChannel(boxIndex), boxIndex % kStepCount + 1,
                     m_stepBoxes[static_cast<std::size_t>(boxIndex)]->isChecked());
    m_editor.StepsChanged();
    ShowSteps();
}

void TForm1::ApplyBtnClick() {
    m_editor.ApplySteps();
    ShowSet();
}

void TForm1::LoadBtnClick() {
    if (auto texts = m_files.LoadSet())
        m_editor.Set().ReplaceSlotTexts(std::move(*texts));
    ShowSet();
}

void TForm1::SaveBtnClick() {
    m_files.SaveSet(m_editor.Set().SlotTexts());
}

void TForm1::Timer1Timer() {
    m_player.Tick();
    ShowLamps();
}

void TForm1::ShowSet() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QLineEdit* field = m_slotFields[static_cast<std::size_t>(slot)];
        field->setText(DecodeSlotText(m_editor.Set().Text(slot / 2, SlotChannel(slot))));
        field->setCursorPosition(0);
    }
}

void TForm1::ShowSteps() {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        m_stepBoxes[static_cast<std::size_t>(index)]->setChecked(
            m_editor.Row(StepBoxChannel(index))[static_cast<std::size_t>(index % kStepCount)]);
    }
}

void TForm1::ShowLamps() {
    m_flash1LeftLamp->setVisible(m_player.IsFlash1Lit());
    m_flash1RightLamp->setVisible(m_player.IsFlash1Lit());
    m_flash2Lamp->setVisible(m_player.IsFlash2Lit());
}

} // namespace gx5
