#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <utility>

#include "AboutBox.h"
#include "AccessibleInterfaces.h"
#include "ClientView.h"
#include "ClosingQuestion.h"
#include "NothingPasted.h"
#include "QtSetFileDialogs.h"
#include "SetFolders.h"
#include "SetOverview.h"
#include "StepGrid.h"
#include "StepMarks.h"
#include "WindowPlacement.h"
#include "i18n/ProgramIdentity.h"
#include "model/PatternLibrary.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

namespace {

constexpr QPoint kWindowPosition(436, 133);

} // namespace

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
    TSetFileDialogs* shown = dialogs ? dialogs : m_ownDialogs.get();
    m_fileDialogs = shown;
    m_previousSettingsReport = ReportSettingsFailuresTo(
        [shown](const QString& path, const QString& reason) { shown->ShowIoError(path, reason); });
}

TForm1::~TForm1() {
    ReportSettingsFailuresTo(std::move(m_previousSettingsReport));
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
    SetTooltips(m_client);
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
    ShowAboutBox(this);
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
    if (const auto row = FocusedStepRow(m_client))
        CopyRowClick(*row);
    else if (SelectorHasFocus(m_client))
        CopySequenceClick();
}

void TForm1::PasteClick() {
    if (const auto row = FocusedStepRow(m_client))
        PasteRowClick(*row);
    else if (SelectorHasFocus(m_client))
        PasteSequenceClick();
}

void TForm1::ShowNothingPasted(TClipboardContent::TStatus status) {
    gx5::ShowNothingPasted(this, status);
}

void TForm1::ShowRestoredState() {
    ShowSet();
    ShowSelection();
    ShowSteps();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const auto box = std::find(m_client.stepBoxes.begin(), m_client.stepBoxes.end(), watched);
    if (event->type() != QEvent::KeyPress || box == m_client.stepBoxes.end())
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int index = static_cast<int>(box - m_client.stepBoxes.begin());
    const TStepGridKey answer = StepGridKeyFor(index, key->key(), key->modifiers());
    if (answer.rotate)
        RowToolClick(StepBoxChannel(index), *answer.rotate);
    else if (answer.focus)
        m_client.stepBoxes[static_cast<std::size_t>(*answer.focus)]->setFocus(Qt::OtherFocusReason);
    else
        return QMainWindow::eventFilter(watched, event);
    return true;
}

void TForm1::ShowSet() {
    ShowSlotTexts(m_client, m_editor.Set());
    ShowUnapplied();
    ShowOverview();
    ShowCaption();
}

void TForm1::ShowSelection() {
    ShowSelectedItem(m_client, m_editor.Selection());
    ShowOverview();
}

void TForm1::ShowSteps() {
    ShowStepRows(m_client, m_editor);
    ShowUnapplied();
    ShowPlayingStep(); // a restart puts the player before step 1
    ShowOverview();
}

void TForm1::ShowUnapplied() {
    ShowApplyEmphasis(m_client, m_editor.HasUnappliedSteps());
}

void TForm1::ShowLamps() {
    ShowStrobes(m_client, m_player);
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
    m_overview->SetRulesFileChooser([this] { return ChooseRulesFile(); },
                                    [this](const QString& faults) { ShowRulesFaults(faults); });
    PlaceBeside(*m_overview, *this);
}

std::optional<QString> TForm1::ChooseRulesFile() {
    return m_fileDialogs->ChooseFile(TFileDialogKind::Open,
                                     {tr("Rules From File"),
                                      tr("Rules (*.txt *.ini *.rules);;All files (*)"),
                                      m_document.Folder(), QString()});
}

void TForm1::ShowRulesFaults(const QString& faults) {
    QMessageBox box(QMessageBox::Warning, tr("Rules From File"),
                    tr("The rules file was not read, and none of its rules is used:"),
                    QMessageBox::Ok, m_overview);
    box.setObjectName(QStringLiteral("RulesFaultsBox"));
    box.setInformativeText(faults);
    box.exec();
}

bool TForm1::OverviewShown() const {
    return m_overview && m_overview->isVisible();
}

void TForm1::PatternClick(int index) {
    const TNamedPattern& pattern = PatternLibrary()[static_cast<std::size_t>(index)];
    Edit(tr("Pattern %1").arg(QCoreApplication::translate("gx5::TPatterns", pattern.name)),
         [&](TStepEditor& editor) {
             editor.PasteRow(TChannel::Flash1, pattern.flash1);
             editor.PasteRow(TChannel::Flash2, pattern.flash2);
         });
    ShowSteps();
}

void TForm1::ShowActionStates() {
    m_actions->ShowStates(m_session, m_player, OverviewShown());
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
    const TClosingAnswer answer = AskBeforeClosing(
        this, m_document.IsModified(), m_editor.HasUnappliedSteps(), m_editor.Selection());
    if (answer == TClosingAnswer::ApplyAndSave)
        ApplyBtnClick(); // an undoable step, kept if the save is cancelled
    const bool save = answer == TClosingAnswer::Save || answer == TClosingAnswer::ApplyAndSave;
    if (answer == TClosingAnswer::Discard || (save && SaveClick()))
        return event->accept();
    event->ignore();
}

} // namespace gx5
