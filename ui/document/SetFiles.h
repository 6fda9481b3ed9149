#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <functional>
#include <utility>
#include <vector>
#include <optional>

#include "model/SequenceSet.h"
#include "exports/SharedPage.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

enum class TFileDialogKind { Open, Save, Folder };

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
    // The one modal message for every failure: "File I/O error.", with the file's path and
    // the reason in a few words, so the user knows what to fix.
    virtual void ShowIoError(const QString& path, const QString& reason) = 0;
    // Whether an export may replace the file at path, which exists: the user's answer.
    virtual bool ConfirmReplace(const QString& path) = 0;
    // Says, without waiting for an answer, that a loaded file was no set file and how it was
    // read (ReadUpToNulSentence).
    virtual void ShowNotSetFile(const QString& path, const QString& sentence) = 0;
};


// "Load Set" and "Save Set", and the file name they remember between them.
class TSetFiles {
public:
    TSetFiles(TSetFileDialogs& dialogs, QString programFolder);

    // The dialogs every file command of the window shows.
    TSetFileDialogs& Dialogs() { return m_dialogs; }

    // The name the save dialog proposes: "Set1.txt" at first, then the path last chosen in the
    // load dialog, whether that load succeeded or not.
    const QString& ProposedFileName() const { return m_proposedFileName; }

    // Asks for a file and reads its sixteen lines: the texts that replace the Set's, or nothing
    // when the user cancels or the load fails (then after reporting one error).
    std::optional<TSlotTexts> LoadSet();

    // The same for a file chosen elsewhere (on the command line): it becomes the file the
    // next save proposes and the load dialog shows.
    std::optional<TSlotTexts> LoadSetFrom(const QString& path);
    // The same for a path in the file system's own bytes, read exactly as given; the name is
    // shown and remembered as it decodes.
    std::optional<TSlotTexts> LoadSetFromNativePath(const QByteArray& nativePath);

    // Asks for another set file to hold the Set against and reads it, changing nothing that
    // Load Set remembers: the chosen path and its texts, or nothing when the user cancels or
    // the read fails (then after reporting one error).
    struct TOtherSet {
        QString path;
        TSlotTexts texts;
    };
    std::optional<TOtherSet> ChooseSetToCompareWith();

    // Asks for a file and writes the texts into it. A failed save reports one error and leaves
    // any earlier file as it was. Returns whether the file was written.
    bool SaveSet(const TSlotTexts& texts);

    // The file the Set was last loaded from or saved to, with success; empty before.
    const QString& SetFilePath() const { return m_setFilePath; }

    // File > Save: writes the texts into SetFilePath() without a dialog, or asks as SaveSet
    // does when there is none yet. Failures as SaveSet's.
    bool SaveSetToItsFile(const TSlotTexts& texts);

    // Asks for a file to export into (filter: one entry, "Animations (*.gif *.webp)"), makes
    // the export's bytes for the chosen path and writes them as a save writes a set file. A
    // name without one of the suffixes (".gif", ".webp") gets the first. A failure to make or
    // write it, as any exception from make, reports one error. Returns whether the file was
    // written.
    // Asks for a folder and writes the site into it whole or not at all; asks before it replaces
    // an earlier export's page, and names each file there that no export wrote before it
    // replaces that; never replaces the Set's own file; a failure is reported.
    void ExportSiteTo(const QString& title, const std::vector<TSiteFile>& site);
    bool ExportTo(const QString& title, const QString& filter, const QStringList& suffixes,
                  const QString& proposedName,
                  const std::function<QByteArray(const QString& path)>& make);

private:
    void ReportFailure(const QString& path, const std::exception& failure);
    bool WriteTo(const QString& path, const TSlotTexts& texts);
    TFileDialogRequest Request(const QString& title, const QString& proposedName) const;

    TSetFileDialogs& m_dialogs;
    QString m_programFolder;
    QString m_proposedFileName = QString::fromUtf8(kDefaultSetFileName);
    QString m_lastLoadChoice;
    QString m_setFilePath;
};

} // namespace gx5
