#include "SetFileIo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileFaults.h"
#include "SetFileFormat.h"

namespace gx5 {
namespace {

const std::string kOldBytes = "old\r\nbytes\r\n";

TSlotTexts NewTexts() {
    TSlotTexts texts;
    texts.fill("O-O-O-O-O-O-O-O-");
    return texts;
}

const std::string kNewBytes = WriteSetFile(NewTexts());

bool IsRoot() {
    return ::geteuid() == 0;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

std::string ReadBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return "<missing>";
    std::string bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

// What a file is, besides its bytes.
struct TIdentity {
    ino_t inode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0; // type and all mode bits
    nlink_t links = 0;

    friend bool operator==(const TIdentity&, const TIdentity&) = default;
};

std::ostream& operator<<(std::ostream& out, const TIdentity& id) {
    return out << "inode " << id.inode << ", " << id.owner << ":" << id.group << ", mode 0"
               << std::oct << id.mode << std::dec << ", " << id.links << " links";
}

TIdentity IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {info.st_ino, info.st_uid, info.st_gid, info.st_mode, info.st_nlink};
}

// Runs body in a child process and returns its exit code, or 128 + the signal that ended it.
// The alarm turns a call that blocks for ever into a failed test instead of a hung one.
int RunInChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Runs body as another user, with the given supplementary group; only root can do that.
int RunAs(uid_t user, gid_t group, gid_t extraGroup, const std::function<int()>& body) {
    return RunInChild([&] {
        const gid_t groups[] = {extraGroup};
        if (::setgroups(1, groups) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            return 99;
        return body();
    });
}

// 0 when the save worked, 1 when it failed with a TSetFileError, 2 for anything else.
int TrySave(const std::string& path) {
    try {
        WriteSetFileTo(QString::fromStdString(path), NewTexts());
        return 0;
    } catch (const TSetFileError&) {
        return 1;
    } catch (...) {
        return 2;
    }
}

class SetFileIoTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Open to every user, for the tests that save as somebody else.
        ::chmod(folder.path().toLocal8Bit().constData(), 0777);
    }
    void TearDown() override { ClearInjectedFault(); }

    std::string PathOf(const std::string& name) const {
        return folder.filePath(QString::fromStdString(name)).toStdString();
    }
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
};

// ---- Saving -------------------------------------------------------------------------------

struct TKeepCase {
    const char* name;
    mode_t mode;
    bool secondLink;
};

TEST_F(SetFileIoTest, SaveKeepsModeBitsAndHardLinks) {
    const TKeepCase cases[] = {
        {"plain", 0644, false},           {"read-only", 0444, false},
        {"owner only", 0600, false},      {"setgid and sticky", 03664, false},
        {"second hard link", 0640, true}, {"setgid, second hard link", 02664, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".txt");
        WriteBytes(path, kOldBytes);
        ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
        const std::string other = path + ".link";
        if (c.secondLink) {
            ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);
        }
        const TIdentity before = IdentityOf(path);

        WriteSetFileTo(QString::fromStdString(path), NewTexts());

        EXPECT_EQ(ReadBytes(path), kNewBytes);
        const TIdentity after = IdentityOf(path);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.owner, before.owner);
        EXPECT_EQ(after.group, before.group);
        if (c.secondLink) {
            EXPECT_EQ(after, before) << "the same inode, both names";
            EXPECT_EQ(ReadBytes(other), kNewBytes);
        }
    }
    EXPECT_EQ(Entries().filter(QStringLiteral(".gx5sim-")), QStringList());
}

// Rewritten in place, a file that was longer than the new Set holds exactly the new bytes:
// nothing of the old file's tail is left after them.
TEST_F(SetFileIoTest, SaveInPlaceOverALongerFileLeavesNoOldTail) {
    const std::string path = PathOf("long.txt");
    const std::string longOld(5000, 'x');
    WriteBytes(path, longOld);
    const std::string other = path + ".link"; // a second link makes the save write in place
    ASSERT_EQ(::link(path.c_str(), other.c_str()), 0);

    WriteSetFileTo(QString::fromStdString(path), NewTexts());

    EXPECT_EQ(ReadBytes(path), kNewBytes);
    EXPECT_EQ(ReadBytes(other), kNewBytes);
}

