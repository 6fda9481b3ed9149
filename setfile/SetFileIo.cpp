#include "SetFileIo.h"

#include "i18n/QtWords.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <new>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <stdio.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "SetFileFormat.h"

namespace gx5 {

namespace {

constexpr std::size_t kReadChunkSize = 64 * 1024;
constexpr mode_t kModeBits = 07777; // permissions plus setuid, setgid and sticky
constexpr int kMaxLinkHops = 40;    // as the kernel allows before ELOOP

TFileCallHook g_fileCallHook = nullptr;

// Every file system call of a load or a save goes through here: it is where a test makes one
// fail, and where an interrupted call is retried.
template <typename TCall> auto Sys(TFileCall kind, TCall call) -> decltype(call()) {
    if (g_fileCallHook && g_fileCallHook(kind))
        return -1;
    decltype(call()) result;
    do {
        result = call();
    } while (result == -1 && errno == EINTR);
    return result;
}

template <typename TCall> auto Sys(TCall call) -> decltype(call()) {
    return Sys(TFileCall::Any, call);
}

std::string Reason(int error) {
    return std::generic_category().message(error);
}

[[noreturn]] void Fail(int error) {
    throw TSetFileError(Reason(error));
}

[[noreturn]] void FailNotRegular() {
    throw TSetFileError(QT_TRANSLATE_NOOP("gx5::TSetFileError", "Not a regular file"));
}

class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : m_fd(fd) {}
    ~TFileDescriptor() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TFileDescriptor(TFileDescriptor&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept {
        if (this != &other) {
            if (m_fd >= 0)
                ::close(m_fd);
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

// Opens a file that must be a regular one. Non-blocking, so that a FIFO with no writer does not
// hold the open; anything but a regular file is then refused.
TFileDescriptor OpenRegular(const std::string& path, int access, struct stat& info) {
    TFileDescriptor fd(
        Sys([&] { return ::open(path.c_str(), access | O_NONBLOCK | O_CLOEXEC | O_NOCTTY); }));
    if (!fd.IsOpen())
        Fail(errno);
    if (Sys([&] { return ::fstat(fd.Get(), &info); }) != 0)
        Fail(errno);
    if (!S_ISREG(info.st_mode))
        FailNotRegular();
    return fd;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether the kernel would follow this link under its protected_symlinks rule: in a sticky
// folder that anyone may write to (/tmp), only a link of the follower's own or of the folder's
// owner. The program resolves links itself, so it must keep the rule itself, or a link planted
// by another user would make it write wherever that user chose.
bool MayFollow(const std::string& link, const struct stat& info) {
    struct stat folder {};
    if (::stat(FolderOf(link).c_str(), &folder) != 0)
        return false;
    const bool sharedSticky = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return !sharedSticky || info.st_uid == ::geteuid() || info.st_uid == folder.st_uid;
}

// The file a path names once symbolic links are followed, even where the last link points to
// a file that does not exist yet: saving through a link writes the file it names.
std::string FollowLinks(std::string path) {
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return path;
        if (!MayFollow(path, info))
            Fail(EACCES);
        std::string target(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0)
            Fail(errno);
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    Fail(ELOOP);
}

void WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = Sys([&] {
            return ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        });
        if (wrote < 0)
            Fail(errno);
        done += static_cast<std::size_t>(wrote);
    }
}

void SyncFile(int fd) {
    if (Sys(TFileCall::FileSync, [&] { return ::fsync(fd); }) != 0)
        Fail(errno);
}

void SyncFolder(int folderFd) {
    if (Sys(TFileCall::FolderSync, [&] { return ::fsync(folderFd); }) != 0)
        Fail(errno);
}

TFileDescriptor OpenFolder(const std::string& folder) {
    TFileDescriptor fd(
        Sys([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }));
    if (!fd.IsOpen())
        Fail(errno);
    return fd;
}

// A file in the folder that has no name yet, created with 0666 less the umask: a save ended
// by any signal, even SIGKILL, leaves nothing of it behind. -1 where the file system cannot.
int OpenUnnamed(const std::string& folder) {
    return Sys([&] { return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666); });
}

// Gives an unnamed file a name; fails with EEXIST as a file by that name is there.
int LinkUnnamed(int fd, const std::string& path) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return Sys([&] {
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
    });
}

// A new file: complete before it has its name where the file system allows, never opened or
// linked over anything that appeared meanwhile, and removed again if it cannot be made durable.
void CreateNew(const std::string& target, std::string_view bytes) {
    const std::string folder = FolderOf(target);
    TFileDescriptor unnamed(OpenUnnamed(folder));
    if (unnamed.IsOpen()) {
        WriteAll(unnamed.Get(), bytes);
        SyncFile(unnamed.Get());
        const TFileDescriptor folderFd = OpenFolder(folder);
        if (LinkUnnamed(unnamed.Get(), target) != 0)
            Fail(errno);
        try {
            SyncFolder(folderFd.Get());
        } catch (...) {
            ::unlink(target.c_str());
            throw;
        }
        return;
    }
    const TFileDescriptor fd(Sys([&] {
        return ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    }));
    if (!fd.IsOpen())
        Fail(errno);
    try {
        WriteAll(fd.Get(), bytes);
        SyncFile(fd.Get());
        SyncFolder(OpenFolder(folder).Get());
    } catch (...) {
        ::unlink(target.c_str());
        throw;
    }
}

// The start of the name of a temporary file beside target: ".Alarm.txt.gx5sim-", so that one
// left by a save that was killed says whose it is. A long name is cut so that the whole fits
// in a name (NAME_MAX), the random part included.
constexpr std::size_t kRandomSuffixLength = 6;

std::string TemporaryPrefix(const std::string& target) {
    constexpr std::string_view kMark = ".gx5sim-";
    const std::string name = target.substr(target.rfind('/') + 1);
    const std::size_t room = NAME_MAX - 1 - kMark.size() - kRandomSuffixLength;
    return "." + name.substr(0, room) + std::string(kMark);
}

// Removes what a killed save of target may have left beside it (its temporary file, holding
// the new bytes or the old), so that at most one save's leftover is ever there.
void RemoveLeftovers(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::string prefix = TemporaryPrefix(target);
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        const std::string_view name = entry->d_name;
        if (name.size() == prefix.size() + kRandomSuffixLength && name.starts_with(prefix))
            ::unlinkat(::dirfd(entries), entry->d_name, 0);
    }
    ::closedir(entries);
}

// A temporary file beside the target. Where the file system allows, it has no name while it is
// written and synced, and gets one only to be swapped in; elsewhere it has its name from the
// start. Removed unless released.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const std::string& target)
        : m_prefix(FolderOf(target) + "/" + TemporaryPrefix(target)),
          m_fd(OpenUnnamed(FolderOf(target))) {
        if (m_fd.IsOpen())
            return;
        m_path = m_prefix + "XXXXXX";
        m_fd = TFileDescriptor(Sys([&] { return ::mkostemp(m_path.data(), O_CLOEXEC); }));
        if (!m_fd.IsOpen())
            m_path.clear();
    }
    ~TTemporaryFile() {
        if (!m_path.empty() && !m_released)
            ::unlink(m_path.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool IsOpen() const { return m_fd.IsOpen(); }
    int Fd() const { return m_fd.Get(); }

    // The file's name beside the target, given now if it has none yet; empty where no name
    // can be given (a folder that takes no new names).
    const std::string& Path() {
        for (int attempt = 0; m_path.empty() && attempt < 100; ++attempt) {
            const std::string name = m_prefix + RandomSuffix();
            if (LinkUnnamed(m_fd.Get(), name) == 0)
                m_path = name;
            else if (errno != EEXIST)
                break;
        }
        return m_path;
    }
    void Release() { m_released = true; }

private:
    static std::string RandomSuffix() {
        static constexpr char kLetters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        static std::mt19937 random{std::random_device{}()};
        std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
        std::string suffix(kRandomSuffixLength, 'x');
        for (char& letter : suffix)
            letter = kLetters[pick(random)];
        return suffix;
    }

    std::string m_prefix; // the folder and the start of the name
    std::string m_path;   // empty while the file has no name
    TFileDescriptor m_fd;
    bool m_released = false;
};

// Gives the temporary file the old file's owner, group and mode. False when that cannot be
// done exactly (the saver may not give a file away, or the kernel dropped a setgid bit).
bool TakeIdentity(int fd, const struct stat& old) {
    if (Sys([&] { return ::fchown(fd, old.st_uid, old.st_gid); }) != 0)
        return false;
    // After the chown, which may clear setuid and setgid bits.
    if (Sys([&] { return ::fchmod(fd, old.st_mode & kModeBits); }) != 0)
        return false;
    struct stat now {};
    if (Sys([&] { return ::fstat(fd, &now); }) != 0)
        return false;
    return now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & kModeBits) == (old.st_mode & kModeBits);
}

// Replaces an existing file by a complete new one swapped in by a rename. Returns false,
// having changed nothing, where a rename could not keep the file's identity; throws where
// the new file could not be written.
bool ReplaceByRename(const std::string& target, std::string_view bytes, const struct stat& old) {
    const std::string folder = FolderOf(target);
    TTemporaryFile temporary(target);
    if (!temporary.IsOpen())
        return false; // a folder that takes no new names: the file may still be writable
    // Written before the mode is set: a write by anyone but root clears a setgid bit.
    WriteAll(temporary.Fd(), bytes);
    if (!TakeIdentity(temporary.Fd(), old))
        return false;
    SyncFile(temporary.Fd());

    // The old file is swapped to the temporary name rather than unlinked, so that a failure
    // to make the rename durable can still be undone.
    const TFileDescriptor folderFd = OpenFolder(folder);
    if (temporary.Path().empty())
        return false;
    bool exchanged = true;
    if (Sys([&] {
            return ::renameat2(AT_FDCWD, temporary.Path().c_str(), AT_FDCWD, target.c_str(),
                               RENAME_EXCHANGE);
        }) != 0) {
        const int error = errno;
        if (error == EPERM || error == EACCES)
            return false; // a sticky folder and somebody else's file
        if (error != EINVAL && error != ENOSYS)
            Fail(error);
        // A file system without exchange: a plain rename, which cannot be undone.
        if (Sys([&] { return ::rename(temporary.Path().c_str(), target.c_str()); }) != 0) {
            if (errno == EPERM || errno == EACCES)
                return false;
            Fail(errno);
        }
        temporary.Release();
        exchanged = false;
    }
    if (Sys(TFileCall::FolderSync, [&] { return ::fsync(folderFd.Get()); }) != 0) {
        const int error = errno;
        if (exchanged)
            ::renameat2(AT_FDCWD, temporary.Path().c_str(), AT_FDCWD, target.c_str(),
                        RENAME_EXCHANGE);
        Fail(error);
    }
    return true; // the temporary name, now the old file's, is removed with it
}

std::string ReadWhole(int fd, std::size_t budget) {
    std::string bytes;
    std::vector<char> chunk(kReadChunkSize);
    for (;;) {
        const ssize_t got = Sys([&] {
            return ::pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(bytes.size()));
        });
        if (got < 0)
            Fail(errno);
        if (got == 0)
            return bytes;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
        if (bytes.size() > budget)
            throw TSetFileError(
                QT_TRANSLATE_NOOP("gx5::TSetFileError",
                                  "The file is too large to keep a copy of while saving over it"));
    }
}

