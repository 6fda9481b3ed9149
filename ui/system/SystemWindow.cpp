/*
 * Builds the window around one session object and keeps the widgets in step with it. An edit, a
 * command or a new rule goes into the session first; ShowAll then reads the whole state back into
 * the table, verdicts, view and caption, so the widgets hold no state of their own that has to be
 * merged. A turn of the direction redraws only what is seen, and a timer tick only the lamps.
 * Relative Set paths are resolved against m_folder when the session asks for a Set, so that folder
 * has to be right before a system is opened or started.
 */
#include "SystemWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "SystemView.h"
#include "document/SetFiles.h"
#include "exports/SetExports.h"
#include "exports/SystemExports.h"
#include "i18n/QtWords.h"
#include "painting/AnimationFrames.h"
#include "painting/UnitLamps.h"
#include "platform/QtTickTimer.h"
#include "setfile/SetFileIo.h"

namespace gx5 {

namespace {

// The table's column number is an index into this array, for the titles, for filling the cells and
// for reading an edit back. Reordering it moves all three together; column 5 is Offset, for
// example.
constexpr TSystemField kColumns[] = {TSystemField::Name,   TSystemField::Set,    TSystemField::Sequence,
                                     TSystemField::Flash1, TSystemField::Flash2, TSystemField::Offset,
                                     TSystemField::Sector};

// The context here has to be the same as in the QT_TRANSLATE_NOOP marks at the callers: the marks
// only let the texts be collected, and the lookup happens in this call.
QString Words(const char* text) {
    return QCoreApplication::translate("gx5::TSystemWindow", text);
}

QString ColumnTitle(TSystemField field) {
    switch (field) {
    case TSystemField::Name: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Unit"));
    case TSystemField::Set: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Set file"));
    case TSystemField::Sequence: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Sequence"));
    case TSystemField::Flash1: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Flash 1"));
    case TSystemField::Flash2: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Flash 2"));
    case TSystemField::Offset: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Offset"));
    case TSystemField::Sector: return Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Sector"));
    }
    // Reached only by a value outside the switch, which gets an empty title.
    return {};
}

// Put into the dialog's filter text through %1, so a translation cannot alter the pattern.
const QString kFilter = QStringLiteral("*.gx5system");

} // namespace

// The session's loader captures this and reads m_folder at the time of the call, not now, so a
// later change of folder takes effect without rebuilding the session. The widgets are made in an
// order that matters: signals that end in ShowAll must not fire before the table, lists and labels
// exist.
TSystemWindow::TSystemWindow(TSetFileDialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window), m_dialogs(dialogs),
      m_session([this](const std::string& path) -> std::variant<TSequenceSet, std::string> {
          TSequenceSet set;
          try {
              // An absolute path is used as it stands; a relative one starts at m_folder, so
              // "Default.txt" with the folder /a is read from /a/Default.txt.
              const QString file = QString::fromStdString(path);
              set.ReplaceSlotTexts(ReadSetFileFrom(QFileInfo(file).isAbsolute()
                                                       ? file
                                                       : QDir(m_folder).filePath(file)));
          } catch (const std::exception& failure) {
              // A failed read becomes the variant's text alternative, so the reason reaches the
              // session as a value and not as an exception.
              return FailureReason(failure).toStdString();
          }
          return set;
      }),
      m_layout(std::make_unique<TLampLayout>(UnitLampLayout())) {
    setObjectName(QStringLiteral("SystemWindow"));
    // An accepted close deletes the window, so it must live on the heap; an owner that keeps it on
    // the stack has to clear this attribute first, as the tests do.
    setAttribute(Qt::WA_DeleteOnClose);
    // Installed on the window itself: the widgets below are created without a parent and become
    // the window's children when their layouts are added here.
    auto* column = new QVBoxLayout(this);

    // The commands, each with its key.
    auto* commands = new QHBoxLayout;
    // Makes one action and the tool button that shows it. The button is returned so that the
    // caller can keep it where its enabled state has to follow the session.
    const auto button = [&](const char* name, const char* text, QKeySequence keys,
                            std::function<void()> run) {
        auto* action = new QAction(Words(text), this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::move(run));
        // A shortcut with window context works through a widget the action belongs to; adding it
        // to the window makes the key work wherever the focus is inside it.
        addAction(action);
        auto* tool = new QToolButton;
        tool->setDefaultAction(action);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        commands->addWidget(tool);
        return tool;
    };
    button("SystemAddUnitAction", QT_TRANSLATE_NOOP("gx5::TSystemWindow", "&Add Unit"), QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] {
        m_session.AddUnit();
        // The table must grow before the cell is chosen: with three units before, ShowAll makes
        // four rows and row 3, the new last one, becomes current.
        ShowAll();
        m_table->setCurrentCell(m_table->rowCount() - 1, 0);
    });
    m_remove = button("SystemRemoveUnitAction", QT_TRANSLATE_NOOP("gx5::TSystemWindow", "&Remove Unit"),
                      QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] {
                          // The row number is the unit's index in the session. With no current
                          // cell it is -1, and nothing is removed.
                          if (m_table->currentRow() >= 0)
                              m_session.RemoveUnit(m_table->currentRow());
                          ShowAll();
                      });
    m_undo = button("SystemUndoAction", QT_TRANSLATE_NOOP("gx5::TSystemWindow", "&Undo"), QKeySequence::Undo, [this] {
        m_session.Undo();
        ShowAll();
    });
    m_redo = button("SystemRedoAction", QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Re&do"), QKeySequence::Redo, [this] {
        m_session.Redo();
        ShowAll();
    });
    button("SaveSystemAction", QT_TRANSLATE_NOOP("gx5::TSystemWindow", "&Save"), QKeySequence::Save, [this] { Save(); });
    button("SaveSystemAsAction", QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Save &As…"),
           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAs(); });
    commands->addStretch();
    auto* ruleLabel = new QLabel(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "R&ule:")));
    m_rule = new QComboBox;
    m_rule->setObjectName(QStringLiteral("SystemRule"));
    ruleLabel->setBuddy(m_rule);
    m_rule->addItem(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "No rule")), QString());
    // The name is stored as the item's data as well as its text, and the handler below looks the
    // rule up by the data, so the translated "No rule" is never searched for as a name.
    for (const TPatternRule& rule : PatternRules())
        m_rule->addItem(QString::fromStdString(rule.name), QString::fromStdString(rule.name));
    // Chosen before the signal is connected: the handler calls ShowAll, which needs widgets that
    // are still null here. That is why the session is given the same rule directly on the next
    // line.
    m_rule->setCurrentIndex(m_rule->findData(QStringLiteral("anticollision")));
    m_session.SetRule(FindPatternRule("anticollision"));
    connect(m_rule, &QComboBox::currentIndexChanged, this, [this] {
        m_session.SetRule(FindPatternRule(m_rule->currentData().toString().toStdString()));
        ShowAll();
    });
    commands->addWidget(ruleLabel);
    commands->addWidget(m_rule);
    column->addLayout(commands);

    // From above, the direction, and what is seen from it.
    auto* seen = new QHBoxLayout;
    m_view = new TSystemView;
    m_view->setObjectName(QStringLiteral("SystemView"));
    m_view->setAccessibleName(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "View from above")));
    // The click goes through the spin box, whose valueChanged then tells the session and redraws,
    // so number and picture cannot differ. The cast drops the fraction and the remainder keeps a
    // full turn in range: 359.7 gives 359, and 360.0 gives 0.
    m_view->directionChosen = [this](double degrees) { m_direction->setValue(static_cast<int>(degrees) % 360); };
    seen->addWidget(m_view);
    auto* turning = new QVBoxLayout;
    auto* directionLabel = new QLabel(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "&Direction, degrees clockwise from straight ahead:")));
    m_direction = new QSpinBox;
    m_direction->setObjectName(QStringLiteral("SystemDirection"));
    // 360 is left out because it is the same direction as 0; with wrapping, a step up from 359
    // arrives at 0.
    m_direction->setRange(0, 359);
    m_direction->setWrapping(true);
    m_direction->setSingleStep(5);
    m_direction->setSuffix(QStringLiteral("°"));
    directionLabel->setBuddy(m_direction);
    m_direction->setAccessibleName(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Direction")));
    // A direction changes neither the units nor the verdicts, so the table is left alone and
    // ShowSeen is enough.
    connect(m_direction, &QSpinBox::valueChanged, this, [this](int degrees) {
        m_session.SetDirection(degrees);
        ShowSeen();
    });
    m_seenSays = new QLabel;
    m_seenSays->setObjectName(QStringLiteral("SeenSays"));
    m_seenSays->setWordWrap(true);
    m_lamps = new QLabel;
    m_lamps->setObjectName(QStringLiteral("SeenLamps"));
    m_lamps->setAccessibleName(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Lamps seen from the direction")));
    turning->addWidget(directionLabel);
    turning->addWidget(m_direction);
    turning->addWidget(m_seenSays);
    turning->addWidget(m_lamps);
    turning->addStretch();
    seen->addLayout(turning, 1);
    column->addLayout(seen);

    BuildTable();
    column->addWidget(m_table, 1);
    m_verdicts = new QListWidget;
    m_verdicts->setObjectName(QStringLiteral("SystemVerdicts"));
    m_verdicts->setAccessibleName(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Verdicts")));
    column->addWidget(m_verdicts);
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("SystemStatus"));
    m_status->setWordWrap(true);
    column->addWidget(m_status);
    resize(860, 720);

    m_ticks = std::make_unique<TQtTickTimer>(this);
    // Only the lamps are redrawn on a tick. Calling ShowAll here would rewrite the table's cells
    // at every step, even while the user is typing in one.
    connect(&m_ticks->Timer(), &QTimer::timeout, this, [this] {
        m_session.Tick();
        ShowStep();
    });
    m_ticks->Start();
}

// Defined here and not in the header, where the types held by the unique_ptr members are only
// declared and could not be deleted.
TSystemWindow::~TSystemWindow() = default;

// Needs m_remove to exist already, since the current-cell handler uses it. The table gets its
// parent when the constructor adds it to the layout.
void TSystemWindow::BuildTable() {
    m_table = new QTableWidget(0, static_cast<int>(std::size(kColumns)));
    m_table->setObjectName(QStringLiteral("SystemUnits"));
    m_table->setAccessibleName(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Units")));
    QStringList titles;
    for (TSystemField field : kColumns)
        titles << ColumnTitle(field);
    m_table->setHorizontalHeaderLabels(titles);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // This signal also comes from ShowTable's own setText calls; m_showing tells those from the
    // user's edits.
    connect(m_table, &QTableWidget::cellChanged, this, &TSystemWindow::FieldEdited);
    // Moving between cells does not pass through ShowAll, so the button has to be kept up to date
    // here too.
    connect(m_table, &QTableWidget::currentCellChanged, this, [this] { m_remove->setEnabled(m_table->currentRow() >= 0); });
}

bool TSystemWindow::OpenFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_dialogs.ShowIoError(path, file.errorString());
        return false;
    }
    // One byte more than the limit is asked for, so a file that is too long can be told from one
    // exactly at the limit without reading it all.
    const QByteArray text = file.read(static_cast<qint64>(kLongestSystemFile) + 1);
    // Set before the session opens the text, because the loader resolves the units' relative Set
    // paths against it.
    m_folder = QFileInfo(path).absolutePath();
    const std::vector<TSystemFault> faults =
        text.size() > static_cast<qsizetype>(kLongestSystemFile)
            ? std::vector<TSystemFault>{{1, "the file is longer than a system file can be"}}
            : m_session.Open(std::string_view(text.constData(), std::size_t(text.size())));
    if (!faults.empty()) {
        // All the faults go into one message, a line for each, such as "3: " followed by what is
        // wrong.
        QStringList lines;
        for (const TSystemFault& fault : faults)
            lines << QStringLiteral("%1: %2").arg(fault.line).arg(QString::fromStdString(fault.what));
        m_dialogs.ShowIoError(path, lines.join(QLatin1Char('\n')));
        return false;
    }
    // Kept absolute, so a later Save writes to the same file even if the working directory has
    // changed.
    m_path = QFileInfo(path).absoluteFilePath();
    ShowAll();
    return true;
}

