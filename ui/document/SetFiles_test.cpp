/*
 * Runs the load, save and export commands of TSetFiles on real files in a temporary folder, with
 * the user's answers scripted. The tests queue the paths a user would choose, run the commands,
 * and compare what is then on disk, in the Set and in the dialogs' records. Answers are used up in
 * the order the commands ask, so a queue has to match the order of the calls. Tests that loop over
 * failing cases build new dialogs and a new TSetFiles for each pass, so that error counts and the
 * remembered name start afresh.
 */
#include "SetFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <deque>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "setfile/FileFaults.h"
#include "setfile/SetFileFormat.h"
#include "setfile/SetFileIo.h"

namespace gx5 {
namespace {

// Answers the file dialogs from a queue and counts the error messages.
class TScriptedDialogs final : public TSetFileDialogs {
public:
    // Records the request before it looks for an answer, so a cancelled dialog is recorded too,
    // and kinds[i] and requests[i] describe the same dialog. An empty queue counts as a cancel: a
    // test that queues nothing gets nullopt each time.
    std::optional<QString> ChooseFile(TFileDialogKind kind,
                                      const TFileDialogRequest& request) override {
        kinds.push_back(kind);
        requests.push_back(request);
        if (answers.empty())
            return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void ShowIoError(const QString& path, const QString& reason) override {
        ++errors;
        errorPaths.push_back(path);
        reasons.push_back(reason);
    }
    bool ConfirmReplace(const QString& path) override {
        replaceQuestions.push_back(path);
        return replace;
    }
    void ShowNotSetFile(const QString& path, const QString& sentence) override {
        notSetFiles.push_back(path + QStringLiteral(": ") + sentence);
    }
    QStringList notSetFiles;

    // An entry of nullopt cancels that one dialog, just as running out of entries does.
    std::deque<std::optional<QString>> answers;
    bool replace = true;
    std::vector<QString> replaceQuestions;
    std::vector<TFileDialogKind> kinds;
    std::vector<TFileDialogRequest> requests;
    int errors = 0;
    QStringList errorPaths;
    QStringList reasons;
};

// Loads into the Set as the window does: the texts replace the Set's only when the load worked.
bool LoadInto(TSetFiles& actions, TSequenceSet& set) {
    auto texts = actions.LoadSet();
    if (texts)
        set.ReplaceSlotTexts(std::move(*texts));
    // Moving the texts out leaves the optional engaged, so this still tells whether the load
    // worked.
    return texts.has_value();
}

class SetFilesTest : public testing::Test {
protected:
    QString PathOf(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Opened without text mode, so CR, LF and bytes that are not UTF-8 reach the disk exactly as
    // given. A failed open is only an EXPECT, because ASSERT cannot be used in a function that
    // returns a value.
    QString WriteFile(const char* name, const std::string& bytes) const {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    // A file that cannot be opened gives a marker text instead of an empty string, so it cannot
    // pass for an empty file in a comparison.
    static std::string ReadFile(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        return file.readAll().toStdString();
    }

    QTemporaryDir folder;
    TScriptedDialogs dialogs;
    // Declared after dialogs because it is built with a reference to them. The folder need not
    // exist: the tests only look for it again as initialFolder.
    TSetFiles actions{dialogs, QStringLiteral("/opt/gx5/bin")};
    TSequenceSet set;
};

TEST_F(SetFilesTest, LoadReplacesAllSlotsAndRemembersThePath) {
    // Mixes CR LF, a bare LF and a last line without an end. These make three texts; the other
    // thirteen slots are expected to become empty, not to keep what the Set held.
    const QString path = WriteFile("mine.txt", "$8000\r\nOOOO\nx");
    dialogs.answers = {path, std::nullopt};

    EXPECT_TRUE(LoadInto(actions, set));

    TSlotTexts expected;
    expected[0] = "$8000";
    expected[1] = "OOOO";
    expected[2] = "x";
    EXPECT_EQ(set.SlotTexts(), expected);
    EXPECT_EQ(actions.ProposedFileName(), path);
    EXPECT_EQ(dialogs.errors, 0);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.kinds[0], TFileDialogKind::Open);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Load Set from File"));
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("Text files (*.txt)"));
    EXPECT_EQ(dialogs.requests[0].initialFolder, QStringLiteral("/opt/gx5/bin"));
    EXPECT_EQ(dialogs.requests[0].proposedName, QString());

