#include "Unit1.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <optional>
#include <unistd.h>

#include "CodePage.h"
#include "EditCommand.h"
#include "ProgramIcon.h"
#include "QtSetFileDialogs.h"
#include "setfile/SetFileFormat.h"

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
    std::optional<TChannel> row = std::nullopt; // the step row the label names
};

const TLabelLayout kLabels[] = {
    {"Label3", 12, 8, "Glimmerix", "Arial", 37, true, true, kRed, true},
    {"Label4", 60, 36, "Light Unit", "Arial", 24, true, true, kLime, false},
    {"Label5", 328, 12, "GX-5, GX-5X, GX-5XL flash simulator", nullptr, 13, true, false, kRed,
     false},
    {"Label6", 36, 412,
     "Glimmerix Light Works  \u00b7  www.glimmerix.example  \u00b7  7 Beacon Lane, Lumenford",
     nullptr, 13, false, false, kLime, false},
    {"Label1", 248, 326, "Flash 1", nullptr, 11, false, false, Qt::white, false, TChannel::Flash1},
    {"Label2", 248, 346, "Flash 2", nullptr, 11, false, false, Qt::white, false, TChannel::Flash2},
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
constexpr std::array<int, 2> kStepRowTops = {326, 346};
constexpr int kStepBoxWidth = 17;
constexpr int kLastFlash1BoxWidth = 19;
constexpr int kLastFlash2BoxWidth = 15;
constexpr int kStepBoxHeight = 13;
// The playing-step marks, in the free black band just above row 1.
constexpr int kStepMarksTop = 318;
constexpr int kStepMarksHeight = 5;

// Most steps the undo history keeps.
constexpr int kUndoLimit = 300;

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

QString ChannelName(TChannel channel) {
    return QStringLiteral("Flash %1").arg(ChannelIndex(channel) + 1);
}

QString ShownSlotText(const std::string& text) {
    return DecodeSlotText(std::string_view(text).substr(0, kMaxShownBytes));
}

// The clipboard's first `count` lines as bytes, read by the set file's line rules.
TSlotTexts ClipboardLines(int count) {
    const QString text = QGuiApplication::clipboard()->text();
    qsizetype end = -1;
    for (int line = 0; line < count; ++line) {
        end = text.indexOf(QLatin1Char('\n'), end + 1);
        if (end < 0)
            break;
    }
    return ReadSetFile(EncodeSlotText(end < 0 ? QStringView(text) : QStringView(text).left(end)));
}

void PutOnClipboard(const std::string& bytes) {
    QGuiApplication::clipboard()->setText(DecodeSlotText(bytes));
}

QString RowToolName(TRowTool tool) {
    switch (tool) {
    case TRowTool::RotateLeft:
        return QStringLiteral("Rotate Left");
    case TRowTool::RotateRight:
        return QStringLiteral("Rotate Right");
    case TRowTool::Invert:
        return QStringLiteral("Invert");
    case TRowTool::Clear:
        return QStringLiteral("Clear");
    }
    return {};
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

} // namespace

QString SetFolderFor(const QString& programFolder) {
    if (::access(QFile::encodeName(programFolder).constData(), W_OK) == 0)
        return programFolder;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir().mkpath(documents))
        documents = QDir::homePath();
    return documents;
}

TForm1::TForm1(TSetFileDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<TQtSetFileDialogs>(this)), m_ticks(this),
      m_player(m_ticks), m_editor(m_player),
      m_files(dialogs ? *dialogs : *m_ownDialogs,
              SetFolderFor(QCoreApplication::applicationDirPath())) {
    m_ticks.Timer().setObjectName(QStringLiteral("Timer1"));
    m_undoStack.setUndoLimit(kUndoLimit);
    CreateControls();
    CreateMenus();
    layout()->activate(); // the fixed size holds from the start, not only once shown
    ConnectEvents();
    ShowSet();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::CreateControls() {
    InstallFontSubstitutions();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("GX-5 Simulator"));
    setWindowIcon(ProgramIcon());
    setFont(PixelFont(QStringLiteral("MS Sans Serif"), 11));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    // Every control sits at its absolute position in the client area, below the menu bar.
    m_clientArea = new QWidget(this);
    m_clientArea->setObjectName(QStringLiteral("ClientArea"));
    m_clientArea->setAutoFillBackground(true);
    m_clientArea->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(m_clientArea);
    // Not resizable by dragging: the window is exactly the menu bar and the client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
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
        auto* label = new QLabel(QString::fromUtf8(layout.text), m_clientArea);
        label->setObjectName(Latin1(layout.name));
        const QString family = layout.family ? Latin1(layout.family) : font().family();
        label->setFont(PixelFont(family, layout.pixelSize, layout.bold, layout.italic));
        SetTextColour(label, layout.colour);
        label->setAutoFillBackground(layout.opaque);
        label->move(layout.left, layout.top);
        label->adjustSize();
        if (layout.row)
            m_rowLabels[ChannelIndex(*layout.row)] = label;
    }
}