// A Set with a file is split in two: /a/Default.txt makes /a the folder and "Default.txt" the
// unit's Set, so the system file can name it relatively. Without a file the unit carries the two
// flash texts itself.
void TSystemWindow::StartNew(const QString& setPath, int sequence, const std::string& flash1,
                             const std::string& flash2) {
    TSystemEntry unit;
    unit.name = "Unit 1";
    if (!setPath.isEmpty()) {
        m_folder = QFileInfo(setPath).absolutePath();
        unit.set = QFileInfo(setPath).fileName().toStdString();
        unit.sequence = sequence;
    } else {
        unit.flash1 = flash1;
        unit.flash2 = flash2;
    }
    m_session.StartNew({unit});
    ShowAll();
}

// True only when the file was written; closeEvent relies on this to decide whether the window may
// go.
bool TSystemWindow::Save() {
    return m_path.isEmpty() ? SaveAs() : WriteTo(m_path);
}

bool TSystemWindow::SaveAs() {
    TFileDialogRequest request;
    request.title = Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "Save System"));
    request.filter = Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "System files (%1)")).arg(kFilter);
    request.initialFolder = m_folder;
    request.proposedName = m_path.isEmpty() ? QStringLiteral("System.gx5system") : m_path;
    const std::optional<QString> chosen = m_dialogs.ChooseFile(TFileDialogKind::Save, request);
    if (!chosen)
        return false;
    QString path = *chosen;
    // A name typed without the ending gets it: "Mast" is written as Mast.gx5system.
    if (!path.endsWith(QStringLiteral(".gx5system")))
        path += QStringLiteral(".gx5system");
    // The units' Sets are named from the new folder: a path that no longer reaches its Set is
    // said by the unit, never silently changed.
    if (!WriteTo(path))
        return false;
    // Moved only after the write succeeded, so a cancelled or failed Save As leaves the Sets
    // resolved from the old folder.
    m_folder = QFileInfo(path).absolutePath();
    return true;
}