TEST_F(SetFileIoTest, SaveKeepsOwnerAndGroupWhenRootSaves) {
    if (!IsRoot())
        GTEST_SKIP() << "only root can give a file to another owner";
    const std::string path = PathOf("alice.txt");
    WriteBytes(path, kOldBytes);
    ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);

    WriteSetFileTo(QString::fromStdString(path), NewTexts());

    const TIdentity after = IdentityOf(path);
    EXPECT_EQ(after.owner, 1234u);
    EXPECT_EQ(after.group, 5678u);
    EXPECT_EQ(after.mode & 07777, 0600u);
    EXPECT_EQ(ReadBytes(path), kNewBytes);
}

// Somebody else's file that the saver may write but not give away: written in place, so it
// stays its owner's. Likewise a file in a folder that takes no new names.
TEST_F(SetFileIoTest, SaveWritesInPlaceWhereARenameCouldNotKeepTheFile) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to save as other users";
    struct TCase {
        const char* name;
        mode_t folderMode;
        uid_t fileOwner;
        gid_t fileGroup;
        mode_t fileMode;
        gid_t saverGroup = 5678; // besides the saver's own 1234
    };
    const TCase cases[] = {
        {"group member, group-writable folder", 0775, 4321, 5678, 0664},
        {"read-only folder", 0555, 1234, 1234, 0644},
        {"sticky folder, other owner", 01777, 4321, 5678, 0666},
        // The saver's own setgid file in a setgid folder, of a group the saver is not in: a
        // copy cannot be given the setgid bit (the kernel drops it silently), so none is made.
        {"setgid file of a group not the saver's", 02777, 1234, 5678, 02664, 1234},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string sub = PathOf(c.name);
        ASSERT_EQ(::mkdir(sub.c_str(), 0777), 0);
        const std::string path = sub + "/Set1.txt";
        WriteBytes(path, kOldBytes);
        ASSERT_EQ(::chown(path.c_str(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(::chown(sub.c_str(), 0, 5678), 0);
        ASSERT_EQ(::chmod(sub.c_str(), c.folderMode), 0);
        const TIdentity before = IdentityOf(path);

        EXPECT_EQ(RunAs(1234, 1234, c.saverGroup, [&] { return TrySave(path); }), 0);

        TIdentity after = IdentityOf(path);
        // Newer kernels drop such a setgid bit on any write by the saver, even in place.
        if (c.fileGroup != 1234 && c.fileGroup != c.saverGroup)
            after.mode |= before.mode & S_ISGID;
        EXPECT_EQ(after, before);
        EXPECT_EQ(ReadBytes(path), kNewBytes);
        EXPECT_EQ(QDir(QString::fromStdString(sub)).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Set1.txt")});
    }
}

TEST_F(SetFileIoTest, SaveRefusesWhatIsNotARegularFileAndLeavesItAlone) {
    const std::string fifo = PathOf("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string linkToFifo = PathOf("link-to-fifo.txt");
    ASSERT_EQ(::symlink(fifo.c_str(), linkToFifo.c_str()), 0);
    const std::string sub = PathOf("folder.txt");
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    std::vector<std::string> targets = {fifo, linkToFifo, sub};
    if (IsRoot()) {
        const std::string device = PathOf("dev");
        ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
        targets.push_back(device);
    }
    for (const auto& target : targets) {
        SCOPED_TRACE(target);
        const TIdentity before = IdentityOf(target);
        try {
            WriteSetFileTo(QString::fromStdString(target), NewTexts());
            ADD_FAILURE() << "saved over something that is not a regular file";
        } catch (const TSetFileError& failure) {
            EXPECT_STREQ(failure.what(), "Not a regular file");
        }
        EXPECT_EQ(IdentityOf(target), before);
    }
    EXPECT_EQ(Entries().filter(QStringLiteral(".gx5sim-")), QStringList());
}

// In a sticky folder that anyone may write to, a link is followed only where the kernel's
// protected_symlinks rule would follow it: the saver's own, or the folder owner's. A link
// another user planted there towards a file of the saver's must not make the save write it.
TEST_F(SetFileIoTest, SharedStickyFolderFollowsOnlyTrustedLinks) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give links to other users";
    constexpr uid_t kOtherUser = 65534; // nobody
    const std::string shared = PathOf("shared");
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string secret = PathOf("secret.txt");
    WriteBytes(secret, kOldBytes);
    const struct {
        const char* name;
        mode_t folderMode;
        uid_t linkOwner;
        uid_t folderOwner;
        bool followed;
    } cases[] = {
        {"another user's link", 01777, kOtherUser, 0, false},
        {"the saver's own link", 01777, 0, 0, true},
        {"the folder owner's link", 01777, kOtherUser, kOtherUser, true},
        {"another user's link in a folder not shared", 0755, kOtherUser, 0, true},
        {"another user's link in a sticky folder only its owner writes", 01755, kOtherUser, 0,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(secret, kOldBytes);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, 0), 0);
        ASSERT_EQ(::chmod(shared.c_str(), c.folderMode), 0);
        const std::string link = shared + "/share.txt";
        ::unlink(link.c_str());
        ASSERT_EQ(::symlink(secret.c_str(), link.c_str()), 0);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);
        EXPECT_EQ(TrySave(link) == 0, c.followed);
        EXPECT_EQ(ReadBytes(secret), c.followed ? kNewBytes : kOldBytes);
        struct stat info {};
        ASSERT_EQ(::lstat(link.c_str(), &info), 0);
        EXPECT_TRUE(S_ISLNK(info.st_mode)); // never replaced by a file of its own
    }
}

// The folder a set of files is written into keeps the same rule: another user's link to a
// folder, planted in a shared sticky folder, is not followed; the folder's own link is.
TEST_F(SetFileIoTest, FilesGoIntoAFolderOnlyThroughATrustedLink) {
    if (!IsRoot())
        GTEST_SKIP() << "needs root to give links to other users";
    constexpr uid_t kOtherUser = 65534; // nobody
    const std::string shared = PathOf("shared-site");
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const std::string mine = PathOf("my-site");
    ASSERT_EQ(::mkdir(mine.c_str(), 0755), 0);
    const std::string link = shared + "/site";
    ASSERT_EQ(::symlink(mine.c_str(), link.c_str()), 0);
    const std::vector<TNamedBytes> files = {{"a.txt", "A"}, {"index.html", "<p>"}};
    ASSERT_EQ(::lchown(link.c_str(), kOtherUser, 0), 0);
    EXPECT_THROW(WriteFilesInto(QByteArray::fromStdString(link), files), TSetFileError);
    EXPECT_NE(::access((mine + "/index.html").c_str(), F_OK), 0);
    ASSERT_EQ(::lchown(link.c_str(), 0, 0), 0);
    WriteFilesInto(QByteArray::fromStdString(link), files);
    EXPECT_EQ(ReadBytes(mine + "/index.html"), "<p>");
    EXPECT_EQ(ReadBytes(mine + "/a.txt"), "A");
}

// Files go in whole or not at all: a file that cannot be replaced stops the write before any
// is renamed into place, and no hidden folder is left.
TEST_F(SetFileIoTest, FilesGoIntoAFolderAllOrNone) {
    const std::string folder = PathOf("site");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    WriteBytes(folder + "/a.txt", "old");
    ASSERT_EQ(::mkdir((folder + "/b.txt").c_str(), 0755), 0);
    EXPECT_THROW(
        WriteFilesInto(QByteArray::fromStdString(folder), {{"a.txt", "new"}, {"b.txt", "B"}}),
        TSetFileError);
    EXPECT_EQ(ReadBytes(folder + "/a.txt"), "old");
    EXPECT_EQ(QDir(QString::fromStdString(folder))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    ASSERT_EQ(::rmdir((folder + "/b.txt").c_str()), 0);
    WriteFilesInto(QByteArray::fromStdString(folder), {{"a.txt", "new"}, {"b.txt", "B"}});
    EXPECT_EQ(ReadBytes(folder + "/a.txt"), "new");
    EXPECT_EQ(ReadBytes(folder + "/b.txt"), "B");
}

TEST_F(SetFileIoTest, SaveFollowsLinksAndSavesLongNames) {
    const std::string real = PathOf("real.txt");
    WriteBytes(real, kOldBytes);
    const std::string link = PathOf("link.txt");
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);
    const std::string dangling = PathOf("dangling.txt");
    ASSERT_EQ(::symlink("created.txt", dangling.c_str()), 0);
    const std::string longName = PathOf(std::string(255 - 4, 'n') + ".txt");
    WriteBytes(longName, kOldBytes);

    for (const auto& path : {link, dangling, longName})
        EXPECT_EQ(TrySave(path), 0) << path;

    struct stat info {};
    ASSERT_EQ(::lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadBytes(real), kNewBytes);
    EXPECT_EQ(ReadBytes(PathOf("created.txt")), kNewBytes);
    EXPECT_EQ(ReadBytes(longName), kNewBytes);
}

TEST_F(SetFileIoTest, NewFileGetsTheUsualPermissions) {
    const mode_t oldMask = ::umask(022);
    const std::string path = PathOf("new.txt");
    const int result = TrySave(path);
    ::umask(oldMask);
    ASSERT_EQ(result, 0);
    EXPECT_EQ(IdentityOf(path).mode, S_IFREG | 0644u);
    EXPECT_EQ(ReadBytes(path), kNewBytes);
}

// Every file system call of a save is made to fail in turn: whichever it is, the file keeps
// its bytes and its identity, nothing is left beside it, and the failure is reported.
TEST_F(SetFileIoTest, EveryFailedSaveLeavesTheFileAsItWas) {
    struct TCase {
        const char* name;
        bool exists;
        bool secondLink;  // saved in place
        int failingCalls; // the file system calls whose failure fails the save
    };
    const TCase cases[] = {
        {"new file", false, false, 6},
        {"replaced by rename", true, false, 6},
        {"rewritten in place", true, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".txt");
        const std::string link = path + ".link";
        // A fresh file for every round, since a round may succeed another way.
        auto prepare = [&] {
            ::unlink(path.c_str());
            ::unlink(link.c_str());
            if (c.exists)
                WriteBytes(path, kOldBytes);
            if (c.secondLink) {
                EXPECT_EQ(::link(path.c_str(), link.c_str()), 0);
            }
            return IdentityOf(path);
        };
        int faults = 0;
        for (int calls = 0;; ++calls) {
            ASSERT_LT(calls, 100) << "the save never got through";
            SCOPED_TRACE(calls);
            const TIdentity before = prepare();
            const QStringList entries = Entries();
            InjectFileFault(calls);
            const int result = TrySave(path);
            const bool faultReached = !InjectedFaultPending();
            ClearInjectedFault();
            if (!faultReached) {
                // Got through before the fault was due: every call has had its turn.
                ASSERT_EQ(result, 0);
                EXPECT_EQ(ReadBytes(path), kNewBytes);
                EXPECT_EQ(IdentityOf(path).inode == before.inode, c.secondLink);
                break;
            }
            if (result == 0) {
                // The fault closed one way, and the save took another (in place).
                EXPECT_EQ(ReadBytes(path), kNewBytes);
                continue;
            }
            ++faults;
            ASSERT_EQ(result, 1);
            EXPECT_EQ(IdentityOf(path), before);
            EXPECT_EQ(ReadBytes(path), c.exists ? kOldBytes : "<missing>");
            EXPECT_EQ(Entries(), entries);
        }
        // Each call that can fail the save must be there to fail it: a sync or a check that
        // went missing shows as a smaller count.
        EXPECT_EQ(faults, c.failingCalls);
    }
}

// A save reports success only once its data and its new name are on the disk: a failed sync of
// the written file, or of the folder after the new name went in, fails the save and leaves the
// file as it was.
TEST_F(SetFileIoTest, FailedSyncFailsTheSaveAndLeavesTheFile) {
    const struct {
        const char* name;
        bool exists;
        bool secondLink; // saved in place, where no name changes
        TFileCall sync;
    } cases[] = {
        {"new file, file sync", false, false, TFileCall::FileSync},
        {"new file, folder sync", false, false, TFileCall::FolderSync},
        {"replaced by rename, file sync", true, false, TFileCall::FileSync},
        {"replaced by rename, folder sync", true, false, TFileCall::FolderSync},
        {"rewritten in place, file sync", true, true, TFileCall::FileSync},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".txt");
        if (c.exists)
            WriteBytes(path, kOldBytes);
        if (c.secondLink) {
            ASSERT_EQ(::link(path.c_str(), (path + ".link").c_str()), 0);
        }
        const TIdentity before = IdentityOf(path);
        const QStringList entries = Entries();

        InjectFileFault(0, TInjectedFault::InputOutputError, c.sync);
        EXPECT_EQ(TrySave(path), 1);
        EXPECT_FALSE(InjectedFaultPending());
        ClearInjectedFault();

        EXPECT_EQ(IdentityOf(path), before);
        EXPECT_EQ(ReadBytes(path), c.exists ? kOldBytes : "<missing>");
        EXPECT_EQ(Entries(), entries);
    }
}