void TForm1::CreatePictures() {
    const struct {
        const char* name;
        QRect box;
        const char* file;
        const char* accessibleName;
        QLabel* TForm1::*member; // null for the steady lamps
    } pictures[] = {
        // In drawing order: a later picture lies over an earlier one.
        {"Image3", {12, 134, 41, 65}, "green-lamp", "Green lamp", nullptr},
        {"Image4", {340, 185, 69, 69}, "red-lamp-large", "Red lamp", nullptr},
        {"Image5", {41, 168, 32, 29}, "strobe-left", "Flash 1 lamp", &TForm1::m_flash1LeftLamp},
        {"Image1", {212, 148, 33, 33}, "strobe-centre", "Flash 2 lamp", &TForm1::m_flash2Lamp},
        {"Image7", {248, 97, 41, 41}, "red-lamp-small", "Small red lamp", nullptr},
        {"Image9",
         {315, 208, 32, 39},
         "strobe-right",
         "Flash 1 lamp, right",
         &TForm1::m_flash1RightLamp},
    };
    for (const auto& layout : pictures) {
        auto* picture = new QLabel(m_clientArea);
        picture->setObjectName(Latin1(layout.name));
        picture->setAccessibleName(Latin1(layout.accessibleName));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        picture->setPixmap(LampPixmap(layout.file));
        picture->setGeometry(layout.box);
        if (layout.member)
            this->*layout.member = picture;
    }
}

void TForm1::CreateSelector() {
    m_selector = new QGroupBox(QStringLiteral(" Selection from the Set  "), m_clientArea);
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
        SetIndicatorColours(item);
        m_selectorItems->addButton(item, sequence);
        m_items[static_cast<std::size_t>(sequence)] = item;
    }
}

void TForm1::CreateSlotFields() {
    // Children of the window rather than of the selector, so the selector's tooltip does not
    // show over them; created after it, so they lie over its frame.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int sequence = slot / 2;
        const TChannel channel = SlotChannel(slot);
        auto* field = new QLineEdit(m_clientArea);
        field->setObjectName(SlotFieldName(slot));
        field->setAccessibleName(
            QStringLiteral("Sequence %1, %2 text").arg(sequence).arg(ChannelName(channel)));
        field->setReadOnly(true);
        field->setFont(PixelFont(QStringLiteral("Courier New"), 11, true));
        field->setStyleSheet(QStringLiteral("QLineEdit { background: black; color: white; "
                                            "border: 1px solid black; "
                                            "padding: 0px 1px; }"));
        field->setGeometry(kSlotFieldLeft,
                           kFlash1FieldTop + kItemHeight * sequence +
                               (channel == TChannel::Flash2 ? kFlash2FieldOffset : 0),
                           kSlotFieldWidth, kSlotFieldHeight);
        m_slotFields[static_cast<std::size_t>(slot)] = field;
    }
}

void TForm1::CreateStepBoxes() {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        const TChannel channel = StepBoxChannel(index);
        const int step = index % kStepCount;
        auto* box = new QCheckBox(m_clientArea);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(index + 1));
        box->setAccessibleName(
            QStringLiteral("%1, step %2").arg(ChannelName(channel)).arg(step + 1));
        int width = kStepBoxWidth;
        if (index == kStepCount - 1)
            width = kLastFlash1BoxWidth;
        else if (index == 2 * kStepCount - 1)
            width = kLastFlash2BoxWidth;
        box->setGeometry(kStepBoxLefts[static_cast<std::size_t>(step)],
                         kStepRowTops[ChannelIndex(channel)], width, kStepBoxHeight);
        SetIndicatorColours(box);
        box->installEventFilter(this); // Ctrl+Left and Ctrl+Right rotate the box's row
        m_stepBoxes[static_cast<std::size_t>(index)] = box;
    }
    std::array<int, kStepCount> columnLefts{};
    for (std::size_t step = 0; step < columnLefts.size(); ++step)
        columnLefts[step] = kStepBoxLefts[step] - kStepBoxLefts[0];
    m_stepMarks = new TStepMarks(columnLefts, m_clientArea);
    m_stepMarks->setGeometry(kStepBoxLefts[0], kStepMarksTop,
                             kStepBoxLefts.back() + kLastFlash1BoxWidth - kStepBoxLefts[0],
                             kStepMarksHeight);
}

