/*
 * Connects the main window's widgets and menu actions to the session, the document and the
 * clipboard. A click, key or menu command becomes a call on the session, which reports back
 * through SessionChanged with a set of changes, and only the parts of the window those changes
 * touch are drawn again. Timer ticks are the exception: they redraw the lamps and the playing step
 * directly. The overview window is built on first use and is fed only while it is visible.
 * Start-up order matters: widgets and actions first, then their connections, then the observer,
 * and last the start state that undo and closing measure from.
 */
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

#include "application/AboutBox.h"
#include "accessibility/AccessibleInterfaces.h"
#include "client/ClientView.h"
#include "document/ClosingQuestion.h"
#include "clipboard/NothingPasted.h"
#include "document/QtSetFileDialogs.h"
#include "document/SetFolders.h"
#include "overview/SetOverview.h"
#include "client/StepGrid.h"
#include "client/StepMarks.h"
#include "application/WindowPlacement.h"
#include "i18n/ProgramIdentity.h"
#include "i18n/QtWords.h"
#include "model/PatternLibrary.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

namespace {

constexpr QPoint kWindowPosition(436, 133);

} // namespace

// With no dialogs given, the window makes and owns its own. Dialogs that are given are only
// borrowed, yet their pointer is kept in m_fileDialogs and in the settings report, so they must
// outlive the window. Members are initialised in the order the class declares them, so
// m_ownDialogs has to come before m_document, which dereferences it here.
TForm1::TForm1(TSetFileDialogs* dialogs, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      m_ownDialogs(dialogs ? nullptr : std::make_unique<TQtSetFileDialogs>(this)), m_ticks(this),
      m_session(m_ticks),
      m_document(m_session, dialogs ? *dialogs : *m_ownDialogs,
                 SetFolderFor(QCoreApplication::applicationDirPath())),
      m_clipboard(this) {
    InstallAccessibleInterfaces();
    m_session.SetWords(QtWords()); // the session names its undo steps in the window's language
    m_ticks.Timer().setObjectName(QStringLiteral("Timer1"));
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kProgramTitle);
    m_client = BuildClientArea(*this);
    m_actions = new TActions(this, menuBar());
    layout()->activate(); // the fixed size holds from the start, not only once shown
    // A fixed window that ran off the screen could never be reached: on a small screen, or at
    // a large scale, it moves just enough to fit.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Uses size(), so it has to follow the layout's activation above.
    move(screen ? FittedWindowPosition(kWindowPosition, size(), screen->availableGeometry())
                : kWindowPosition);
    // Needs the client area and the actions to exist already, because the row menus belong to
    // m_actions and open from widgets of m_client.
    ConnectEvents();
    ConnectActions();
    m_session.AddObserver(*this);
    SessionChanged(TChanges::All()); // everything, as it stands
    FormCreate();
    TSetFileDialogs* shown = dialogs ? dialogs : m_ownDialogs.get();
    m_fileDialogs = shown;
    // The report installed before this window is kept, and the destructor puts it back, so that no
    // call reaches the dialogs through a window that is gone.
    m_previousSettingsReport = ReportSettingsFailuresTo(
        [shown](const QString& path, const QString& reason) { shown->ShowIoError(path, reason); });
}

// Stops observing first, so that no session change is drawn on a window that is being taken apart.
// The overview may never have been made; deleting a null pointer does nothing.
TForm1::~TForm1() {
    m_session.RemoveObserver(*this);
    ReportSettingsFailuresTo(std::move(m_previousSettingsReport));
    // Gone before the editor and the player it shows, which are destroyed before the
    // children the QWidget base deletes.
    delete m_overview;
}