// A save killed outright (SIGKILL, the power going) while it writes leaves the old file and
// no other name in the folder: the new file has no name until it is complete.
TEST_F(SetFileIoTest, SaveKilledWhileWritingLeavesNoNameBehind) {
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "over a file" : "new file");
        const std::string path = PathOf(exists ? "old.txt" : "new.txt");
        if (exists)
            WriteBytes(path, kOldBytes);
        const QStringList entries = Entries();
        const int result = RunInChild([&] {
            InjectFileFault(0, TInjectedFault::Killed, TFileCall::FileSync);
            return TrySave(path);
        });
        EXPECT_EQ(result, 128 + SIGKILL);
        EXPECT_EQ(Entries(), entries);
        EXPECT_EQ(ReadBytes(path), exists ? kOldBytes : "<missing>");
    }
}

// A save killed in its last folder sync, after the swap, leaves only the old file under a
// hidden name after its target; the next save of that target removes it, and nothing of
// another target's or of other names.
TEST_F(SetFileIoTest, SaveKilledInItsFolderSyncLeavesOneNamedFileTheNextSaveRemoves) {
    const std::string path = PathOf("Alarm.txt");
    WriteBytes(path, kOldBytes);
    const std::string others[] = {PathOf(".Other.txt.gx5sim-abcdef"),
                                  PathOf(".Alarm.txt.gx5sim-abcdefg"), PathOf("Alarm.txt.bak")};
    for (const std::string& other : others)
        WriteBytes(other, "keep");
    const QStringList entries = Entries();
    const int result = RunInChild([&] {
        InjectFileFault(0, TInjectedFault::Killed, TFileCall::FolderSync);
        return TrySave(path);
    });
    EXPECT_EQ(result, 128 + SIGKILL);
    QStringList left = Entries();
    for (const QString& entry : entries)
        left.removeOne(entry);
    ASSERT_EQ(left.size(), 1) << left.join(u' ').toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\A\\.Alarm\\.txt\\.gx5sim-\\w{6}\\z"))
                    .match(left.constFirst())
                    .hasMatch())
        << left.constFirst().toStdString();
    EXPECT_EQ(ReadBytes(path), kNewBytes);

    EXPECT_EQ(TrySave(path), 0);
    EXPECT_EQ(Entries(), entries);
    for (const std::string& other : others)
        EXPECT_EQ(ReadBytes(other), "keep");
}