// The path and the session's saved mark change only after the write. If it throws, the system
// still counts as modified and closing still asks.
bool TSystemWindow::WriteTo(const QString& path) {
    const std::string text = m_session.Text();
    try {
        WriteFileTo(path, text);
    } catch (const std::exception& failure) {
        m_dialogs.ShowIoError(path, FailureReason(failure));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_session.Saved();
    ShowCaption();
    return true;
}

// The cell's text is only a proposal. ShowAll writes the session's own text back afterwards, so a
// refused value disappears: "16" as an offset puts the reason in the status line and the cell
// returns to 8.
void TSystemWindow::FieldEdited(int row, int column) {
    if (m_showing)
        return;
    const QString value = m_table->item(row, column)->text();
    const std::string fault =
        m_session.SetField(row, kColumns[column], value.trimmed().toStdString());
    m_status->setText(fault.empty() ? QString() : QString::fromStdString(fault));
    ShowAll();
}

// The table comes first because the Remove button depends on the current row after the row count
// has changed. The status line is deliberately untouched, or the message FieldEdited has just set
// would be lost.
void TSystemWindow::ShowAll() {
    ShowTable();
    ShowVerdicts();
    ShowSeen();
    ShowCaption();
    m_undo->setEnabled(m_session.CanUndo());
    m_redo->setEnabled(m_session.CanRedo());
    m_remove->setEnabled(m_table->currentRow() >= 0 && !m_session.Entries().empty());
}

void TSystemWindow::ShowTable() {
    // setText emits cellChanged, which calls FieldEdited; without this flag filling the table
    // would edit the session and call ShowAll again from inside itself.
    m_showing = true;
    const int units = static_cast<int>(m_session.Entries().size());
    m_table->setRowCount(units);
    for (int row = 0; row < units; ++row) {
        for (int column = 0; column < static_cast<int>(std::size(kColumns)); ++column) {
            auto* item = m_table->item(row, column);
            // Only cells of newly added rows have no item yet; the others are reused.
            if (!item) {
                item = new QTableWidgetItem;
                m_table->setItem(row, column, item);
            }
            item->setText(QString::fromStdString(m_session.Field(row, kColumns[column])));
            // A unit whose Set cannot be read says why where its Set is named.
            const std::string& problem = m_session.Problem(row);
            // Written on each pass, also when there is no problem, because a reused item would
            // otherwise keep the tooltip of a Set that has since become readable.
            item->setToolTip(kColumns[column] == TSystemField::Set && !problem.empty()
                                 ? QString::fromStdString(problem)
                                 : QString());
            item->setForeground(kColumns[column] == TSystemField::Set && !problem.empty() ? QColor(Qt::red)
                                                                                          : QColor());
        }
    }
    m_showing = false;
}

void TSystemWindow::ShowVerdicts() {
    m_verdicts->clear();
    for (const TSystemVerdict& verdict : m_session.Verdicts()) {
        const QString result = verdict.pass ? Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "pass"))
                                            : Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "fail"));
        QStringList parts{QString::fromStdString(verdict.sector)};
        // Left out when empty, so that the line does not show two separators with nothing between
        // them.
        if (!verdict.units.empty())
            parts << VisibleText(QString::fromStdString(verdict.units));
        parts << result << QString::fromStdString(verdict.reason);
        m_verdicts->addItem((verdict.pass ? QStringLiteral("\u2714 ") : QStringLiteral("\u2716 ")) +
                            parts.join(QStringLiteral("  ·  ")));
    }
    m_view->Show(m_session.Pieces(), m_session.Verdicts(), m_session.Direction());
    // What the picture shows, said in words: each piece, who lights it, and its verdict.
    QStringList pieces;
    for (const TSystemPiece& piece : m_session.Pieces()) {
        QStringList names;
        for (int unit : piece.units)
            names << VisibleText(QString::fromStdString(m_session.Entries()[static_cast<std::size_t>(unit)].name));
        QString line = QString::fromStdString(piece.sector.Written()) + QStringLiteral(": ") +
                       (names.isEmpty() ? Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "dark")) : names.join(QStringLiteral(", ")));
        // Verdicts are matched to pieces by the sector's written text. The one for "all" matches
        // no single piece and appears only in the list; a piece without a verdict is described
        // without one. A match reads "110..180: Right wingtip, Tail, pass".
        for (const TSystemVerdict& verdict : m_session.Verdicts()) {
            if (verdict.sector == piece.sector.Written())
                line += QStringLiteral(", ") + (verdict.pass ? Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "pass"))
                                                             : Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "fail")));
        }
        pieces << line;
    }
    m_view->setAccessibleDescription(pieces.join(QStringLiteral("; ")));
}

