#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "RecentFiles.h"
#include "model/StepEditor.h"
#include "setfile/SetFileActions.h"

namespace gx5 {

// The Set as a document: the file it belongs to, the Set as last loaded or saved, whether it
// has changed since, Save, Save As, Open Recent, the caption that names it and whether closing
// must ask first. It reads the Set from the editor; replacing the Set with a loaded one is the
// window's, since that is an undo step.
class TSetDocument {
public:
    // setFolder: where the file dialogs open.
    TSetDocument(const TStepEditor& editor, TSetFileDialogs& dialogs, QString setFolder);

    // The Set as it stands now is the one "saved": the start-up Set, so that closing asks only
    // once something changed.
    void TakeCurrentSetAsSaved();

    // The Set's own file: empty until a load or a save worked.
    const QString& FilePath() const { return m_files.SetFilePath(); }
    // The name the save dialog proposes and the load dialog shows: "Set1.txt" until a load
    // was tried, then that file's path.
    const QString& ProposedFileName() const { return m_files.ProposedFileName(); }
    // The folder of the Set's own file, where exports are proposed; empty without one.
    QString Folder() const;
    // The Set's own file as the sheet names it: its name alone, empty for a Set never saved.
    QString SheetFileName() const;

    // Whether the Set differs from what was last loaded or saved (or from the start-up Set).
    bool IsModified() const;
    // A modified Set, or steps that are not applied: closing would lose them.
    bool MustAskBeforeClosing() const;
    // "GX-5 Simulator" until the Set has a file, then "NAME[*] — GX-5 Simulator"; the "[*]"
    // is where the desktop shows a modified Set's "*".
    QString Caption() const;

    // The texts of a file, chosen in the load dialog or given, or nothing when cancelled or
    // failed (reported once). The window puts them into the Set and then calls Loaded().
    std::optional<TSlotTexts> ChooseAndLoad();
    std::optional<TSlotTexts> LoadNativePath(const QByteArray& nativePath);
    // A recent file that no longer loads is reported once and dropped from the list.
    std::optional<TSlotTexts> LoadRecent(const QString& path);
    // The Set now holds what was just loaded: it is the saved state, and the file is recent.
    void Loaded();

    // File > Save: into the Set's own file, asking only when it has none. Returns whether the
    // Set was saved.
    bool Save();
    // File > Save As… and "Save Set": always asks where.
    bool SaveAs();

    // File > Open Recent: the last Sets loaded or saved, newest first.
    QStringList RecentFiles() { return m_recent.Files(); }
    void ClearRecentFiles() { m_recent.Clear(); }

    // Asks for a file and writes an export into it (see TSetFileActions::ExportTo).
    TSetFileActions& Files() { return m_files; }
    const TSetFileActions& Files() const { return m_files; }

private:
    void Saved();

    const TStepEditor& m_editor;
    TSetFileActions m_files;
    TRecentFiles m_recent;
    TSequenceSet m_savedSet;
};

} // namespace gx5