void TForm1::CreateButtons() {
    QPushButton** buttons[] = {&m_applyButton, &m_loadButton, &m_saveButton};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        auto* button = new QPushButton(Latin1(kButtons[i].text), m_clientArea);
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

void TForm1::CreateMenus() {
    // The menu bar reads as the desktop's own, not in the client area's black and small font.
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu"));
    QPalette systemPalette = QApplication::palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        systemPalette.setBrush(colorRole, systemPalette.brush(colorRole));
    }
    bar->setPalette(systemPalette);
    QFont systemFont = QApplication::font();
    systemFont.setFamily(systemFont.family());
    systemFont.setPointSizeF(systemFont.pointSizeF());
    bar->setFont(systemFont);

    auto add = [this](QMenu* menu, const QString& name, const QString& text,
                      const QList<QKeySequence>& keys, auto handler) {
        QAction* action = menu->addAction(text);
        action->setObjectName(name);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    add(file, QStringLiteral("LoadSetAction"), QStringLiteral("&Load Set…"),
        QKeySequence::keyBindings(QKeySequence::Open), &TForm1::LoadBtnClick);
    add(file, QStringLiteral("SaveSetAction"), QStringLiteral("&Save Set…"),
        QKeySequence::keyBindings(QKeySequence::Save), &TForm1::SaveBtnClick);
    file->addSeparator();
    add(file, QStringLiteral("QuitAction"), QStringLiteral("&Quit"),
        {QKeySequence(Qt::CTRL | Qt::Key_Q)}, &QWidget::close);

    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    QAction* undo = m_undoStack.createUndoAction(this, QStringLiteral("&Undo"));
    undo->setObjectName(QStringLiteral("UndoAction"));
    undo->setShortcuts(QKeySequence::keyBindings(QKeySequence::Undo));
    edit->addAction(undo);
    QAction* redo = m_undoStack.createRedoAction(this, QStringLiteral("&Redo"));
    redo->setObjectName(QStringLiteral("RedoAction"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    edit->addAction(redo);
    edit->addSeparator();
    add(edit, QStringLiteral("CopyAction"), QStringLiteral("&Copy"),
        QKeySequence::keyBindings(QKeySequence::Copy), &TForm1::CopyClick);
    add(edit, QStringLiteral("PasteAction"), QStringLiteral("&Paste"),
        QKeySequence::keyBindings(QKeySequence::Paste), &TForm1::PasteClick);

    QMenu* steps = bar->addMenu(QStringLiteral("&Steps"));
    steps->setObjectName(QStringLiteral("StepsMenu"));
    add(steps, QStringLiteral("ApplyAction"), QStringLiteral("&Apply"),
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
        &TForm1::ApplyBtnClick);
    steps->addSeparator();
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2}) {
        m_rowMenus[ChannelIndex(channel)] = CreateRowMenu(channel);
        steps->addMenu(m_rowMenus[ChannelIndex(channel)]);
    }
    add(steps, QStringLiteral("SwapRowsAction"), QStringLiteral("S&wap Flash 1 and Flash 2"), {},
        &TForm1::SwapRowsClick);

    QMenu* playback = bar->addMenu(QStringLiteral("&Playback"));
    playback->setObjectName(QStringLiteral("PlaybackMenu"));
    auto* speeds = new QActionGroup(this);
    const struct {
        TSpeed speed;
        const char* text;
        const char* name;
        Qt::Key key;
    } speedEntries[] = {
        {TSpeed::Normal, "&Normal Speed", "NormalSpeedAction", Qt::Key_1},
        {TSpeed::Half, "1/&2 Speed", "HalfSpeedAction", Qt::Key_2},
        {TSpeed::Quarter, "1/&4 Speed", "QuarterSpeedAction", Qt::Key_4},
        {TSpeed::Eighth, "1/&8 Speed", "EighthSpeedAction", Qt::Key_8},
    };
    for (const auto& entry : speedEntries) {
        QAction* action = add(playback, Latin1(entry.name), Latin1(entry.text),
                              {QKeySequence(Qt::CTRL | entry.key)},
                              [this, speed = entry.speed] { SpeedClick(speed); });
        action->setCheckable(true);
        action->setChecked(entry.speed == m_player.Speed());
        speeds->addAction(action);
    }
    playback->addSeparator();
    m_holdAction = playback->addAction(QStringLiteral("&Hold"));
    m_holdAction->setObjectName(QStringLiteral("HoldAction"));
    m_holdAction->setCheckable(true);
    m_holdAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_H), QKeySequence(Qt::Key_Pause)});
    connect(m_holdAction, &QAction::toggled, this, &TForm1::HoldClick);
    m_stepForwardAction =
        add(playback, QStringLiteral("StepForwardAction"), QStringLiteral("Step &Forward"),
            {QKeySequence(Qt::CTRL | Qt::Key_Period)}, &TForm1::StepForwardClick);
    m_stepBackAction = add(playback, QStringLiteral("StepBackAction"), QStringLiteral("Step &Back"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Comma)}, &TForm1::StepBackClick);
    ShowPlaybackState();

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    add(help, QStringLiteral("AboutAction"), QStringLiteral("&About GX-5 Simulator"), {},
        &TForm1::AboutClick);
    add(help, QStringLiteral("AboutQtAction"), QStringLiteral("About &Qt"), {},
        &TForm1::AboutQtClick);
}