// Rewrites the file through its own inode, keeping every name, the owner and the group. The old
// bytes are kept first and written back if anything fails.
void WriteInPlace(const std::string& target, std::string_view bytes) {
    // Checked again: it may have been swapped for something else since it was looked at.
    struct stat old {};
    const TFileDescriptor fd = OpenRegular(target, O_RDWR, old);
    const std::string backup = ReadWhole(fd.Get(), kLoadBudgetBytes);
    try {
        WriteAll(fd.Get(), bytes);
        if (Sys([&] { return ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())); }) != 0)
            Fail(errno);
        SyncFile(fd.Get());
    } catch (...) {
        // Within the old size, so even a file size limit lets the old bytes back in.
        for (std::size_t done = 0; done < backup.size();) {
            const ssize_t wrote = ::pwrite(fd.Get(), backup.data() + done, backup.size() - done,
                                           static_cast<off_t>(done));
            if (wrote <= 0)
                break;
            done += static_cast<std::size_t>(wrote);
        }
        // Best effort: the first failure is the one reported.
        [[maybe_unused]] const int truncated =
            ::ftruncate(fd.Get(), static_cast<off_t>(backup.size()));
        ::fsync(fd.Get());
        throw;
    }
    // A write by anyone but root clears a setgid bit; its owner may set it again.
    struct stat now {};
    if (::fstat(fd.Get(), &now) == 0 && (now.st_mode & kModeBits) != (old.st_mode & kModeBits))
        ::fchmod(fd.Get(), old.st_mode & kModeBits);
}

} // namespace