    // The next load proposes the file chosen last time; cancelling it changes nothing.
    LoadInto(actions, set);
    EXPECT_EQ(dialogs.requests[1].proposedName, path);
    EXPECT_EQ(set.SlotTexts(), expected);
}

// An export over an existing file asks first: declined, nothing is written and the export
// says so; accepted, the file is replaced. A new file is not asked about.
TEST_F(SetFilesTest, ExportAsksBeforeReplacingAFile) {
    const QString existing = WriteFile("Alarm.pdf", "kept");
    const auto make = [](const QString&) { return QByteArray("%PDF-new"); };
    dialogs.replace = false;
    dialogs.answers = {existing};
    EXPECT_FALSE(actions.ExportTo(QStringLiteral("Export"), QString(), {QStringLiteral(".pdf")},
                                  QString(), make));
    EXPECT_EQ(ReadFile(existing), "kept");
    dialogs.replace = true;
    dialogs.answers = {existing, PathOf("New.pdf")};
    EXPECT_TRUE(actions.ExportTo(QStringLiteral("Export"), QString(), {QStringLiteral(".pdf")},
                                 QString(), make));
    EXPECT_EQ(ReadFile(existing), "%PDF-new");
    EXPECT_TRUE(actions.ExportTo(QStringLiteral("Export"), QString(), {QStringLiteral(".pdf")},
                                 QString(), make));
    EXPECT_EQ(dialogs.replaceQuestions, (std::vector<QString>{existing, existing}));
    EXPECT_EQ(dialogs.errors, 0);
}

// The Set's own file is never an export's target: refused with one error, nothing written.
TEST_F(SetFilesTest, ExportRefusesTheSetsOwnFile) {
    const QString own = WriteFile("Own.pdf", "O\r\n");
    // Loading the file is what makes it the Set's own; its .pdf name only lets it fit the export's
    // suffix.
    ASSERT_TRUE(actions.LoadSetFrom(own));
    dialogs.answers = {own};
    EXPECT_FALSE(actions.ExportTo(QStringLiteral("Export"), QString(), {QStringLiteral(".pdf")},
                                  QString(), [](const QString&) { return QByteArray("%PDF-"); }));
    EXPECT_EQ(ReadFile(own), "O\r\n");
    EXPECT_EQ(dialogs.errors, 1);
    // The refusal comes before the replace question, which the script would have answered with
    // yes.
    EXPECT_TRUE(dialogs.replaceQuestions.empty());
}

TEST_F(SetFilesTest, CancelChangesNothing) {
    EXPECT_FALSE(LoadInto(actions, set));
    EXPECT_FALSE(actions.SaveSet(set.SlotTexts()));
    EXPECT_EQ(set, TSequenceSet());
    EXPECT_EQ(actions.ProposedFileName(), QStringLiteral("Set1.txt"));
    EXPECT_EQ(dialogs.errors, 0);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST_F(SetFilesTest, FailedLoadReportsOnceChangesNoSlotAndKeepsTheName) {
    QDir(folder.path()).mkdir(QStringLiteral("folder.txt"));
    const struct {
        const char* name;
        const char* reason;
    } cases[] = {{"missing.txt", "No such file or directory"},
                 {"folder.txt", "Not a regular file"}};
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        TScriptedDialogs scripted;
        TSetFiles fresh(scripted, folder.path());
        // The second answer cancels the save further down, which is made only to see the name its
        // dialog proposes.
        scripted.answers = {PathOf(name), std::nullopt};

        EXPECT_FALSE(LoadInto(fresh, set));

        EXPECT_EQ(scripted.errors, 1);
        EXPECT_EQ(scripted.errorPaths, QStringList{PathOf(name)});
        EXPECT_EQ(scripted.reasons, QStringList{QString::fromLatin1(reason)});
        // The Set is shared by both passes, so it must still be the default one after each.
        EXPECT_EQ(set, TSequenceSet());
        EXPECT_EQ(fresh.ProposedFileName(), PathOf(name));
        fresh.SaveSet(set.SlotTexts());
        EXPECT_EQ(scripted.requests.back().proposedName, PathOf(name));
    }
}

TEST_F(SetFilesTest, SaveWritesTheSetAndKeepsTheProposedName) {
    const QString path = PathOf("saved");
    dialogs.answers = {path};

    EXPECT_TRUE(actions.SaveSet(set.SlotTexts()));

    EXPECT_EQ(ReadFile(path), WriteSetFile(TSequenceSet().SlotTexts()));
    // Sixteen line ends of two bytes take 32 of these bytes, which leaves 256 for the default
    // texts.
    EXPECT_EQ(ReadFile(path).size(), 288u);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.kinds[0], TFileDialogKind::Save);
    EXPECT_EQ(dialogs.requests[0].title, QStringLiteral("Save Set into File"));
    EXPECT_EQ(dialogs.requests[0].filter, QStringLiteral("Text files (*.txt)"));
    EXPECT_EQ(dialogs.requests[0].initialFolder, QStringLiteral("/opt/gx5/bin"));
    EXPECT_EQ(dialogs.requests[0].proposedName, QStringLiteral("Set1.txt"));
    // No extension is added, and the next save proposes the same name again.
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".txt")));
    EXPECT_EQ(actions.ProposedFileName(), QStringLiteral("Set1.txt"));
}