QMenu* TForm1::CreateRowMenu(TChannel channel) {
    const int number = static_cast<int>(ChannelIndex(channel)) + 1;
    auto* menu = new QMenu(QStringLiteral("Flash &%1").arg(number), this);
    menu->setObjectName(QStringLiteral("Flash%1Menu").arg(number));
    const struct {
        TRowTool tool;
        const char* text;
        const char* name;
        QKeySequence key; // shown only: the step boxes take these keys for their own row
    } tools[] = {
        {TRowTool::RotateLeft, "Rotate &Left", "RotateLeft", QKeySequence(Qt::CTRL | Qt::Key_Left)},
        {TRowTool::RotateRight, "Rotate &Right", "RotateRight",
         QKeySequence(Qt::CTRL | Qt::Key_Right)},
        {TRowTool::Invert, "&Invert", "Invert", {}},
        {TRowTool::Clear, "C&lear", "Clear", {}},
    };
    for (const auto& entry : tools) {
        const QString text =
            Latin1(entry.text) +
            (entry.key.isEmpty()
                 ? QString()
                 : QLatin1Char('\t') + entry.key.toString(QKeySequence::NativeText));
        QAction* action = menu->addAction(text);
        action->setObjectName(
            QStringLiteral("Flash%1%2Action").arg(number).arg(Latin1(entry.name)));
        connect(action, &QAction::triggered, this,
                [this, channel, tool = entry.tool] { RowToolClick(channel, tool); });
    }
    menu->addSeparator();
    QAction* copy = menu->addAction(QStringLiteral("&Copy Flash %1").arg(number));
    copy->setObjectName(QStringLiteral("Flash%1CopyAction").arg(number));
    connect(copy, &QAction::triggered, this, [this, channel] { CopyRowClick(channel); });
    QAction* paste = menu->addAction(QStringLiteral("&Paste into Flash %1").arg(number));
    paste->setObjectName(QStringLiteral("Flash%1PasteAction").arg(number));
    connect(paste, &QAction::triggered, this, [this, channel] { PasteRowClick(channel); });
    return menu;
}