void TForm1::ConnectEvents() {
    connect(m_client.selectorItems, &QButtonGroup::idToggled, this,
            [this](int sequence, bool checked) {
                // Moving the choice from item 0 to item 3 sends two signals, one for 0 going off
                // and one for 3 going on. Only the second is a selection.
                if (checked)
                    RadioGroup1Click(sequence);
            });
    // A right-click on a row's boxes or its label opens that row's tools.
    auto openRowMenu = [this](QWidget* widget, TChannel channel) {
        // With this policy Qt emits customContextMenuRequested instead of calling the widget's own
        // menu handler. The point it sends is in the widget's coordinates, while popup wants
        // screen coordinates.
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
    // Called by hand as well, because setChecked sends no signal when item 0 is already checked.
    RadioGroup1Click(0);
    m_client.items[0]->setFocus();
    // The start-up state is where undoing ends, and what closing compares with.
    m_session.StartHere();
}

void TForm1::UndoClick() {
    m_session.Run(TCommand::Undo);
}

void TForm1::RedoClick() {
    m_session.Run(TCommand::Redo);
}

void TForm1::RadioGroup1Click(int sequence) {
    m_session.Select(sequence);
}

// Box indexes run from 0 through both rows, while the session counts a row's steps from 1. With 16
// steps to a row, box 17 gives 17 % 16 + 1 = step 2. The box has already changed when this runs,
// so isChecked() is the new value.
void TForm1::CheckBox1Click(int boxIndex) {
    m_session.SetStep(StepBoxChannel(boxIndex), boxIndex % kStepCount + 1,
                      m_client.stepBoxes[static_cast<std::size_t>(boxIndex)]->isChecked());
}

void TForm1::ApplyBtnClick() {
    m_session.Run(TCommand::Apply);
}

void TForm1::AboutClick() {
    ShowAboutBox(this);
}

void TForm1::AboutQtClick() {
    QMessageBox::aboutQt(this, tr("About Qt"));
}

void TForm1::Timer1Timer() {
    m_session.Tick();
    ShowLamps();
}

void TForm1::SpeedClick(TSpeed speed) {
    m_session.SetSpeed(speed);
}

void TForm1::HoldClick(bool held) {
    m_session.Hold(held);
}

void TForm1::StepForwardClick() {
    m_session.StepForward();
}

void TForm1::StepBackClick() {
    m_session.StepBack();
}

void TForm1::RowToolClick(TChannel channel, TRowTool tool) {
    m_session.UseRowTool(channel, tool);
}

void TForm1::SwapRowsClick() {
    m_session.Run(TCommand::SwapRows);
}

void TForm1::CopyRowClick(TChannel channel) {
    PutOnClipboard(Editor().RowText(channel));
}

// The channel is captured by value, so the paste goes to the row that was asked for even if the
// callback runs after the focus has moved. Content that is not text leaves the session untouched
// and only tells the user.
void TForm1::PasteRowClick(TChannel channel) {
    m_clipboard.Read([this, channel](const TClipboardContent& content) {
        if (content.status != TClipboardContent::TStatus::Text)
            return ShowNothingPasted(content.status);
        const TSlotTexts lines = ClipboardLines(content.text, 1);
        m_session.PasteRow(channel, lines[0]);
    });
}

// Takes the texts from the Set, so steps changed in the boxes but not yet applied are left out.
// CopyRowClick differs: it takes the row from the editor.
void TForm1::CopySequenceClick() {
    PutOnClipboard(SequenceText(m_session.Set(), Editor().Selection()));
}

void TForm1::PasteSequenceClick() {
    m_clipboard.Read([this](const TClipboardContent& content) {
        if (content.status != TClipboardContent::TStatus::Text)
            return ShowNothingPasted(content.status);
        const TSlotTexts lines = ClipboardLines(content.text, 2);
        m_session.PasteSequence(lines[0], lines[1]);
    });
}

// The focus decides what is copied: a step row if one has it, otherwise the chosen sequence if the
// selector has it. With the focus elsewhere nothing happens and the clipboard keeps its content.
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
    // The gx5:: is needed: inside the class the plain name finds this one-argument member, which
    // hides the free function.
    gx5::ShowNothingPasted(this, status);
}

// Sees the events of the step boxes before they do. Anything but a key press on one of those boxes
// goes on to the base class.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    const auto box = std::find(m_client.stepBoxes.begin(), m_client.stepBoxes.end(), watched);
    if (event->type() != QEvent::KeyPress || box == m_client.stepBoxes.end())
        return QMainWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int index = static_cast<int>(box - m_client.stepBoxes.begin());
    const TStepGridKey answer = StepGridKeyFor(index, key->key(), key->modifiers());
    // Tests whether an answer is present, not its value, so box 0 is a valid place to move the
    // focus to.
    if (answer.rotate)
        RowToolClick(StepBoxChannel(index), *answer.rotate);
    else if (answer.focus)
        m_client.stepBoxes[static_cast<std::size_t>(*answer.focus)]->setFocus(Qt::OtherFocusReason);
    else
        return QMainWindow::eventFilter(watched, event);
    // The key is used up here, so the box does not act on it a second time.
    return true;
}

// Redraws by kind of change. A change of Rows and History, for example, updates the boxes, the
// playing step, the Apply emphasis, the overview and the action states, but leaves the slot fields
// and the caption alone.
void TForm1::SessionChanged(TChanges changes) {
    const bool texts = changes.Touches(TChange::Texts);
    const bool rows = changes.Touches(TChange::Rows);
    const bool selection = changes.Touches(TChange::Selection);
    if (texts)
        ShowSlotTexts(m_client, m_session.Set());
    if (selection)
        ShowSelectedItem(m_client, Editor().Selection());
    if (rows) {
        ShowStepRows(m_client, Editor());
        ShowPlayingStep(); // a restart puts the player before step 1
    }
    // Whether steps are unapplied depends on the rows, on the Set's texts and on which sequence is
    // chosen, so a change in one of them is enough to check again.
    if (texts || rows || selection) {
        ShowApplyEmphasis(m_client, Editor().HasUnappliedSteps());
        ShowOverview();
    }
    if (changes.Touches(TChange::File))
        ShowCaption();
    if (changes.Touches(TChange::History) || changes.Touches(TChange::Playback))
        ShowActionStates();
    if (changes.Touches(TChange::Playback))
        ShowLamps();
}

