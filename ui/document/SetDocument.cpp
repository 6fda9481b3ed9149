#include "SetDocument.h"

#include <QFileInfo>

#include <utility>

#include "i18n/ProgramIdentity.h"

namespace gx5 {

TSetDocument::TSetDocument(const TStepEditor& editor, TSetFileDialogs& dialogs, QString setFolder)
    : m_editor(editor), m_files(dialogs, std::move(setFolder)), m_savedSet(editor.Set()) {}

void TSetDocument::TakeCurrentSetAsSaved() {
    m_savedSet = m_editor.Set();
}

QString TSetDocument::Folder() const {
    return FilePath().isEmpty() ? QString() : QFileInfo(FilePath()).path();
}

QString TSetDocument::SheetFileName() const {
    return QFileInfo(FilePath()).fileName();
}

bool TSetDocument::IsModified() const {
    return !(m_editor.Set() == m_savedSet);
}

bool TSetDocument::MustAskBeforeClosing() const {
    return IsModified() || m_editor.HasUnappliedSteps();
}

QString TSetDocument::Caption() const {
    const QString file = QFileInfo(FilePath()).fileName();
    if (file.isEmpty())
        return IsModified() ? kProgramTitle + QStringLiteral("[*]") : kProgramTitle;
    return file + QStringLiteral("[*] \u2014 ") + kProgramTitle;
}

std::optional<TSlotTexts> TSetDocument::ChooseAndLoad() {
    return m_files.LoadSet();
}

std::optional<TSlotTexts> TSetDocument::LoadNativePath(const QByteArray& nativePath) {
    return m_files.LoadSetFromNativePath(nativePath);
}

std::optional<TSlotTexts> TSetDocument::LoadRecent(const QString& path) {
    std::optional<TSlotTexts> texts = m_files.LoadSetFrom(path);
    if (!texts)
        m_recent.Remove(path); // reported once by the load; not offered again
    return texts;
}

void TSetDocument::Loaded() {
    Saved();
}

bool TSetDocument::Save() {
    const bool saved = m_files.SaveSetToItsFile(m_editor.Set().SlotTexts());
    if (saved)
        Saved();
    return saved;
}

bool TSetDocument::SaveAs() {
    const bool saved = m_files.SaveSet(m_editor.Set().SlotTexts());
    if (saved)
        Saved();
    return saved;
}

void TSetDocument::Saved() {
    m_savedSet = m_editor.Set();
    m_recent.Add(FilePath());
}

} // namespace gx5
