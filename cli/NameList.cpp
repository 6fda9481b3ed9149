/*
 * Reads what a command takes as a stream, either whole within a size limit or as a list of names
 * handed on one at a time. Both readers get their descriptor from OpenInputStream, which turns
 * away what is not a regular file, pipe or socket, and both close it again unless it is standard
 * input. A failure leaves as a short reason, taken from errno or translated, and nothing is
 * printed here.
 */
#include "NameList.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "i18n/Tr.h"

namespace gx5 {

namespace {

// Has to stay the same text as the context in the QT_TRANSLATE_NOOP marks, since translations are
// filed under that literal.
constexpr const char* kContext = "gx5::TCommandLine";

QString Reason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

int OpenInputStream(const QByteArray& path, QString& why) {
    if (path == "-")
        return STDIN_FILENO;
    const auto refuse = [&](const QString& what) {
        why = what;
        return -1;
    };
    // A device is looked at before it is opened, since opening one can already do something
    // (a tape rewinds), and /dev/zero would never end.
    const auto streams = [](const struct stat& info) {
        return S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode);
    };
    const QString notAStream =
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "Not a regular file or pipe"));
    struct stat info {};
    // stat follows symbolic links, so a link is judged by what it leads to: one that points at a
    // device is refused like the device.
    if (::stat(path.constData(), &info) != 0)
        return refuse(Reason(errno));
    if (!streams(info))
        return refuse(notAStream);
    int fd = -1;
    // Opening a pipe can wait for a writer, and a signal during that wait ends the call with
    // EINTR, which is no failure of the path.
    do {
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return refuse(Reason(errno));
    if (::fstat(fd, &info) != 0 || !streams(info)) { // swapped since it was looked at
        ::close(fd);
        return refuse(notAStream);
    }
    return fd;
}

// The caller passes why empty: any text in it, even from before the call, counts as a failure and
// ends the loop after the first read.
std::optional<QByteArray> ReadInputStream(const QByteArray& path, qsizetype longest,
                                          QString& why) {
    const int fd = OpenInputStream(path, why);
    if (fd < 0)
        return std::nullopt;
    QByteArray text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // The size is tested before the piece is appended, so text never grows past longest. With
        // longest 100, a read of 60 bytes and then one of 50 is refused at 110, while exactly 100
        // bytes pass.
        if (got < 0)
            why = Reason(errno);
        else if (text.size() + got > longest)
            why = Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine", "The file is too large"));
        if (got <= 0 || !why.isEmpty())
            break;
        text.append(buffer, got);
    }
    if (fd != STDIN_FILENO)
        ::close(fd);
    if (!why.isEmpty())
        return std::nullopt;
    return text;
}

bool ForEachListedName(const QByteArray& list, bool namesEndWithNul,
                       const std::function<void(const QByteArray&)>& visit,
                       const std::function<void(const TNameListFault&)>& fault) {
    QString why;
    const int fd = OpenInputStream(list, why);
    if (fd < 0) {
        fault({TNameListFault::TKind::Unreadable, 0, why});
        return false;
    }
    const char end = namesEndWithNul ? '\0' : '\n';
    QByteArray name;
    long long line = 1;
    bool tooLong = false;
    bool clean = true;
    std::optional<TNameListFault> stop;
    // One name is done: handed on, or said when it cannot be a name.
    const auto finishName = [&] {
        // The CR is taken off here and not while reading, because it and its line end can arrive
        // in two different reads.
        if (!namesEndWithNul && name.endsWith('\r'))
            name.chop(1);
        if (tooLong) {
            fault({TNameListFault::TKind::NameTooLong, line, Reason(ENAMETOOLONG)});
            clean = false;
        } else if (!name.isEmpty()) {
            visit(name);
        }
        name.clear();
        tooLong = false;
        // Empty and overlong names count too, so a fault's number is the name's real place in the
        // list.
        ++line;
    };
    char buffer[65536];
    while (!stop) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            stop = TNameListFault{TNameListFault::TKind::Unreadable, 0, Reason(errno)};
            break;
        }
        // The last name may lack its end mark; it is finished here, or it would be lost.
        if (got == 0) {
            if (!name.isEmpty() || tooLong)
                finishName();
            break;
        }
        // One read can hold many names or only a part of one, so name, tooLong and line carry over
        // from buffer to buffer.
        for (const char* at = buffer; at < buffer + got && !stop;) {
            const char* const last = buffer + got;
            const auto* found = static_cast<const char*>(std::memchr(at, end, std::size_t(last - at)));
            const char* const piece = found ? found : last;
            // Only the bytes up to the next line end are searched, so the names finished before
            // the NUL have been visited already and the name that holds it is not.
            if (!namesEndWithNul && std::memchr(at, '\0', std::size_t(piece - at))) {
                stop = TNameListFault{
                    TNameListFault::TKind::NulInName, line,
                    Tr(kContext, QT_TRANSLATE_NOOP("gx5::TCommandLine",
                                                   "a name holds a NUL byte; a list of names "
                                                   "that end with NUL (find -print0) needs --null"))};
                break;
            }
            // A name no system call would take is not kept whole: only that it was too long.
            if (!tooLong && name.size() + (piece - at) > PATH_MAX) {
                tooLong = true;
                name.clear();
            }
            // After the limit is passed, the rest of the name is read over without being kept,
            // until its end mark lets finishName report it.
            if (!tooLong)
                name.append(at, piece - at);
            at = piece;
            if (found) {
                finishName();
                ++at;
            }
        }
    }
    if (fd != STDIN_FILENO)
        ::close(fd);
    if (stop)
        fault(*stop);
    return clean && !stop;
}

} // namespace gx5
