#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "RecentFiles.h"
#include "session/SetSession.h"
#include "SetFiles.h"

namespace gx5 {

// The Set as a document on the desktop: the file dialogs' flow of Load, Save, Save As and Open
// Recent, the file's path, the recent files and the caption that names it. What was last
// loaded or saved, and whether the Set differs from it, is the session's.
class TSetDocument {
public:
    // setFolder: where the file dialogs open.
    TSetDocument(TSetSession& session, TSetFileDialogs& dialogs, QString setFolder);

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
    bool IsModified() const { return m_session.IsModified(); }
    // A modified Set, or steps that are not applied: closing would lose them.
    bool MustAskBeforeClosing() const { return m_session.HasWorkToLose(); }
    // The session's caption, with "[*]" where the desktop shows a modified Set's "*".
    QString Caption() const;

    // Loads a file, chosen in the load dialog or given, into the session as one undo step; a
    // file that fails is reported once and changes nothing.
    void ChooseAndLoad();
    void LoadNativePath(const QByteArray& nativePath);
    // A recent file that no longer loads is reported once and dropped from the list.
    void LoadRecent(const QString& path);
    // The same for the file given at start-up: the session starts on it.
    void StartWithNativePath(const QByteArray& nativePath);

    // File > Save: into the Set's own file, asking only when it has none. Returns whether the
    // Set was saved.
    bool Save();
    // File > Save As… and "Save Set": always asks where.
    bool SaveAs();

    // File > Open Recent: the last Sets loaded or saved, newest first.
    QStringList RecentFiles() { return m_recent.Files(); }
    void ClearRecentFiles() { m_recent.Clear(); }

    // Asks for a file and writes an export into it (see TSetFiles::ExportTo).
    TSetFiles& Files() { return m_files; }
    TSetFileDialogs& Dialogs() { return m_files.Dialogs(); }
    const TSetFiles& Files() const { return m_files; }

private:
    void Loaded(std::optional<TSlotTexts> texts);
    void Saved();

    TSetSession& m_session;
    TSetFiles m_files;
    TRecentFiles m_recent;
};

} // namespace gx5
