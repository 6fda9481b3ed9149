/*
 * Paints the overview window from a picture object filled from the editor, the rule in force and
 * the Set compared with, and hands each choice of a sequence back through a callback. A change of
 * Set, rule or comparison goes through ShowSet, which reads the rows again and repaints those that
 * differ; a tick goes through ShowStep, which compares lamps and step with those last recorded.
 * The rule in force points into the window's own list of rules, so whoever replaces that list must
 * fill the chooser afterwards, which finds the rule again. The free functions at the end work out
 * where the window opens.
 */
#include "SetOverview.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <utility>

#include "clipboard/SlotTextStrings.h"
#include "document/RecentFiles.h"
#include "document/Settings.h"
#include "painting/ShownFigures.h"
#include "exports/SetExports.h"
#include "setfile/SetFileIo.h"
#include "setfile/SetFileIo.h"
#include "painting/AnimationFrames.h"

namespace gx5 {

namespace {

const QString kRuleSetting = QStringLiteral("overviewRule");
const QString kRulesFileSetting = QStringLiteral("overviewRulesFile");
// The chooser's last item, which asks for a rules file; no rule has this name.
const QString kFromFileItem = QStringLiteral("[from file]");
// Counted from the last change of rule, since each change starts the timer afresh.
constexpr int kRuleSettlesMs = 700;

// Does no range check: callers pass 0 to kSequenceCount - 1. A negative number would turn into a
// huge index.
std::size_t Index(int sequence) {
    return static_cast<std::size_t>(sequence);
}

constexpr int kWidth = TOverviewPicture::kWidth;
constexpr int kHeight = TOverviewPicture::kHeight;
constexpr int kHeaderHeight = TOverviewPicture::kHeaderHeight;

} // namespace

// The editor and the player are kept by reference and must outlive the window. The rules are
// loaded before the chooser is filled from them, and the rows are read last, once font, rule and
// picture are in place.
TSetOverview::TSetOverview(const TStepEditor& editor, const TFlashPlayer& player, TChoose choose,
                           QWidget* parent, std::optional<QString> rule)
    : QWidget(parent, Qt::Window), m_editor(editor), m_player(player), m_choose(std::move(choose)),
      m_picture(QFont()) {
    setObjectName(QStringLiteral("SetOverview"));
    setWindowTitle(tr("Set Overview"));
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Paints every pixel itself, so a tick repaints small lamps and marks and nothing else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    // Built again because the small font is derived from the widget's own, which the initialiser
    // list does not have yet.
    m_picture = TOverviewPicture(small);

    m_ruleChooser = new TElidingComboBox(this);
    m_ruleChooser->setObjectName(QStringLiteral("RuleChooser"));
    m_ruleChooser->setGeometry(kWidth - 158, 2, 154, kHeaderHeight - 4);
    m_ruleChooser->setAccessibleName(tr("Rule"));
    // The rules of the file chosen last, if it still reads; a file that no longer does is
    // said when it is chosen again, not at every start.
    m_rulesFile = ReadSetting(kRulesFileSetting);
    TakeFileRules(m_rulesFile.isEmpty() ? std::vector<TPatternRule>()
                                        : ReadRulesFile(m_rulesFile).rules);
    m_rememberedRule = ReadSetting(kRuleSetting);
    // A rule passed in wins over the remembered one but is not written to the settings here:
    // m_rememberedRule keeps what they hold.
    FillRuleChooser(rule ? *rule : m_rememberedRule);
    // The wheel over the chooser changes the rule only once the chooser has been chosen.
    m_ruleChooser->installEventFilter(this);
    // Up and Down through the rules show each at once; the settings file is written once the
    // choice rests, not at every key.
    m_ruleSettles = new QTimer(this);
    m_ruleSettles->setSingleShot(true);
    m_ruleSettles->setInterval(kRuleSettlesMs);
    connect(m_ruleSettles, &QTimer::timeout, this, &TSetOverview::RememberRule);
    connect(m_ruleChooser, &QComboBox::currentIndexChanged, this, [this] {
        // Tested first, so that m_shownRuleName still names the rule before this item and
        // ChooseRulesFile can go back to it.
        if (m_ruleChooser->currentData().toString() == kFromFileItem)
            return ChooseRulesFile();
        m_shownRuleName = RuleName();
        m_rule = FindRule(m_rules, RuleName().toStdString());
        ShowRuleTip();
        // Starting a running timer restarts it: three key presses 300 ms apart lead to one write,
        // 700 ms after the third.
        m_ruleSettles->start();
        ShowSet();
    });
    m_endComparison = new QPushButton(tr("End Comparison"), this);
    m_endComparison->setObjectName(QStringLiteral("EndComparison"));
    m_endComparison->setGeometry(TOverviewPicture::kTextLeft, 2, 128, kHeaderHeight - 4);
    m_endComparison->hide();
    connect(m_endComparison, &QPushButton::clicked, this, &TSetOverview::EndComparison);
    // Fills the picture before the first paint; nothing is on screen yet, so no update is asked
    // for.
    ReadRows();
}

// Leaves no rule in force. FillRuleChooser has to follow, to list the new rules and point m_rule
// into them.
void TSetOverview::TakeFileRules(std::vector<TPatternRule> fileRules) {
    m_rules.assign(PatternRules().begin(), PatternRules().end());
    m_rules.insert(m_rules.end(), fileRules.begin(), fileRules.end());
    m_rule = nullptr; // pointed into the rules replaced
}

TRuleBook TSetOverview::ReadRulesFile(const QString& path) {
    try {
        const std::optional<QByteArray> text =
            ReadSmallFile(QFile::encodeName(path), kLongestRulesFile);
        if (!text)
            return {{}, {{0, "No such file or directory"}}};
        return ReadRuleBook(std::string_view(text->constData(), std::size_t(text->size())),
                            PatternRules());
    } catch (const std::exception& failure) {
        return {{}, {{0, FailureReason(failure).toStdString()}}};
    }
}

// Does quietly what the chooser's change handler does, except for starting the timer and showing
// the Set. Callers see to those themselves where they need them.
void TSetOverview::FillRuleChooser(const QString& chosen) {
    // Clearing the list and adding its first item both change the current index; unblocked, the
    // handler would run on a half-filled list.
    const QSignalBlocker quiet(m_ruleChooser);
    m_ruleChooser->clear();
    m_ruleChooser->addItem(tr("No rule"), QString());
    for (const TPatternRule& each : m_rules)
        m_ruleChooser->addItem(RuleChoiceText(each), QString::fromStdString(each.name));
    m_ruleChooser->addItem(tr("Rules From File\u2026"), kFromFileItem);
    // findData gives -1 for a name not in the list, such as a remembered rule whose file no longer
    // reads; max turns that into 0, the "No rule" item.
    m_ruleChooser->setCurrentIndex(std::max(m_ruleChooser->findData(chosen), 0));
    // The list is as wide as its longest line, whatever the font.
    m_ruleChooser->view()->setMinimumWidth(m_ruleChooser->view()->sizeHintForColumn(0) + 24);
    m_shownRuleName = RuleName();
    m_rule = FindRule(m_rules, RuleName().toStdString());
    ShowRuleTip();
}

// Reads both the chooser's text and m_rule, so call it once the two agree.
void TSetOverview::ShowRuleTip() {
    const QString purpose = tr("Check each sequence against the numbers of a rule for lamps. "
                               "A check of the figures, not a certification.");
    // The three texts go in with a single arg call, so a percent sign inside one of them is not
    // taken for a placeholder.
    m_ruleChooser->setToolTip(m_rule ? QStringLiteral("%1\n%2\n\n%3")
                                           .arg(m_ruleChooser->currentText(),
                                                RuleWords(*m_rule, m_rule->purpose), purpose)
                                     : purpose);
}

// Runs while the chooser stands on its file item, so every way out has to move it to a real rule:
// the one before on cancel or refusal, the file's first rule on success.
void TSetOverview::ChooseRulesFile() {
    const QString before = m_shownRuleName;
    // With no callback set, this ends as if the user had cancelled.
    const std::optional<QString> path = m_chooseRulesFile ? m_chooseRulesFile() : std::nullopt;
    if (!path) {
        // m_rule still belongs to the rule before, so the chooser goes back without the handler
        // reading everything again.
        const QSignalBlocker quiet(m_ruleChooser);
        m_ruleChooser->setCurrentIndex(std::max(m_ruleChooser->findData(before), 0));
        return;
    }
    const TRuleBook book = ReadRulesFile(*path);
    if (!book.faults.empty() || book.rules.empty()) {
        // Refused whole: no rule of it is used, and each fault is said with its line.
        QStringList lines;
        const QString name = VisibleText(QFileInfo(*path).fileName());
        for (const TRuleFault& fault : book.faults)
            lines << (fault.line > 0 ? QStringLiteral("%1:%2: %3").arg(name).arg(fault.line)
                                     : QStringLiteral("%1: %2").arg(name))
                         .arg(QString::fromStdString(fault.what));
        // Reached without a fault when the file read well but held no rules; the user still gets a
        // reason.
        if (lines.isEmpty())
            lines << tr("%1 holds no rule.").arg(name);
        if (m_reportRulesFaults)
            m_reportRulesFaults(lines.join(QLatin1Char('\n')));
        const QSignalBlocker quiet(m_ruleChooser);
        m_ruleChooser->setCurrentIndex(std::max(m_ruleChooser->findData(before), 0));
        return;
    }
    m_rulesFile = *path;
    TakeFileRules(book.rules);
    WriteSetting(kRulesFileSetting, m_rulesFile);
    // The list is known not to be empty here, so front() is valid. This also gives m_rule a target
    // again after TakeFileRules cleared it.
    FillRuleChooser(QString::fromStdString(book.rules.front().name));
    // The fill was silent and started no timer, so the name is written here, along with the file
    // it comes from.
    RememberRule();
    ShowSet();
}

// A choice made less than 700 ms ago is still unwritten. The timer and the chooser are child
// widgets' objects, deleted later by the base class, so they can still be used here.
TSetOverview::~TSetOverview() {
    if (m_ruleSettles->isActive())
        RememberRule();
}

// Stopping the timer first lets a direct call replace the pending one. Going Down and back Up
// before the timer runs out writes nothing, as the name is again the remembered one.
void TSetOverview::RememberRule() {
    m_ruleSettles->stop();
    if (RuleName() == m_rememberedRule)
        return;
    m_rememberedRule = RuleName();
    WriteSetting(kRuleSetting, m_rememberedRule);
}

// Keeps its own copy of the other Set, so the caller's may go. A second call simply replaces the
// first comparison.
void TSetOverview::CompareWith(const TSequenceSet& other, const QString& fileName) {
    m_other = other;
    m_otherName = fileName;
    setWindowTitle(QString::fromStdString(
        TOverviewModel::TitleComparedWith(QtWords(), fileName.toStdString())));
    m_endComparison->show();
    ShowSet();
}

void TSetOverview::EndComparison() {
    m_other.reset();
    m_otherName.clear();
    setWindowTitle(tr("Set Overview"));
    m_endComparison->hide();
    // The button just hidden may have held the focus; this gives the keys back to the list of
    // sequences.
    setFocus();
    ShowSet();
}

// Reads the settings themselves, so a choice that is still settling does not show here yet.
QString TSetOverview::RememberedRule() {
    return ReadSetting(kRuleSetting);
}

// Draws frame and label separately, because the label's text has to be shortened to the width the
// style leaves beside the arrow.
void TElidingComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Changes the text in this paint's option only; the item keeps its full text for the list and
    // the tooltip.
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

QString TSetOverview::RuleName() const {
    return m_ruleChooser->currentData().toString();
}

// A name not in the list chooses "No rule". If the index changes, the handler has already run and
// started the timer when RememberRule stops it and writes.
void TSetOverview::ChooseRule(const QString& name) {
    m_ruleChooser->setCurrentIndex(std::max(m_ruleChooser->findData(name), 0));
    RememberRule(); // a choice made at once, not one passed on the way
}

void TSetOverview::ShowSet() {
    // Taken before ReadRows overwrites it. When the selection moves from 2 to 5, row 2 has to lose
    // its highlight and row 5 gain one, even if neither row's content changed.
    const int shownSelection = m_shownSelection;
    const std::array<bool, kSequenceCount> changed = ReadRows();
    // Only what changed is painted again: on a huge Set, an edit costs little more with the
    // overview open than without it.
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        if (changed[Index(sequence)] || sequence == shownSelection || sequence == m_shownSelection)
            update(RowRect(sequence));
    }
    if (std::all_of(changed.begin(), changed.end(), [](bool row) { return row; }))
        update(); // the header too: a rule or a comparison
}