void TSystemWindow::ShowSeen() {
    m_seenSays->setText(QString::fromStdString(m_session.SeenText(QtWords())));
    m_lamps->setAccessibleDescription(m_seenSays->text());
    // Repeated here although ShowVerdicts does it too, because a turn of the direction calls only
    // this method and the view's line has to follow.
    m_view->Show(m_session.Pieces(), m_session.Verdicts(), m_session.Direction());
    ShowStep();
}

void TSystemWindow::ShowStep() {
    m_lamps->setPixmap(QPixmap::fromImage(
        SeenFrame(*m_layout, m_session.Units(), m_session.SeenPiece(), m_session.Step())));
}

void TSystemWindow::ShowCaption() {
    const QString name = m_path.isEmpty() ? Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "not saved"))
                                          : QFileInfo(m_path).fileName();
    // Qt shows the "[*]" as an asterisk while the window is marked modified and hides it
    // otherwise, so a translation has to keep it.
    setWindowTitle(Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "%1[*] — System — GX-5 Simulator"))
                       .arg(VisibleText(name)));
    setWindowModified(m_session.IsModified());
}

// The askBeforeClosing hook, when set, answers in place of the message box, so no modal dialog
// opens.
TSystemWindow::TClosingAnswer TSystemWindow::AskBeforeClosing() {
    if (askBeforeClosing)
        return askBeforeClosing();
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        Words(QT_TRANSLATE_NOOP("gx5::TSystemWindow", "The system has changes that are not saved. Save them?")),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Whatever is neither Save nor Discard counts as Cancel, the answer that loses nothing.
    return answer == QMessageBox::Save      ? TClosingAnswer::Save
           : answer == QMessageBox::Discard ? TClosingAnswer::Discard
                                            : TClosingAnswer::Cancel;
}

void TSystemWindow::closeEvent(QCloseEvent* event) {
    if (m_session.IsModified()) {
        const TClosingAnswer answer = AskBeforeClosing();
        // Save() runs only for the answer Save. If its dialog is cancelled or the write fails, the
        // window stays open with the work still in it.
        if (answer == TClosingAnswer::Cancel || (answer == TClosingAnswer::Save && !Save())) {
            event->ignore();
            return;
        }
    }
    // Stopped only once the close is certain; after an ignored close the lamps go on playing.
    m_ticks->Stop();
    event->accept();
}

} // namespace gx5