// A target whose name is as long as a name can be still gets a temporary name beside it.
TEST_F(SetFileIoTest, ALongestNameStillSaves) {
    const std::string path = PathOf(std::string(NAME_MAX - 4, 'n') + ".txt");
    WriteBytes(path, kOldBytes);
    const QStringList entries = Entries();
    EXPECT_EQ(TrySave(path), 0);
    EXPECT_EQ(ReadBytes(path), kNewBytes);
    EXPECT_EQ(Entries(), entries);
}

// Saving in place keeps the old bytes in memory to put back: up to 64 MiB of them. A file of
// exactly 64 MiB is saved; one byte more is refused before anything is written.
TEST_F(SetFileIoTest, InPlaceSaveKeepsACopyOfUpTo64MiB) {
    constexpr std::size_t k64MiB = std::size_t(64) << 20;
    for (std::size_t size : {k64MiB, k64MiB + 1}) {
        SCOPED_TRACE(size);
        const std::string path = PathOf("large-" + std::to_string(size) + ".txt");
        WriteBytes(path, std::string(size, 'O'));
        ASSERT_EQ(::link(path.c_str(), (path + ".link").c_str()), 0); // saved in place
        const int result = TrySave(path);
        if (size == k64MiB) {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(ReadBytes(path), kNewBytes);
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(IdentityOf(path).inode, IdentityOf(path + ".link").inode);
            struct stat info {};
            ASSERT_EQ(::stat(path.c_str(), &info), 0);
            EXPECT_EQ(static_cast<std::size_t>(info.st_size), size);
        }
    }
}