// Gathers the areas that differ from the last recorded state into one region, so a tick leads to a
// single small repaint.
void TSetOverview::ShowStep() {
    QRegion changed;
    const int step = m_player.ShownStep();
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        // From step 3 to 4, the marks at 3 and 4 are repainted in every row. Step 0 has no mark,
        // so starting or stopping touches one mark per row.
        if (step != m_shownStep) {
            if (m_shownStep > 0)
                changed += MarkRect(sequence, m_shownStep);
            if (step > 0)
                changed += MarkRect(sequence, step);
        }
        const std::array<bool, 3> lamps = LampsLit(sequence);
        for (int lamp = 0; lamp < 3; ++lamp) {
            if (lamps[static_cast<std::size_t>(lamp)] !=
                m_shownLamps[Index(sequence)][static_cast<std::size_t>(lamp)])
                changed += LampRect(sequence, lamp);
        }
        m_shownLamps[Index(sequence)] = lamps;
    }
    // Set after the loop, since each row still needs the old step to clear its mark.
    m_shownStep = step;
    if (!changed.isEmpty())
        update(changed);
}

// Passes the rows being edited along with the Set, so that the selected sequence shows text not
// yet applied. Verdicts come last because they are read out of the refreshed picture.
std::array<bool, kSequenceCount> TSetOverview::ReadRows() {
    const int selection = m_editor.Selection();
    m_shownSelection = selection;
    const std::array<bool, kSequenceCount> changed = m_picture.Read(
        m_editor.Set(),
        TOverviewEdit{selection, m_editor.RowText(TChannel::Flash1),
                      m_editor.RowText(TChannel::Flash2), m_editor.HasUnappliedSteps()},
        m_rule, m_other, m_otherName);
    // Records lamps and step as the state the next ShowStep compares with.
    for (int sequence = 0; sequence < kSequenceCount; ++sequence)
        m_shownLamps[Index(sequence)] = LampsLit(sequence);
    m_shownStep = m_player.ShownStep();
    ShowVerdictsToAssistiveTools();
    return changed;
}