void TForm1::ConnectEvents() {
    connect(m_selectorItems, &QButtonGroup::idToggled, this, [this](int sequence, bool checked) {
        if (checked)
            RadioGroup1Click(sequence);
    });
    // A right-click on a row's boxes or its label opens that row's tools.
    auto openRowMenu = [this](QWidget* widget, TChannel channel) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* rowMenu = m_rowMenus[ChannelIndex(channel)];
        connect(widget, &QWidget::customContextMenuRequested, this,
                [widget, rowMenu](const QPoint& at) { rowMenu->popup(widget->mapToGlobal(at)); });
    };
    for (int index = 0; index < 2 * kStepCount; ++index) {
        QCheckBox* box = m_stepBoxes[static_cast<std::size_t>(index)];
        connect(box, &QCheckBox::clicked, this, [this, index] { CheckBox1Click(index); });
        openRowMenu(box, StepBoxChannel(index));
    }
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2})
        openRowMenu(m_rowLabels[ChannelIndex(channel)], channel);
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
    // The start-up state is where undoing ends.
    m_undoStack.clear();
}

template <typename TChange> void TForm1::Edit(const QString& name, TChange change, bool selection) {
    const TEditorState before = m_editor.State();
    change();
    if (m_editor.State() == before)
        return; // nothing changed: no step to undo
    m_undoStack.push(new TEditCommand(name, before, m_editor.State(), selection,
                                      [this](const TEditorState& state) { RestoreState(state); }));
}

void TForm1::RadioGroup1Click(int sequence) {
    Edit(
        QStringLiteral("Select Sequence"), [&] { m_editor.SelectSequence(sequence); }, true);
    ShowSteps();
}

void TForm1::CheckBox1Click(int boxIndex) {
    Edit(QStringLiteral("Toggle Step"), [&] {
        m_editor.SetStep(StepBoxChannel(boxIndex), boxIndex % kStepCount + 1,
                         m_stepBoxes[static_cast<std::size_t>(boxIndex)]->isChecked());
        m_editor.StepsChanged();
    });
    ShowSteps();
}

void TForm1::ApplyBtnClick() {
    Edit(QStringLiteral("Apply"), [&] { m_editor.ApplySteps(); });
    ShowSet();
}

void TForm1::LoadBtnClick() {
    ReplaceSetWith(m_files.LoadSet());
}

void TForm1::OpenSetFile(const QString& path) {
    ReplaceSetWith(m_files.LoadSetFrom(QFileInfo(path).absoluteFilePath()));
}

void TForm1::ReplaceSetWith(std::optional<TSlotTexts> loaded) {
    Edit(QStringLiteral("Load Set"), [&] {
        if (loaded)
            m_editor.Set().ReplaceSlotTexts(std::move(*loaded));
    });
    ShowSet();
}

void TForm1::AboutClick() {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("About GX-5 Simulator"),
                    QStringLiteral("<h3>GX-5 Simulator %1</h3>"
                                   "<p>Edit and play the flash sequences of the Glimmerix "
                                   "Light Unit (GX-5, GX-5X, GX-5XL).</p>"
                                   "<p>Released under the MIT License.</p>")
                        .arg(QCoreApplication::applicationVersion()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("AboutBox"));
    box.setIconPixmap(windowIcon().pixmap(64, 64));
    box.exec();
}

void TForm1::AboutQtClick() {
    QMessageBox::aboutQt(this, QStringLiteral("About Qt"));
}

void TForm1::SaveBtnClick() {
    m_files.SaveSet(m_editor.Set().SlotTexts());
}

void TForm1::Timer1Timer() {
    m_player.Tick();
    ShowLamps();
}

void TForm1::SpeedClick(TSpeed speed) {
    m_player.SetSpeed(speed);
}

void TForm1::HoldClick(bool held) {
    if (held)
        m_player.Hold();
    else
        m_player.Release();
    ShowPlaybackState();
}

void TForm1::StepForwardClick() {
    m_player.StepForward();
    ShowLamps();
}

void TForm1::StepBackClick() {
    m_player.StepBack();
    ShowLamps();
}

void TForm1::RowToolClick(TChannel channel, TRowTool tool) {
    Edit(QStringLiteral("%1 %2").arg(RowToolName(tool), ChannelName(channel)),
         [&] { m_editor.UseRowTool(channel, tool); });
    ShowSteps();
}

void TForm1::SwapRowsClick() {
    Edit(QStringLiteral("Swap Flash 1 and Flash 2"), [&] { m_editor.SwapRows(); });
    ShowSteps();
}

void TForm1::CopyRowClick(TChannel channel) {
    PutOnClipboard(m_editor.RowText(channel));
}

