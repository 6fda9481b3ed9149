// The window's file commands: loading, saving, recent files, exports and printing, the caption
// that names the Set's file, and the question before closing loses work.
#include "Unit1.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>

#include "ErrorReport.h"
#include "ExportActions.h"

namespace gx5 {

void TForm1::LoadBtnClick() {
    ReplaceSetWith(m_files.LoadSet());
}

void TForm1::OpenSetFile(const QByteArray& nativePath) {
    ReplaceSetWith(m_files.LoadSetFromNativePath(AbsoluteNativePath(nativePath)));
}

void TForm1::OpenRecentFile(const QString& path) {
    if (!ReplaceSetWith(m_files.LoadSetFrom(path)))
        m_recentFiles.Remove(path); // reported once by the load; not offered again
}

void TForm1::SaveBtnClick() {
    if (m_files.SaveSet(m_editor.Set().SlotTexts()))
        SetSaved();
    ShowCaption();
}

bool TForm1::SaveClick() {
    const bool saved = m_files.SaveSetToItsFile(m_editor.Set().SlotTexts());
    if (saved)
        SetSaved();
    ShowCaption();
    return saved;
}

void TForm1::SaveAsClick() {
    SaveBtnClick();
}

void TForm1::ClearRecentClick() {
    m_recentFiles.Clear();
}

void TForm1::SetSaved() {
    m_savedSet = m_editor.Set();
    m_recentFiles.Add(m_files.SetFilePath());
}

bool TForm1::IsModified() const {
    return !(m_editor.Set() == m_savedSet);
}

void TForm1::ShowCaption() {
    // "GX-5 Simulator" until the Set has a file, then "NAME — GX-5 Simulator"; a modified
    // Set adds the desktop's "*" after the name.
    const QString file = QFileInfo(m_files.SetFilePath()).fileName();
    const bool modified = IsModified();
    if (file.isEmpty())
        setWindowTitle(modified ? kProgramTitle + QStringLiteral("[*]") : kProgramTitle);
    else
        setWindowTitle(file + QStringLiteral("[*] \u2014 ") + kProgramTitle);
    setWindowModified(modified);
}

void TForm1::FillRecentMenu(QMenu* menu) {
    menu->clear();
    const QStringList files = m_recentFiles.Files();
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString path = files[index];
        QAction* action = menu->addAction(QStringLiteral("&%1  %2").arg(index + 1).arg(path));
        action->setObjectName(QStringLiteral("Recent%1Action").arg(index + 1));
        connect(action, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    if (!files.isEmpty())
        menu->addSeparator();
    QAction* clear = menu->addAction(tr("&Clear Menu"));
    clear->setObjectName(QStringLiteral("ClearRecentAction"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, &TForm1::ClearRecentClick);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!IsModified() && !m_editor.HasUnappliedSteps())
        return event->accept(); // nothing to lose: ends at once, as it always did
    QMessageBox box(QMessageBox::Warning, kProgramTitle,
                    IsModified()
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

void TForm1::ExportAnimationClick() {
    // The selected sequence as the rows stand now, at the speed playing now.
    ExportAnimation(m_files, StepsToPattern(m_editor.Row(TChannel::Flash1)),
                    StepsToPattern(m_editor.Row(TChannel::Flash2)),
                    static_cast<int>(m_player.Speed()));
}

void TForm1::ExportSheetClick() {
    ExportSheet(m_files, SheetOf(m_editor.Set(), m_files.CurrentSetFile()));
}

void TForm1::PrintClick() {
    try {
        PrintSheet(this, SheetOf(m_editor.Set(), m_files.CurrentSetFile()));
    } catch (const TExportError& failure) {
        ShowErrorReport(QString::fromStdString(failure.what()));
    }
}

} // namespace gx5