void TSetOverview::ShowVerdictsToAssistiveTools() {
    // What a sighted user reads beside the figures and in the tooltips, for a screen reader.
    QStringList lines;
    // Without a rule the loop does not run, and the description below is set to empty, which
    // clears that of an earlier rule.
    for (int sequence = 0; m_rule && sequence < kSequenceCount; ++sequence) {
        const QStringList verdicts = m_picture.VerdictLines(sequence, QStringLiteral("%1 %2 (%3)"));
        lines << tr("Sequence %1: %2").arg(sequence).arg(verdicts.join(QStringLiteral("; ")));
    }
    setAccessibleDescription(
        m_rule ? QStringLiteral("%1: %2").arg(QString::fromStdString(m_rule->name),
                                              lines.join(QStringLiteral(". ")))
               : QString());
    // Each sequence's item reads its text when asked; a listening screen reader learns that
    // it may have changed. Not at a tick: the steps played are not in it.
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    // The sequences are taken to be the last children of the list: with ten children and eight
    // sequences, sequence 0 is child 2. Children added after them would shift this.
    const int firstSequence = list ? list->childCount() - kSequenceCount : 0;
    for (int sequence = 0; list && sequence < kSequenceCount; ++sequence) {
        if (QAccessibleInterface* item = list->child(firstSequence + sequence)) {
            QAccessibleEvent changed(item, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }
}

// Lamps 0 and 2 follow Flash 1 and lamp 1 follows Flash 2. The selected sequence asks the player,
// which plays the rows being edited; the others are looked up in the picture at the player's step.
std::array<bool, 3> TSetOverview::LampsLit(int sequence) const {
    if (sequence == m_editor.Selection())
        return {m_player.IsFlash1Lit(), m_player.IsFlash2Lit(), m_player.IsFlash1Lit()};
    return m_picture.LampsAt(sequence, m_player.ShownStep());
}

// Since the widget is marked opaque, Qt clears nothing beforehand: header, rows and footer have to
// cover whatever was asked for.
void TSetOverview::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRegion& region = event->region();
    m_picture.PaintHeader(painter, region, false);
    // Taller than the space left below the last row; the widget's edge clips the rest.
    const QRect footer(0, RowRect(kSequenceCount - 1).bottom() + 1, kWidth, kHeight);
    if (region.intersects(footer))
        painter.fillRect(footer, Qt::black);
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        if (region.intersects(RowRect(sequence)))
            m_picture.PaintRow(painter, region, sequence, m_player.ShownStep(), LampsLit(sequence),
                               sequence == m_editor.Selection());
    }
}

