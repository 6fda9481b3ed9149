#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace gx5 {

// What stopped or spoiled the reading of a list of names.
struct TNameListFault {
    enum class TKind {
        Unreadable, // the list cannot be opened or read, or is a device (its whole text is lost)
        NulInName,  // a name of a line-ended list holds a NUL: a list for --null, read without it
        NameTooLong // longer than any path the system opens; skipped, the list goes on
    };
    TKind kind;
    long long line; // the name's line (or place in a NUL-ended list), 0 for the whole list
    QString what;
};

// Opens what a command reads from start to end: standard input for "-", else a regular file, a
// pipe or a socket; a device or a folder is refused. Returns the descriptor (the caller closes
// it unless it is standard input), or -1 with why set to the reason in a few words.
int OpenInputStream(const QByteArray& path, QString& why);

// The whole of such an input, at most longest bytes, or nothing with why set.
std::optional<QByteArray> ReadInputStream(const QByteArray& path, qsizetype longest, QString& why);

// Reads the names of a --files-from list (- for standard input) one at a time and calls visit
// for each as soon as it is read, so output starts at once and memory does not grow with the
// list. Names end at a line end (a CR before it is taken off too, for lists written on
// Windows) or, with namesEndWithNul, at a NUL; empty names are skipped. A regular file, a pipe
// or a socket is read; a device or a folder is refused. Each fault is handed to fault; reading
// stops at any but NameTooLong. Returns whether the whole list was read without a fault.
bool ForEachListedName(const QByteArray& list, bool namesEndWithNul,
                       const std::function<void(const QByteArray&)>& visit,
                       const std::function<void(const TNameListFault&)>& fault);

} // namespace gx5
