#include "Unit1.h"

#include <QApplication>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <utility>
#include <unistd.h>

#include "AccessibleInterfaces.h"
#include "ClipboardText.h"
#include "CodePage.h"
#include "i18n/ProgramIdentity.h"
#include "QtSetFileDialogs.h"
#include "SetOverview.h"
#include "StepMarks.h"
#include "model/PatternLibrary.h"

namespace gx5 {

namespace {

constexpr QPoint kWindowPosition(436, 133);

constexpr std::pair<TAction, TSpeed> kSpeedActions[] = {
    {TAction::NormalSpeed, TSpeed::Normal},
    {TAction::HalfSpeed, TSpeed::Half},
    {TAction::QuarterSpeed, TSpeed::Quarter},
    {TAction::EighthSpeed, TSpeed::Eighth},
};

// A field shows at most this much of a slot text, the most a QLineEdit holds; the Set keeps
// the whole text, and nothing is ever read back from a field.
constexpr std::size_t kMaxShownBytes = 32767;

QString ShownSlotText(const std::string& text) {
    return DecodeSlotText(std::string_view(text).substr(0, kMaxShownBytes));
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

QByteArray AbsoluteNativePath(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    // The working folder's own bytes: a folder whose name is not UTF-8 stays reachable.
    std::array<char, PATH_MAX + 1> folder{};
    if (!::getcwd(folder.data(), folder.size()))
        return path; // still opens relative to the working folder
    return QByteArray(folder.data()) + '/' + path;
}

QPoint FittedWindowPosition(QPoint preferred, QSize size, const QRect& available) {
    const auto fit = [](int at, int length, int start, int end) {
        return std::max(start, std::min(at, end - length));
    };
    return {
        fit(preferred.x(), size.width(), available.left(), available.left() + available.width()),
        fit(preferred.y(), size.height(), available.top(), available.top() + available.height())};
}

TForm1::TForm1(TSetFileDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<TQtSetFileDialogs>(this)), m_ticks(this),
      m_player(m_ticks), m_editor(m_player),
      m_document(m_editor, dialogs ? *dialogs : *m_ownDialogs,
                 SetFolderFor(QCoreApplication::applicationDirPath())),
      m_session(m_editor), m_clipboard(this) {
    InstallAccessibleInterfaces();
    m_ticks.Timer().setObjectName(QStringLiteral("Timer1"));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kProgramTitle);
    m_client = BuildClientArea(*this);
    m_actions = new TActions(this, menuBar());
    layout()->activate(); // the fixed size holds from the start, not only once shown
    // A fixed window that ran off the screen could never be reached: on a small screen, or at
    // a large scale, it moves just enough to fit.
    const QScreen* screen = QGuiApplication::primaryScreen();
    move(screen ? FittedWindowPosition(kWindowPosition, size(), screen->availableGeometry())
                : kWindowPosition);
    ConnectEvents();
    ConnectActions();
    ShowSet();
    FormCreate();
}

TForm1::~TForm1() {
    // Gone before the editor and the player it shows, which are destroyed before the
    // children the QWidget base deletes.
    delete m_overview;
}

void TForm1::ConnectEvents() {
    connect(m_client.selectorItems, &QButtonGroup::idToggled, this,
            [this](int sequence, bool checked) {
                if (checked)
                    RadioGroup1Click(sequence);
            });
    // A right-click on a row's boxes or its label opens that row's tools.
    auto openRowMenu = [this](QWidget* widget, TChannel channel) {
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        QMenu* rowMenu = m_actions->RowMenu(channel);
        connect(widget, &QWidget::customContextMenuRequested, this,
                [widget, rowMenu](const QPoint& at) { rowMenu->popup(widget->mapToGlobal(at)); });
    };
    for (int index = 0; index < 2 * kStepCount; ++index) {
        QCheckBox* box = m_client.stepBoxes[static_cast<std::size_t>(index)];
        // toggled, not clicked: a screen reader's Toggle action changes the box without a
        // click, and must make the same edit as the mouse and the space bar.
        connect(box, &QCheckBox::toggled, this, [this, index] { CheckBox1Click(index); });
        box->installEventFilter(this); // Ctrl+Left and Ctrl+Right rotate the box's row
        openRowMenu(box, StepBoxChannel(index));
    }
    for (TChannel channel : {TChannel::Flash1, TChannel::Flash2})
        openRowMenu(m_client.rowLabels[ChannelIndex(channel)], channel);
    connect(m_client.applyButton, &QPushButton::clicked, this, &TForm1::ApplyBtnClick);
    connect(m_client.loadButton, &QPushButton::clicked, this, &TForm1::LoadBtnClick);
    connect(m_client.saveButton, &QPushButton::clicked, this, &TForm1::SaveBtnClick);
    connect(&m_ticks.Timer(), &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::FormCreate() {
    m_client.applyButton->setToolTip(QStringLiteral("Uloží aktuální sekvenci záblesků do sady"));
    m_client.loadButton->setToolTip(QStringLiteral("Přečte sadu 8 sekvencí záblesků ze souboru"));
    m_client.saveButton->setToolTip(QStringLiteral("Uloží sadu 8 sekvencí záblesků do souboru"));
    m_client.selector->setToolTip(
        QStringLiteral("Výběr ze sady sekvencí záblesků pro zobrazení a úpravy"));
    // The tooltips are the unit's own words; a screen reader reads the user's language.
    m_client.loadButton->setAccessibleDescription(
        tr("Reads a Set of 8 flash sequences from a file"));
    m_client.saveButton->setAccessibleDescription(
        tr("Saves the Set of 8 flash sequences to a file"));
    m_client.selector->setAccessibleDescription(
        tr("Choice from the Set of flash sequences to show and edit"));
    // Checking item 0 is a change of selection and runs RadioGroup1Click by itself.
    m_client.items[0]->setChecked(true);
    RadioGroup1Click(0);
    m_client.items[0]->setFocus();
    // The start-up state is where undoing ends, and what closing compares with.
    m_session.Clear();
    m_document.TakeCurrentSetAsSaved();
    ShowCaption();
    ShowActionStates();
}

void TForm1::Edit(const QString& name, const std::function<void(TStepEditor&)>& change,
                  TMerge merge) {
    if (m_session.Edit(name.toStdString(), change, merge))
        ShowActionStates();
}

void TForm1::UndoClick() {
    if (m_session.Undo())
        ShowRestoredState();
    ShowActionStates();
}

void TForm1::RedoClick() {
    if (m_session.Redo())
        ShowRestoredState();
    ShowActionStates();
}

void TForm1::RadioGroup1Click(int sequence) {
    Edit(
        tr("Select Sequence"), [&](TStepEditor& editor) { editor.SelectSequence(sequence); },
        TMerge::Selection);
    ShowSteps();
}

void TForm1::CheckBox1Click(int boxIndex) {
    Edit(tr("Toggle Step"), [&](TStepEditor& editor) {
        editor.SetStep(StepBoxChannel(boxIndex), boxIndex % kStepCount + 1,
                         m_client.stepBoxes[static_cast<std::size_t>(boxIndex)]->isChecked());
        editor.StepsChanged();
    });
    ShowSteps();
}

void TForm1::ApplyBtnClick() {
    Edit(tr("Apply"), [](TStepEditor& editor) { editor.ApplySteps(); });
    ShowSet();
}

bool TForm1::ReplaceSetWith(std::optional<TSlotTexts> loaded) {
    const bool replaced = loaded.has_value();
    Edit(tr("Load Set"), [&](TStepEditor& editor) {
        if (loaded)
            editor.Set().ReplaceSlotTexts(std::move(*loaded));
    });
    if (replaced)
        m_document.Loaded();
    ShowSet();
    return replaced;
}

void TForm1::AboutClick() {
    QMessageBox box(QMessageBox::NoIcon, tr("About GX-5 Simulator"),
                    tr("<h3>GX-5 Simulator %1</h3>"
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
    QMessageBox::aboutQt(this, tr("About Qt"));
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
    ShowActionStates();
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
    Edit(tr("%1 %2").arg(RowToolStepName(tool), ChannelName(channel)),
         [&](TStepEditor& editor) { editor.UseRowTool(channel, tool); });
    ShowSteps();
}

void TForm1::SwapRowsClick() {
    Edit(tr("Swap Flash 1 and Flash 2"), [](TStepEditor& editor) { editor.SwapRows(); });
    ShowSteps();
}

void TForm1::CopyRowClick(TChannel channel) {
    PutOnClipboard(m_editor.RowText(channel));
}

void TForm1::PasteRowClick(TChannel channel) {
    m_clipboard.Read([this, channel](const TClipboardContent& content) {
        if (content.status != TClipboardContent::TStatus::Text)
            return ShowNothingPasted(content.status);
        const TSlotTexts lines = ClipboardLines(content.text, 1);
        Edit(tr("Paste into %1").arg(ChannelName(channel)),
             [&](TStepEditor& editor) { editor.PasteRow(channel, lines[0]); });
        ShowSteps();
    });
}

void TForm1::CopySequenceClick() {
    PutOnClipboard(SequenceText(m_editor.Set(), m_editor.Selection()));
}

void TForm1::PasteSequenceClick() {
    m_clipboard.Read([this](const TClipboardContent& content) {
        if (content.status != TClipboardContent::TStatus::Text)
            return ShowNothingPasted(content.status);
        const TSlotTexts lines = ClipboardLines(content.text, 2);
        Edit(tr("Paste Sequence"),
             [&](TStepEditor& editor) { editor.PasteSequence(lines[0], lines[1]); });
        ShowSet();
        ShowSteps();
    });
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
    const auto box = std::find(m_client.stepBoxes.begin(), m_client.stepBoxes.end(), watched);
    if (event->type() != QEvent::KeyPress || box == m_client.stepBoxes.end())
        return QMainWindow::eventFilter(watched, event);
    // The step boxes are a grid: Left and Right move along the row, Up and Down to the other
    // row at the same step; Ctrl+Left and Ctrl+Right rotate the box's row.
    const auto* key = static_cast<QKeyEvent*>(event);
    const int index = static_cast<int>(box - m_client.stepBoxes.begin());
    const int step = index % kStepCount;
    const bool left = key->key() == Qt::Key_Left;
    const bool right = key->key() == Qt::Key_Right;
    if (key->modifiers() == Qt::ControlModifier && (left || right)) {
        RowToolClick(StepBoxChannel(index), left ? TRowTool::RotateLeft : TRowTool::RotateRight);
        return true;
    }
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return QMainWindow::eventFilter(watched, event);
    int target = index;
    if (left)
        target = step > 0 ? index - 1 : index;
    else if (right)
        target = step < kStepCount - 1 ? index + 1 : index;
    else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)
        target = index < kStepCount ? index + kStepCount : index - kStepCount;
    else
        return QMainWindow::eventFilter(watched, event);
    m_client.stepBoxes[static_cast<std::size_t>(target)]->setFocus(Qt::OtherFocusReason);
    return true;
}

std::optional<TChannel> TForm1::FocusedStepRow() const {
    const auto box = std::find(m_client.stepBoxes.begin(), m_client.stepBoxes.end(),
                               QApplication::focusWidget());
    if (box == m_client.stepBoxes.end())
        return std::nullopt;
    return StepBoxChannel(static_cast<int>(box - m_client.stepBoxes.begin()));
}

bool TForm1::SelectorHasFocus() const {
    return std::find(m_client.items.begin(), m_client.items.end(), QApplication::focusWidget()) !=
           m_client.items.end();
}

void TForm1::ShowNothingPasted(TClipboardContent::TStatus status) {
    using S = TClipboardContent::TStatus;
    QString why;
    switch (status) {
    case S::TooLong:
        why = tr("The clipboard holds more than %L1 characters, more than a paste takes.")
                  .arg(kLongestClipboardText);
        break;
    case S::NoText:
        why = tr("The clipboard holds no text to paste.");
        break;
    case S::Failed:
        why = tr("The program that holds the clipboard did not hand over its text in time.");
        break;
    case S::Busy:
        why = tr("An earlier paste is still waiting for the clipboard.");
        break;
    case S::Text:
        return;
    }
    QMessageBox box(QMessageBox::Information, tr("Paste"),
                    why + QLatin1Char('\n') + tr("Nothing was pasted."), QMessageBox::Ok, this);
    box.setObjectName(status == S::TooLong ? QStringLiteral("ClipboardTooLongBox")
                                           : QStringLiteral("NothingPastedBox"));
    box.exec();
}

void TForm1::ShowRestoredState() {
    ShowSet();
    ShowSelection();
    ShowSteps();
}

void TForm1::ShowSet() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        QLineEdit* field = m_client.slotFields[static_cast<std::size_t>(slot)];
        field->setText(ShownSlotText(m_editor.Set().Text(slot)));
        field->setCursorPosition(0);
    }
    ShowUnapplied();
    ShowOverview();
    ShowCaption();
}

void TForm1::ShowSelection() {
    // Only shown: a restored selection must not be read from the Set again.
    const QSignalBlocker quiet(m_client.selectorItems);
    m_client.items[static_cast<std::size_t>(m_editor.Selection())]->setChecked(true);
    ShowOverview();
}

void TForm1::ShowSteps() {
    for (int index = 0; index < 2 * kStepCount; ++index) {
        QCheckBox* box = m_client.stepBoxes[static_cast<std::size_t>(index)];
        const QSignalBlocker quiet(box); // shown from the editor, not an edit of it
        box->setChecked(
            m_editor.Row(StepBoxChannel(index))[static_cast<std::size_t>(index % kStepCount)]);
    }
    ShowUnapplied();
    ShowPlayingStep(); // a restart puts the player before step 1
    ShowOverview();
}

void TForm1::ShowUnapplied() {
    // Drawn as the emphasised button, so a change that "Apply" would store, and choosing
    // another sequence would lose, is seen before it is lost.
    const bool unapplied = m_editor.HasUnappliedSteps();
    m_client.applyButton->setDefault(unapplied);
    const QString purpose = tr("Stores the current flash sequence in the Set");
    m_client.applyButton->setAccessibleDescription(
        unapplied ? purpose + QStringLiteral(". ") + tr("Steps not applied") : purpose);
}

void TForm1::ShowLamps() {
    m_client.flash1LeftLamp->setVisible(m_player.IsFlash1Lit());
    m_client.flash1RightLamp->setVisible(m_player.IsFlash1Lit());
    m_client.flash2Lamp->setVisible(m_player.IsFlash2Lit());
    ShowPlayingStep();
}

void TForm1::ShowPlayingStep() {
    m_client.stepMarks->ShowStep(m_player.ShownStep());
    if (m_overview && m_overview->isVisible())
        m_overview->ShowStep();
}

void TForm1::ShowOverview() {
    if (m_overview && m_overview->isVisible())
        m_overview->ShowSet();
}

void TForm1::OverviewClick(bool shown) {
    if (!shown) {
        if (m_overview)
            m_overview->hide();
        return;
    }
    MakeOverview();
    m_overview->ShowSet();
    m_overview->show();
    m_overview->raise();
    m_overview->activateWindow();
    ShowActionStates();
}

void TForm1::MakeOverview() {
    if (m_overview)
        return;
    m_overview = new TSetOverview(
        m_editor, m_player,
        [this](int sequence) { m_client.items[std::size_t(sequence)]->click(); }, this);
    connect(m_overview, &TSetOverview::hidden, this, [this] { ShowActionStates(); });
    m_overview->addActions(m_actions->ProgramWideKeys());
    m_overview->SetContextActions(
        {(*m_actions)[TAction::ExportOverview], (*m_actions)[TAction::CompareWith]});
    // Its frame is not known before it is shown; the main window's is a fair guess.
    const QSize frame = m_overview->size() + frameGeometry().size() - geometry().size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_overview->move(OverviewPosition(frameGeometry(), frame, screen->availableGeometry()));
}

bool TForm1::OverviewShown() const {
    return m_overview && m_overview->isVisible();
}

void TForm1::PatternClick(int index) {
    const TNamedPattern& pattern = PatternLibrary()[static_cast<std::size_t>(index)];
    Edit(tr("Pattern %1").arg(QCoreApplication::translate("gx5::TPatterns", pattern.name)), [&](TStepEditor& editor) {
        editor.PasteRow(TChannel::Flash1, pattern.flash1);
        editor.PasteRow(TChannel::Flash2, pattern.flash2);
    });
    ShowSteps();
}

void TForm1::ShowActionStates() {
    const auto stepName = [](const std::string& step) { return QString::fromStdString(step); };
    m_actions->SetEnabled(TAction::Undo, m_session.CanUndo());
    m_actions->ShowStepName(TAction::Undo, stepName(m_session.UndoName()));
    m_actions->SetEnabled(TAction::Redo, m_session.CanRedo());
    m_actions->ShowStepName(TAction::Redo, stepName(m_session.RedoName()));
    m_actions->SetChecked(TAction::SetOverview, OverviewShown());
    for (const auto& [action, speed] : kSpeedActions)
        m_actions->SetChecked(action, m_player.Speed() == speed);
    const bool held = m_player.IsHeld();
    m_actions->SetChecked(TAction::Hold, held);
    m_actions->SetEnabled(TAction::StepForward, held);
    m_actions->SetEnabled(TAction::StepBack, held);
}

void TForm1::ConnectActions() {
    m_actions->ConnectCommands(*this);
    connect((*m_actions)[TAction::ClearRecentFiles], &QAction::triggered, this, [this] {
        m_document.ClearRecentFiles();
        m_actions->FillMenusForAssistiveTools();
    });
    connect(m_actions, &TActions::patternChosen, this, &TForm1::PatternClick);
    connect(m_actions, &TActions::recentFileChosen, this, &TForm1::OpenRecentFile);
    m_actions->SetRecentFilesSource([this] { return m_document.RecentFiles(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!m_document.MustAskBeforeClosing())
        return event->accept(); // nothing to lose: ends at once, as it always did
    QMessageBox box(QMessageBox::Warning, kProgramTitle,
                    m_document.IsModified()
                        ? tr("The Set has changes that are not saved.")
                        : tr("The steps of sequence %1 are not applied.").arg(m_editor.Selection()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedWorkBox"));
    box.setInformativeText(tr("Save the Set before closing?"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && SaveClick()))
        return event->accept();
    event->ignore();
}

} // namespace gx5
