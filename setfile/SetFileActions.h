#pragma once

#include <QString>

#include <optional>

#include "model/SequenceSet.h"

namespace gx5 {

enum class TFileDialogKind { Open, Save };

// What a file dialog is shown with.
struct TFileDialogRequest {
    QString title;
    QString filter;        // one entry, "Text files (*.txt)"
    QString initialFolder; // the folder of the running program
    QString proposedName;  // may be empty, a bare name or a full path
};

// The dialogs that loading and saving show. The program shows Qt's file dialogs and message
// box; tests answer them directly.
class TSetFileDialogs {
public:
    virtual ~TSetFileDialogs() = default;

    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> ChooseFile(TFileDialogKind kind,
                                              const TFileDialogRequest& request) = 0;
    // The one modal message for every failure: "File I/O error."
    virtual void ShowIoError() = 0;
};

inline const QString kDefaultSetFileName = QStringLiteral("Set1.txt");

// "Load Set" and "Save Set", and the file name they remember between them.
class TSetFileActions {
public:
    TSetFileActions(TSetFileDialogs& dialogs, QString programFolder);

    // The name the save dialog proposes: "Set1.txt" at first, then the path last chosen in the
    // load dialog, whether that load succeeded or not.
    const QString& CurrentSetFile() const { return m_currentSetFile; }
    void SetCurrentSetFile(const QString& name) { m_currentSetFile = name; }

    // Asks for a file and replaces all sixteen slot texts with its lines. A failed load reports
    // one error and changes no slot. Returns whether the slots were replaced.
    bool LoadSet(TSequenceSet& set);

    // Asks for a file and writes the Set into it. A failed save reports one error and leaves
    // any earlier file as it was. Returns whether the file was written.
    bool SaveSet(const TSequenceSet& set);

private:
    TFileDialogRequest Request(const QString& title, const QString& proposedName) const;

    TSetFileDialogs& m_dialogs;
    QString m_programFolder;
    QString m_currentSetFile = kDefaultSetFileName;
    QString m_lastLoadChoice;
};

} // namespace gx5