TNotSetFileError::TNotSetFileError(TFileVerdict verdict)
    : TSetFileError(FileVerdictReason(EnglishWords(), verdict)), m_verdict(verdict) {}

QString FailureReason(const std::exception& failure) {
    if (const auto* notSet = dynamic_cast<const TNotSetFileError*>(&failure))
        return QString::fromStdString(FileVerdictReason(QtWords(), notSet->Verdict()));
    return dynamic_cast<const std::bad_alloc*>(&failure)
               ? QCoreApplication::translate("gx5::TSetFileError", "Not enough memory")
               : QCoreApplication::translate("gx5::TSetFileError", failure.what());
}

void SetFileCallHook(TFileCallHook hook) {
    g_fileCallHook = hook;
}

TSlotTexts ReadSetFileFrom(const QString& path) {
    return ReadSetFileFromNativePath(QFile::encodeName(path));
}

TSlotTexts ReadSetFileFromNativePath(const QByteArray& nativePath) {
    bool heldNul = false;
    TSlotTexts texts = ReadSetFileCuttingAtNul(nativePath, heldNul);
    if (heldNul)
        throw TNotSetFileError(TFileVerdict::NotSetFile);
    return texts;
}

TSlotTexts ReadSetFileCuttingAtNul(const QByteArray& nativePath, bool& heldNul) {
    struct stat info {};
    const TFileDescriptor fd = OpenRegular(nativePath.toStdString(), O_RDONLY, info);

    TSetFileReader reader;
    std::vector<char> chunk(kReadChunkSize);
    std::size_t total = 0;
    while (!reader.IsComplete()) {
        if (total == kLoadBudgetBytes) {
            // The budget is used up: only the end of the file may follow.
            char probe = 0;
            const ssize_t more = Sys([&] { return ::read(fd.Get(), &probe, 1); });
            if (more < 0)
                Fail(errno);
            if (more == 0)
                break;
            throw TNotSetFileError(JudgeRead(reader, true));
        }
        const std::size_t wanted = std::min(chunk.size(), kLoadBudgetBytes - total);
        const ssize_t got = Sys([&] { return ::read(fd.Get(), chunk.data(), wanted); });
        if (got < 0)
            Fail(errno);
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
        reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    }
    heldNul = JudgeRead(reader, false) == TFileVerdict::NotSetFile;
    return reader.Texts();
}

