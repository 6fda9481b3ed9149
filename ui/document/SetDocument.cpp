/*
 * Joins the file flow, the session and the recent list. A load or save first runs through m_files,
 * which does the I/O and sets the file path. Only on success does that path go to m_recent, and
 * then the texts or the path to m_session. A failure or a cancelled dialog comes back as an empty
 * optional or false and leaves the session untouched.
 */
#include "SetDocument.h"

#include <QFileInfo>

#include <utility>

#include "i18n/ProgramIdentity.h"

namespace gx5 {

TSetDocument::TSetDocument(TSetSession& session, TSetFileDialogs& dialogs, QString setFolder)
    : m_session(session), m_files(dialogs, std::move(setFolder)) {}

QString TSetDocument::Folder() const {
    return FilePath().isEmpty() ? QString() : QFileInfo(FilePath()).path();
}

QString TSetDocument::SheetFileName() const {
    return QFileInfo(FilePath()).fileName();
}

QString TSetDocument::Caption() const {
    return QString::fromStdString(m_session.Caption(TSetSession::TModifiedMark::Placeholder));
}

void TSetDocument::ChooseAndLoad() {
    Loaded(m_files.LoadSet());
}

void TSetDocument::LoadNativePath(const QByteArray& nativePath) {
    Loaded(m_files.LoadSetFromNativePath(nativePath));
}

void TSetDocument::LoadRecent(const QString& path) {
    std::optional<TSlotTexts> texts = m_files.LoadSetFrom(path);
    // Removal matches the exact string, so path must be the entry as RecentFiles() returned it.
    if (!texts)
        m_recent.Remove(path); // reported once by the load; not offered again
    // An empty result is ignored there, so the failed case needs no return of its own.
    Loaded(std::move(texts));
}

void TSetDocument::StartWithNativePath(const QByteArray& nativePath) {
    std::optional<TSlotTexts> texts = m_files.LoadSetFromNativePath(nativePath);
    if (!texts)
        return;
    m_recent.Add(FilePath()); // first: the session's news shows the recent files too
    m_session.Start(std::move(*texts), FilePath().toStdString());
}

void TSetDocument::Loaded(std::optional<TSlotTexts> texts) {
    if (!texts)
        return;
    m_recent.Add(FilePath()); // first: the session's news shows the recent files too
    m_session.Load(std::move(*texts), FilePath().toStdString());
}

bool TSetDocument::Save() {
    // Without a file of its own the Set goes through the save dialog, so false can also mean that
    // the user cancelled.
    const bool saved = m_files.SaveSetToItsFile(m_session.Set().SlotTexts());
    if (saved)
        Saved();
    return saved;
}

bool TSetDocument::SaveAs() {
    const bool saved = m_files.SaveSet(m_session.Set().SlotTexts());
    if (saved)
        Saved();
    return saved;
}

void TSetDocument::Saved() {
    m_recent.Add(FilePath()); // first: the session's news shows the recent files too
    m_session.Saved(FilePath().toStdString());
}

} // namespace gx5