// A write past a file size limit fails part-way, in either way of saving over a file.
TEST_F(SetFileIoTest, WriteBeyondTheFileSizeLimitLeavesTheOldBytes) {
    for (const bool secondLink : {false, true}) {
        SCOPED_TRACE(secondLink ? "in place" : "by rename");
        const std::string path = PathOf(secondLink ? "linked.txt" : "single.txt");
        WriteBytes(path, kOldBytes);
        if (secondLink) {
            ASSERT_EQ(::link(path.c_str(), (path + ".link").c_str()), 0);
        }
        const TIdentity before = IdentityOf(path);

        const int result = RunInChild([&] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return TrySave(path);
        });

        EXPECT_EQ(result, 1);
        EXPECT_EQ(IdentityOf(path), before);
        EXPECT_EQ(ReadBytes(path), kOldBytes);
    }
    EXPECT_EQ(Entries().filter(QStringLiteral(".gx5sim-")), QStringList());
}

// ---- Loading ------------------------------------------------------------------------------

std::string LoadFailure(const std::string& path) {
    try {
        ReadSetFileFrom(QString::fromStdString(path));
        return "loaded";
    } catch (const TSetFileError& failure) {
        return failure.what();
    }
}

TEST_F(SetFileIoTest, LoadRefusesWhatIsNotARegularFileWithoutBlocking) {
    const std::string fifo = PathOf("fifo.txt");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string sub = PathOf("folder.txt");
    ASSERT_EQ(::mkdir(sub.c_str(), 0755), 0);
    for (const std::string& path : {fifo, sub, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        // In a child, so that a load which blocks fails the test instead of hanging it.
        EXPECT_EQ(RunInChild([&] { return LoadFailure(path) == "Not a regular file" ? 0 : 1; }), 0);
    }
    // A FIFO whose writer has sent sixteen lines and stays open.
    const int writer = ::open(fifo.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    const std::string lines = WriteSetFile(NewTexts());
    ASSERT_EQ(::write(writer, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    EXPECT_EQ(RunInChild([&] { return LoadFailure(fifo) == "Not a regular file" ? 0 : 1; }), 0);
    ::close(writer);
}

// Sparse files: their size costs no disk, and NULs cut every line, so only the budget can stop
// a load that would otherwise read them to their end.
TEST_F(SetFileIoTest, LoadReadsNoMoreThanItsBudget) {
    const auto budget = static_cast<off_t>(kLoadBudgetBytes);
    struct TCase {
        const char* name;
        std::string firstBytes;
        off_t size;
        const char* outcome;
    };
    const TCase cases[] = {
        // A NUL is no slot text's: a file that holds one within its lines is no Set.
        {"NULs up to the budget", "", budget, "it is not a set file: it holds a NUL byte, as a "
                                              "picture, a document, an archive or a program does"},
        {"one NUL more", "", budget + 1, "its first 16 lines are longer than 64 MiB"},
        {"1 TiB of NULs", "", off_t{1} << 40, "its first 16 lines are longer than 64 MiB"},
        {"one long line", std::string(1 << 20, 'O'), budget + 10,
         "its first 16 lines are longer than 64 MiB"},
        {"sixteen lines, then 1 TiB", kNewBytes, off_t{1} << 40, "loaded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".txt");
        WriteBytes(path, c.firstBytes);
        ASSERT_EQ(::truncate(path.c_str(), c.size), 0);
        EXPECT_EQ(LoadFailure(path), c.outcome);
    }
}

TEST_F(SetFileIoTest, ReadErrorIsAFailureNotData) {
    // Reading at offset 0 of a process's own memory file fails with EIO.
    EXPECT_EQ(LoadFailure("/proc/self/mem"), "Input/output error");
    EXPECT_EQ(LoadFailure(PathOf("missing.txt")), "No such file or directory");
}

} // namespace
} // namespace gx5
