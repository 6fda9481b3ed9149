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
    const QString file = QFileInfo(FilePath()).fileName();
    if (file.isEmpty())
        return IsModified() ? kProgramTitle + QStringLiteral("[*]") : kProgramTitle;
    return file + QStringLiteral("[*] \u2014 ") + kProgramTitle;
}

void TSetDocument::ChooseAndLoad(const std::string& stepName) {
    Loaded(m_files.LoadSet(), stepName);
}

void TSetDocument::LoadNativePath(const QByteArray& nativePath, const std::string& stepName) {
    Loaded(m_files.LoadSetFromNativePath(nativePath), stepName);
}

void TSetDocument::LoadRecent(const QString& path, const std::string& stepName) {
    std::optional<TSlotTexts> texts = m_files.LoadSetFrom(path);
    if (!texts)
        m_recent.Remove(path); // reported once by the load; not offered again
    Loaded(std::move(texts), stepName);
}

void TSetDocument::StartWithNativePath(const QByteArray& nativePath) {
    std::optional<TSlotTexts> texts = m_files.LoadSetFromNativePath(nativePath);
    if (!texts)
        return;
    m_recent.Add(FilePath()); // first: the session's news shows the recent files too
    m_session.Start(std::move(*texts), FilePath().toStdString());
}

void TSetDocument::Loaded(std::optional<TSlotTexts> texts, const std::string& stepName) {
    if (!texts)
        return;
    m_recent.Add(FilePath()); // first: the session's news shows the recent files too
    m_session.Load(std::move(*texts), FilePath().toStdString(), stepName);
}

bool TSetDocument::Save() {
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