int TSetOverview::Selection() const {
    return m_editor.Selection();
}

// Only asks: the highlight follows once the editor's selection has changed and ShowSet is called.
// The callback is called unchecked, so it must be set.
void TSetOverview::Choose(int sequence) {
    m_choose(sequence);
}

// Any mouse button chooses the row under it; a press outside the rows goes to the base class.
void TSetOverview::mousePressEvent(QMouseEvent* event) {
    for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
        if (RowRect(sequence).contains(event->position().toPoint()))
            return m_choose(sequence);
    }
    QWidget::mousePressEvent(event);
}

void TSetOverview::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // The keypad modifier is let through so that digits on the number pad work too. Keys with
    // Ctrl, Alt or Shift go on to the base class.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        // The digits' key codes are consecutive, so Key_5 - Key_0 gives sequence 5.
        if (key >= Qt::Key_0 && key <= Qt::Key_7)
            return m_choose(key - Qt::Key_0);
        if (key == Qt::Key_Up && m_editor.Selection() > 0)
            return m_choose(m_editor.Selection() - 1);
        if (key == Qt::Key_Down && m_editor.Selection() < kSequenceCount - 1)
            return m_choose(m_editor.Selection() + 1);
        // Up on the first row and Down on the last are used up here, with no wrapping round and no
        // passing on to the parent.
        if (key == Qt::Key_Up || key == Qt::Key_Down)
            return;
        if (key == Qt::Key_Escape && IsComparing())
            return EndComparison();
    }
    QWidget::keyPressEvent(event);
}

