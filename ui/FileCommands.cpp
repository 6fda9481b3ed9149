// The window's file commands: loading, saving, recent files, exports and printing, and the
// caption that names the Set's file. The document decides; these show what it decided.
#include "Unit1.h"

#include <QFileInfo>

#include "actions/Actions.h"
#include "application/ErrorReport.h"
#include "document/ExportFiles.h"
#include "overview/SetOverview.h"
#include "system/SystemWindow.h"

namespace gx5 {

void TForm1::LoadBtnClick() {
    m_document.ChooseAndLoad();
}

void TForm1::OpenSetFile(const QByteArray& nativePath) {
    m_document.LoadNativePath(AbsoluteNativePath(nativePath));
}

void TForm1::OpenSetFileAtStartUp(const QByteArray& nativePath) {
    m_document.StartWithNativePath(AbsoluteNativePath(nativePath));
}

void TForm1::OpenRecentFile(const QString& path) {
    m_document.LoadRecent(path);
}

void TForm1::SaveBtnClick() {
    m_document.SaveAs();
}

bool TForm1::SaveClick() {
    return m_document.Save();
}

void TForm1::SaveAsClick() {
    SaveBtnClick();
}

void TForm1::CompareWithClick() {
    const auto other = m_document.Files().ChooseSetToCompareWith();
    if (!other)
        return;
    TSequenceSet set;
    set.ReplaceSlotTexts(other->texts);
    OverviewClick(true);
    m_overview->CompareWith(set, VisibleText(QFileInfo(other->path).fileName()));
    ShowActionStates();
}

void TForm1::OpenSystemClick() {
    TFileDialogRequest request;
    request.title = tr("Open System");
    request.filter = tr("System files (%1)").arg(QStringLiteral("*.gx5system"));
    request.initialFolder = m_document.Folder();
    const std::optional<QString> path = m_document.Dialogs().ChooseFile(TFileDialogKind::Open, request);
    if (!path)
        return;
    auto* window = new TSystemWindow(m_document.Dialogs(), this);
    if (!window->OpenFile(*path)) {
        delete window;
        return;
    }
    m_system = window;
    window->show();
}

void TForm1::NewSystemClick() {
    // The sequence chosen, from the Set's file when the file holds what is shown, else as the
    // rows' texts.
    auto* window = new TSystemWindow(m_document.Dialogs(), this);
    const int sequence = Editor().Selection();
    const bool fromFile = !m_document.FilePath().isEmpty() && !m_document.MustAskBeforeClosing();
    window->StartNew(fromFile ? m_document.FilePath() : QString(), sequence,
                     PatternToText(StepsToPattern(Editor().Row(TChannel::Flash1))),
                     PatternToText(StepsToPattern(Editor().Row(TChannel::Flash2))));
    m_system = window;
    window->show();
}

void TForm1::ShowCaption() {
    setWindowTitle(m_document.Caption());
    setWindowModified(m_document.IsModified());
    m_actions->FillMenusForAssistiveTools(); // a load or a save changes the recent files
}

TSheet TForm1::Sheet() const {
    TSheet sheet = SheetOf(m_session.Set(), m_document.SheetFileName());
    // The rule chosen in the Set Overview, also when it is not open.
    sheet.rule = m_overview ? m_overview->Rule()
                            : FindPatternRule(TSetOverview::RememberedRule().toStdString());
    return sheet;
}

void TForm1::ExportAnimationClick() {
    // The selected sequence as the rows stand now, at the speed playing now.
    const int speed = static_cast<int>(Player().Speed());
    ExportAnimation(m_document.Files(), m_document.Folder(), QStringLiteral("Sequence"),
                    SequenceAnimationCycle(Editor().Selection(), m_document.SheetFileName(),
                                           StepsToPattern(Editor().Row(TChannel::Flash1)),
                                           StepsToPattern(Editor().Row(TChannel::Flash2)), speed),
                    speed);
}

void TForm1::ExportOverviewClick() {
    // All eight as the overview shows them, also when it is closed, at the speed playing now.
    MakeOverview();
    m_overview->ShowSet();
    const int speed = static_cast<int>(Player().Speed());
    ExportAnimation(
        m_document.Files(), m_document.Folder(), QStringLiteral("Overview"),
        m_overview->AnimationCycle(AnimationCaptionOf(-1, m_document.SheetFileName(), speed)),
        speed);
}

void TForm1::ExportSheetClick() {
    ExportSheet(m_document.Files(), m_document.Folder(), Sheet());
}

void TForm1::ExportPageClick() {
    // The Set as it stands; steps not applied are not in it, as they are not in a save.
    ExportPage(m_document.Files(), m_document.Folder(), m_session.Set(), m_document.SheetFileName());
}

void TForm1::ExportSiteClick() {
    ExportSite(m_document.Files(), m_session.Set(), m_document.SheetFileName());
}

void TForm1::PrintClick() {
    try {
        PrintSheet(this, Sheet());
    } catch (const TExportError& failure) {
        ShowErrorReport(QString::fromStdString(failure.what()));
    }
}

} // namespace gx5