TEST_F(SetFilesTest, LoadedTextsAreSavedBackVerbatimOverTheOldFile) {
    // The byte FF can never occur in UTF-8, so it survives only if the texts pass through as raw
    // bytes, without being decoded and encoded again.
    const std::string original = "$8000\r\n\xFF"
                                 "O\r\nOOOO\r\n";
    const QString path = WriteFile("round.txt", original);
    dialogs.answers = {path, path};

    ASSERT_TRUE(LoadInto(actions, set));
    ASSERT_TRUE(actions.SaveSet(set.SlotTexts()));

    EXPECT_EQ(dialogs.requests[1].proposedName, path);
    std::string expected = original;
    // The file had three lines and a save writes sixteen, so thirteen empty ones follow.
    for (int emptyLine = 0; emptyLine < 13; ++emptyLine)
        expected += "\r\n";
    EXPECT_EQ(ReadFile(path), expected);
}

TEST_F(SetFilesTest, SaveThatCannotCreateTheFileReportsOnce) {
    WriteFile("plain", "x");
    // Two ways for the parent folder to be unusable: it does not exist, or it is a regular file.
    const char* names[] = {"no-such-folder/Set1.txt", "plain/Set1.txt"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        TScriptedDialogs scripted;
        TSetFiles fresh(scripted, folder.path());
        scripted.answers = {PathOf(name)};

        EXPECT_FALSE(fresh.SaveSet(set.SlotTexts()));

        EXPECT_EQ(scripted.errors, 1);
        EXPECT_FALSE(QFile::exists(PathOf(name)));
    }
    EXPECT_EQ(ReadFile(PathOf("plain")), "x");
}

// A save that fails part-way must leave the file it would have replaced untouched. As root,
// permissions do not stop a write, so the save runs in a child process whose file size limit
// is smaller than the Set.
TEST_F(SetFilesTest, WriteFailureMidSaveKeepsTheOldFileAndReportsOnce) {
    const std::string oldBytes = WriteSetFile(TSequenceSet().SlotTexts());
    const QString path = WriteFile("precious.txt", oldBytes);
    TSlotTexts bigger;
    // Sixteen texts of 200 bytes make 3200 bytes before line ends, well over the child's limit of
    // 1000, so the write has to fail part-way.
    bigger.fill(std::string(200, 'O'));
    set.ReplaceSlotTexts(bigger);
    dialogs.answers = {path};

    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ kills the process. Ignored, it lets the oversized write return an
        // error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for the child alone, so the parent can go on writing files of any size.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        const bool saved = actions.SaveSet(set.SlotTexts());
        // The child's memory is its own, so its error count travels back as the exit status. _exit
        // runs no destructors, which keeps the child from deleting the temporary folder that the
        // parent checks next.
        _exit(saved ? 100 : dialogs.errors);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Rules out a child ended by a signal, for which the exit status would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "errors shown, or 100 when the save claimed success";
    EXPECT_EQ(ReadFile(path), oldBytes);
    // The failed save must not leave a partly written file listed beside the old one.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("precious.txt")});
}

TEST_F(SetFilesTest, HugeFileWithShortFirstLinesLoadsItsFirstSixteen) {
    const QString path = WriteFile("huge.txt", WriteSetFile(TSequenceSet().SlotTexts()));
    {
        // 1 GiB, sparse: the bytes after the sixteenth line cost no disk.
        QFile file(path);
        // Growing the file keeps the sixteen lines at its start; the rest reads as zero bytes.
        ASSERT_TRUE(file.resize(qint64{1} << 30));
    }
    // Makes the Set differ from the default first, so that the equality below proves the load
    // replaced the texts.
    set.SetText(0, TChannel::Flash1, "changed");
    dialogs.answers = {path};

    EXPECT_TRUE(LoadInto(actions, set));

    EXPECT_EQ(set, TSequenceSet());
    EXPECT_EQ(dialogs.errors, 0);
}

// Running out of memory anywhere inside a load or a save is that operation's one error, with a
// reason a user can read, never the exception's own text; a load then changes no slot.
TEST_F(SetFilesTest, OutOfMemoryIsTheOperationsOneError) {
    const QString path = WriteFile("set.txt", "A\r\nB\r\n");
    for (const bool load : {true, false}) {
        SCOPED_TRACE(load ? "load" : "save");
        TScriptedDialogs scripted;
        TSetFiles fresh(scripted, folder.path());
        scripted.answers = {path};
        // Armed only once the file and the dialogs are ready, so the fault falls within the
        // operation under test.
        InjectFileFault(1, TInjectedFault::OutOfMemory);

        const bool done = load ? LoadInto(fresh, set) : fresh.SaveSet(set.SlotTexts());

        // Cleared before any check, so that no unused fault stays armed for the next pass or
        // another test.
        ClearInjectedFault();
        EXPECT_FALSE(done);
        EXPECT_EQ(scripted.reasons, QStringList{QStringLiteral("Not enough memory")});
        // Guards the load pass, where A and B must not reach the Set; the file check below guards
        // the save pass, where the default texts must not reach the file.
        EXPECT_EQ(set, TSequenceSet());
        EXPECT_EQ(ReadFile(path), "A\r\nB\r\n");
    }
}

} // namespace
} // namespace gx5