void TSetOverview::contextMenuEvent(QContextMenuEvent* event) {
    if (m_contextActions.isEmpty())
        return QWidget::contextMenuEvent(event);
    // popup returns at once, so the menu lives on the heap and deletes itself on closing. The
    // actions stay their owner's; the menu merely lists them.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("OverviewMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(m_contextActions);
    menu->popup(event->globalPos());
}

// Tooltips depend on the place within a row, so they are looked up at each request instead of
// being set once for the widget.
bool TSetOverview::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QString text;
        for (int sequence = 0; sequence < kSequenceCount; ++sequence) {
            if (RowRect(sequence).contains(help->pos()))
                text = m_picture.ToolTip(sequence, help->pos());
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void TSetOverview::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Written before the signal, so that a listener calling RememberedRule already gets the new
    // rule.
    if (m_ruleSettles->isActive())
        RememberRule();
    emit hidden();
}

void TSetOverview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The keyboard starts in the list of sequences, where 0 to 7, Up and Down choose one; the
    // rule chooser is reached with Tab.
    setFocus(Qt::ActiveWindowFocusReason);
}

bool TSetOverview::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the wheel from the chooser, and ignore() leaves the event marked as
    // unused.
    if (watched == m_ruleChooser && event->type() == QEvent::Wheel && !m_ruleChooser->hasFocus()) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QPoint OverviewPosition(const QRect& mainFrame, QSize overviewSize, const QRect& available) {
    constexpr int kGap = 8;
    const int screenRight = available.right() + 1;
    const int screenBottom = available.bottom() + 1;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. On a screen from 0 to 1040, an overview 500 high beside a window at 700 goes to
    // 540; one taller than the screen starts at its top.
    const int top = std::clamp(mainFrame.top(), available.top(),
                               std::max(available.top(), screenBottom - overviewSize.height()));
    const int left = std::clamp(mainFrame.left(), available.left(),
                                std::max(available.left(), screenRight - overviewSize.width()));
    if (mainFrame.right() + kGap + overviewSize.width() <= available.right() + 1)
        return {mainFrame.right() + 1 + kGap, top};
    // With the main window at 900 and an overview 700 wide, 900 - 8 - 700 = 192 is still on a
    // screen starting at 0, so it opens there.
    if (mainFrame.left() - kGap - overviewSize.width() >= available.left())
        return {mainFrame.left() - kGap - overviewSize.width(), top};
    if (mainFrame.bottom() + 1 + kGap + overviewSize.height() <= screenBottom)
        return {left, mainFrame.bottom() + 1 + kGap};
    if (mainFrame.top() - kGap - overviewSize.height() >= available.top())
        return {left, mainFrame.top() - kGap - overviewSize.height()};
    // No room anywhere: at the screen's edge where it covers the least of the main window.
    const int rightEdge = std::max(available.left(), screenRight - overviewSize.width());
    // On a screen 1280 wide, with the main window from 200 to 1099 and an overview 700 wide, the
    // right edge position is 580 and covers 520, the left covers 500, so left wins. A tie goes to
    // the right.
    const int coveredAtRight = std::max(0, mainFrame.right() + 1 - rightEdge);
    const int coveredAtLeft =
        std::max(0, available.left() + overviewSize.width() - mainFrame.left());
    return {coveredAtLeft < coveredAtRight ? available.left() : rightEdge, top};
}

// Adds the main window's borders to the overview's size: a frame of 816 by 639 around 800 by 600
// adds 16 by 39. Without a screen the overview is not moved.
void PlaceBeside(TSetOverview& overview, const QWidget& mainWindow) {
    // Its frame is not known before it is shown; the main window's is a fair guess.
    const QSize frame =
        overview.size() + mainWindow.frameGeometry().size() - mainWindow.geometry().size();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        overview.move(
            OverviewPosition(mainWindow.frameGeometry(), frame, screen->availableGeometry()));
}

} // namespace gx5