std::optional<QByteArray> ReadSmallFile(const QByteArray& nativePath, std::size_t maxBytes) {
    struct stat info {};
    if (::stat(nativePath.constData(), &info) != 0 && errno == ENOENT)
        return std::nullopt;
    const TFileDescriptor fd = OpenRegular(nativePath.toStdString(), O_RDONLY, info);
    if (static_cast<std::size_t>(info.st_size) > maxBytes)
        throw TSetFileError(QT_TRANSLATE_NOOP("gx5::TSetFileError", "The file is too large"));
    const std::string bytes = ReadWhole(fd.Get(), maxBytes);
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

TSetsOwnFileError::TSetsOwnFileError()
    : TSetFileError(QT_TRANSLATE_NOOP("gx5::TSetFileError",
                                      "This is the set file itself: nothing was written")) {}

void RefuseTheSetsOwnFile(const QByteArray& targetNativePath, const QByteArray& setFileNativePath) {
    if (!setFileNativePath.isEmpty() && NameTheSameFile(targetNativePath, setFileNativePath))
        throw TSetsOwnFileError();
}

bool NameTheSameFile(const QByteArray& firstNativePath, const QByteArray& secondNativePath) {
    struct stat first {};
    struct stat second {};
    return ::stat(firstNativePath.constData(), &first) == 0 &&
           ::stat(secondNativePath.constData(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

void WriteSetFileTo(const QString& path, const TSlotTexts& texts) {
    WriteFileTo(path, WriteSetFile(texts));
}

void WriteFileTo(const QString& path, std::string_view bytes) {
    WriteFileToNativePath(QFile::encodeName(path), bytes);
}

void WriteFilesInto(const QByteArray& folderNativePath, const std::vector<TNamedBytes>& files) {
    // The folder by the same rule for links as a save's file: another user's link in a shared
    // sticky folder is not followed.
    const std::string folder = FollowLinks(folderNativePath.toStdString());
    if (Sys([&] { return ::mkdir(folder.c_str(), 0777); }) != 0 && errno != EEXIST)
        Fail(errno);
    // What could not be replaced by a rename is refused before anything is written.
    for (const TNamedBytes& file : files) {
        struct stat there {};
        if (::lstat((folder + '/' + file.name).c_str(), &there) == 0 && S_ISDIR(there.st_mode))
            FailNotRegular();
    }
    std::string staging = folder + "/.gx5sim-export-XXXXXX";
    if (::mkdtemp(staging.data()) == nullptr)
        Fail(errno);
    const auto removeStaging = [&] {
        for (const TNamedBytes& file : files)
            ::unlink((staging + '/' + file.name).c_str());
        ::rmdir(staging.c_str());
    };
    try {
        // Each file is on the disk, and in its folder, before any is renamed into place.
        for (const TNamedBytes& file : files)
            CreateNew(staging + '/' + file.name, file.bytes);
        for (const TNamedBytes& file : files) {
            const std::string from = staging + '/' + file.name;
            const std::string to = folder + '/' + file.name;
            if (Sys([&] { return ::rename(from.c_str(), to.c_str()); }) != 0)
                Fail(errno);
        }
        SyncFolder(OpenFolder(folder).Get());
    } catch (...) {
        removeStaging();
        throw;
    }
    removeStaging();
}

void WriteFileToNativePath(const QByteArray& nativePath, std::string_view bytes) {
    const std::string target = FollowLinks(nativePath.toStdString());
    struct stat old {};
    if (Sys([&] { return ::stat(target.c_str(), &old); }) != 0) {
        if (errno != ENOENT)
            Fail(errno);
        RemoveLeftovers(target);
        CreateNew(target, bytes);
        return;
    }
    if (!S_ISREG(old.st_mode))
        FailNotRegular();
    RemoveLeftovers(target);
    if (old.st_nlink == 1 && ReplaceByRename(target, bytes, old))
        return;
    WriteInPlace(target, bytes);
}

} // namespace gx5
