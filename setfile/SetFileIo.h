#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "FileVerdict.h"
#include "SetFileFormat.h"
#include "model/SequenceSet.h"

namespace gx5 {

// Any failure to open, read, create, write or replace a set file. what() is the reason in a
// few words for the user ("Permission denied", "Not a regular file").
class TSetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that is no Set (JudgeRead): too large, or holding a NUL byte.
class TNotSetFileError : public TSetFileError {
public:
    explicit TNotSetFileError(TFileVerdict verdict);
    TFileVerdict Verdict() const { return m_verdict; }

private:
    TFileVerdict m_verdict;
};

// Why a load, a save or an export failed, in the user's words and language: running out of
// memory included, never a raw exception text.
QString FailureReason(const std::exception& failure);

// Reads the sixteen texts of the set file at path. Only regular files are read, so a FIFO or
// a device never blocks or streams forever; reading stops after the sixteenth line, and a
// file that is no Set (too large, or holding a NUL byte: JudgeRead) is refused with
// TNotSetFileError. Throws TSetFileError.
TSlotTexts ReadSetFileFrom(const QString& path);
// The same for a path given as the file system's own bytes, which need not be valid UTF-8 and
// would not survive a round trip through QString (a name from the command line).
TSlotTexts ReadSetFileFromNativePath(const QByteArray& nativePath);
// The same, but a file holding NUL bytes is read as the set file's rules read it (each line cut
// at its first NUL), and heldNul says so: for Load Set in the window, which loads such a file
// and says it is no set file.
TSlotTexts ReadSetFileCuttingAtNul(const QByteArray& nativePath, bool& heldNul);

// Writes the texts as a set file at path, following symbolic links. A failed save leaves the
// file exactly as it was, and a successful one keeps what the file is:
// - a new file is created with the usual permissions (0666 less the umask);
// - an existing file is replaced by a complete copy written beside it, given the old file's
//   owner, group and mode bits (setgid and sticky included), and swapped in by a rename;
// - a new file or copy has no name until it is complete and synced where the file system
//   allows (O_TMPFILE), so a save killed part-way leaves no stray file; elsewhere the copy
//   is a hidden ".NAME.gx5sim-XXXXXX" beside the target NAME from the start; once the copy
//   is swapped in, the old file has that name until it is removed, so a save killed in its
//   last folder sync leaves it; the next save of NAME removes any such file first;
// - where a rename cannot keep that identity (more than one hard link, an owner the saver
//   cannot give away, a folder that takes no new names), the file is rewritten in place,
//   after its old bytes are kept in memory to be put back if the write fails;
// - anything that is not a regular file is refused and left alone.
// The data reach the disk (the file and, after a rename, its folder are synced) before this
// returns. Throws TSetFileError.
void WriteSetFileTo(const QString& path, const TSlotTexts& texts);

// Writes any bytes at path in the same way: a complete file or none, an existing file keeping
// what it is. Exports are written so too. Throws TSetFileError.
void WriteFileTo(const QString& path, std::string_view bytes);
// The whole of a small file such as a settings file: nothing when there is none. A file that
// is not a regular one (a FIFO is refused, never waited for) or holds more than maxBytes
// throws TSetFileError, as a failed read does.
std::optional<QByteArray> ReadSmallFile(const QByteArray& nativePath, std::size_t maxBytes);

// The same for a path in the file system's own bytes, written exactly as given.
void WriteFileToNativePath(const QByteArray& nativePath, std::string_view bytes);

// Writes files into a folder (made if missing) as one: each is written whole into a hidden
// folder inside it first, and only when all are there are they renamed into place, in their
// order (a site's page last), and the hidden folder removed. A failure before the renames
// leaves the folder as it was. A file in the way is replaced, not written through: a link
// there is replaced by the file. A link as the folder is followed as a save follows one (not
// another user's in a shared sticky folder). Throws TSetFileError.
struct TNamedBytes {
    std::string name; // a plain name, no folder
    std::string_view bytes;
};
void WriteFilesInto(const QByteArray& folderNativePath, const std::vector<TNamedBytes>& files);

// Whether the two paths name one existing file, through links, hard links and other spellings.
bool NameTheSameFile(const QByteArray& firstNativePath, const QByteArray& secondNativePath);

// A write that would replace the file the Set was read from: refused the same way by the
// window's exports and the command line's.
class TSetsOwnFileError : public TSetFileError {
public:
    TSetsOwnFileError();
};
// Throws TSetsOwnFileError when target names setFile (NameTheSameFile); an empty setFile is
// none.
void RefuseTheSetsOwnFile(const QByteArray& targetNativePath, const QByteArray& setFileNativePath);

// The kinds of file system call a load or a save makes.
enum class TFileCall {
    Any,        // any other call
    FileSync,   // fsync of a file's data
    FolderSync, // fsync of the folder that a new name went into
};

// A seam for tests (see FileFaults.h): called before each file system call of a load or a
// save; when it returns true, the call fails with the errno the hook set, as if the system
// had failed it. The program sets none.
using TFileCallHook = bool (*)(TFileCall call);
void SetFileCallHook(TFileCallHook hook);

} // namespace gx5