void TForm1::ShowLamps() {
    ShowStrobes(m_client, Player());
    ShowPlayingStep();
}

void TForm1::ShowPlayingStep() {
    m_client.stepMarks->ShowStep(Player().ShownStep());
    if (m_overview && m_overview->isVisible())
        m_overview->ShowStep();
}

void TForm1::ShowOverview() {
    if (m_overview && m_overview->isVisible())
        m_overview->ShowSet();
}

void TForm1::OverviewClick(bool shown) {
    // Hiding leaves the action states to the hidden signal, which MakeOverview connects to
    // ShowActionStates.
    if (!shown) {
        if (m_overview)
            m_overview->hide();
        return;
    }
    MakeOverview();
    // A hidden overview misses the session's changes, so it catches up before it appears.
    // ShowOverview() would not do here, since it skips a window that is not yet visible.
    m_overview->ShowSet();
    m_overview->show();
    m_overview->raise();
    m_overview->activateWindow();
    ShowActionStates();
}

void TForm1::MakeOverview() {
    if (m_overview)
        return;
    // Choosing a sequence in the overview clicks the selector's own radio button, so it takes the
    // same path as the mouse: idToggled, RadioGroup1Click, Select.
    m_overview = new TSetOverview(
        Editor(), Player(),
        [this](int sequence) { m_client.items[std::size_t(sequence)]->click(); }, this);
    connect(m_overview, &TSetOverview::hidden, this, [this] { ShowActionStates(); });
    // A shortcut works by default only in windows its action has been added to. Without this the
    // program's keys would do nothing while the overview is active.
    m_overview->addActions(m_actions->ProgramWideKeys());
    m_overview->SetContextActions(
        {(*m_actions)[TCommand::ExportOverview], (*m_actions)[TCommand::CompareWith]});
    m_overview->SetRulesFileChooser([this] { return ChooseRulesFile(); },
                                    [this](const QString& faults) { ShowRulesFaults(faults); });
    // Runs only when the overview is made, so showing it again does not put it back beside the
    // main window.
    PlaceBeside(*m_overview, *this);
}

// Asks through the same dialogs object as the rest of the window, so dialogs given to the
// constructor answer this question too.
std::optional<QString> TForm1::ChooseRulesFile() {
    return m_fileDialogs->ChooseFile(TFileDialogKind::Open,
                                     {tr("Rules From File"),
                                      tr("Rules (*.txt *.ini *.rules);;All files (*)"),
                                      m_document.Folder(), QString()});
}

void TForm1::ShowRulesFaults(const QString& faults) {
    // Its parent is the overview, where the rules are chosen, so the box opens over that window
    // and not behind it.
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
    m_session.UsePattern(index);
}

// Whether the overview is shown is not part of the session's state, so this is also called when
// that window opens or hides, not only from SessionChanged.
void TForm1::ShowActionStates() {
    m_actions->ShowStates(m_session, OverviewShown());
}

void TForm1::ConnectActions() {
    m_actions->ConnectCommands(*this, m_session);
    connect((*m_actions)[TCommand::ClearRecentFiles], &QAction::triggered, this, [this] {
        m_document.ClearRecentFiles();
        m_actions->FillMenusForAssistiveTools();
    });
    connect(m_actions, &TActions::patternChosen, this, &TForm1::PatternClick);
    connect(m_actions, &TActions::recentFileChosen, this, &TForm1::OpenRecentFile);
    // Passes a function and not a list, so the recent files are read from the document whenever
    // the menu asks for them.
    m_actions->SetRecentFilesSource([this] { return m_document.RecentFiles(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The systems' windows close with the program, each asking first where it holds work.
    for (QObject* child : children()) {
        auto* system = dynamic_cast<TSystemWindow*>(child);
        // One window that refuses to close stops the whole program from closing. Those closed
        // before it in the loop stay closed.
        if (system && system->isVisible() && !system->close())
            return event->ignore();
    }
    if (!m_document.MustAskBeforeClosing())
        return event->accept(); // nothing to lose: ends at once, as it always did
    const TClosingAnswer answer = AskBeforeClosing(
        this, m_document.IsModified(), Editor().HasUnappliedSteps(), Editor().Selection());
    // Has to come before the save, or the file would be written without the steps just applied.
    if (answer == TClosingAnswer::ApplyAndSave)
        ApplyBtnClick(); // an undoable step, kept if the save is cancelled
    const bool save = answer == TClosingAnswer::Save || answer == TClosingAnswer::ApplyAndSave;
    // Discard ends the test before SaveClick can run. If SaveClick returns false, the window stays
    // open with its work, as it does for an answer that neither saves nor discards.
    if (answer == TClosingAnswer::Discard || (save && SaveClick()))
        return event->accept();
    event->ignore();
}

} // namespace gx5