void TForm1::PasteRowClick(TChannel channel) {
    Edit(QStringLiteral("Paste into %1").arg(ChannelName(channel)),
         [&] { m_editor.PasteRow(channel, ClipboardLines(1)[0]); });
    ShowSteps();
}

void TForm1::CopySequenceClick() {
    const int sequence = m_editor.Selection();
    PutOnClipboard(m_editor.Set().Text(sequence, TChannel::Flash1) + "\n" +
                   m_editor.Set().Text(sequence, TChannel::Flash2));
}

void TForm1::PasteSequenceClick() {
    Edit(QStringLiteral("Paste Sequence"), [&] {
        const TSlotTexts lines = ClipboardLines(2);
        m_editor.PasteSequence(lines[0], lines[1]);
    });
    ShowSet();
    ShowSteps();
}

void TForm1::CopyClick() {
    if (const auto row = FocusedStepRow())
        CopyRowClick(*row);
    else if (SelectorHasFocus())
        CopySequenceClick();
}

void TForm1::PasteClick() {
    if (const auto row = FocusedStepRow())
        PasteRowClick(*row);
    else if (SelectorHasFocus())
        PasteSequenceClick();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool left = key->key() == Qt::Key_Left;
        if (key->modifiers() == Qt::ControlModifier && (left || key->key() == Qt::Key_Right)) {
            const auto box = std::find(m_stepBoxes.begin(), m_stepBoxes.end(), watched);
            if (box != m_stepBoxes.end()) {
                RowToolClick(StepBoxChannel(static_cast<int>(box - m_stepBoxes.begin())),
                             left ? TRowTool::RotateLeft : TRowTool::RotateRight);
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

std::optional<TChannel> TForm1::FocusedStepRow() const {
    const auto box = std::find(m_stepBoxes.begin(), m_stepBoxes.end(), QApplication::focusWidget());
    if (box == m_stepBoxes.end())
        return std::nullopt;
    return StepBoxChannel(static_cast<int>(box - m_stepBoxes.begin()));
}

bool TForm1::SelectorHasFocus() const {
    return std::find(m_items.begin(), m_items.end(), QApplication::focusWidget()) != m_items.end();
}

void TForm1::RestoreState(const TEditorState& state) {
    m_editor.Restore(state);
    ShowSet();
    ShowSelection();
    ShowSteps();
}

void TForm1::ShowSet() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QLineEdit* field = m_slotFields[static_cast<std::size_t>(slot)];
        field->setText(ShownSlotText(m_editor.Set().Text(slot)));
        field->setCursorPosition(0);
    }
    ShowUnapplied();
}

void TForm1::ShowSelection() {
    // Only shown: a restored selection must not be read from the Set again.
    const QSignalBlocker quiet(m_selectorItems);
    m_items[static_cast<std::size_t>(m_editor.Selection())]->setChecked(true);
}

void TForm1::ShowSteps() {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        m_stepBoxes[static_cast<std::size_t>(index)]->setChecked(
            m_editor.Row(StepBoxChannel(index))[static_cast<std::size_t>(index % kStepCount)]);
    }
    ShowUnapplied();
    ShowPlayingStep(); // a restart puts the player before step 1
}

void TForm1::ShowUnapplied() {
    // Drawn as the emphasised button, so a change that "Apply" would store, and choosing
    // another sequence would lose, is seen before it is lost.
    const bool unapplied = m_editor.HasUnappliedSteps();
    m_applyButton->setDefault(unapplied);
    m_applyButton->setAccessibleDescription(unapplied ? QStringLiteral("Steps not applied")
                                                      : QString());
}

void TForm1::ShowLamps() {
    m_flash1LeftLamp->setVisible(m_player.IsFlash1Lit());
    m_flash1RightLamp->setVisible(m_player.IsFlash1Lit());
    m_flash2Lamp->setVisible(m_player.IsFlash2Lit());
    ShowPlayingStep();
}

void TForm1::ShowPlayingStep() {
    m_stepMarks->ShowStep(m_player.ShownStep());
}

void TForm1::ShowPlaybackState() {
    const QSignalBlocker quiet(m_holdAction);
    m_holdAction->setChecked(m_player.IsHeld());
    m_stepForwardAction->setEnabled(m_player.IsHeld());
    m_stepBackAction->setEnabled(m_player.IsHeld());
}

} // namespace gx5
