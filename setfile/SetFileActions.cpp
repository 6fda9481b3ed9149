#include "SetFileActions.h"

#include <utility>

#include "SetFileIo.h"

namespace gx5 {

TSetFileActions::TSetFileActions(TSetFileDialogs& dialogs, QString programFolder)
    : m_dialogs(dialogs), m_programFolder(std::move(programFolder)) {}

TFileDialogRequest TSetFileActions::Request(const QString& title,
                                            const QString& proposedName) const {
    return {title, QStringLiteral("Text files (*.txt)"), m_programFolder, proposedName};
}

bool TSetFileActions::LoadSet(TSequenceSet& set) {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Open, Request(QStringLiteral("Load Set from File"), m_lastLoadChoice));
    if (!path)
        return false;
    m_lastLoadChoice = *path;
    // Remembered before the file is opened, so a name that failed to load is still the one
    // the next save proposes.
    m_currentSetFile = *path;
    try {
        set.ReplaceSlotTexts(ReadSetFileFrom(*path));
        return true;
    } catch (const TSetFileError&) {
        m_dialogs.ShowIoError();
        return false;
    }
}

bool TSetFileActions::SaveSet(const TSequenceSet& set) {
    const auto path = m_dialogs.ChooseFile(
        TFileDialogKind::Save, Request(QStringLiteral("Save Set into File"), m_currentSetFile));
    if (!path)
        return false;
    try {
        WriteSetFileTo(*path, set.SlotTexts());
        return true;
    } catch (const TSetFileError&) {
        m_dialogs.ShowIoError();
        return false;
    }
}

} // namespace gx5
