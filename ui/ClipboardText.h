#pragma once

#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setfile/SetFileFormat.h"

class QObject;

namespace gx5 {

// The clipboard carries slot texts as plain text in the slot fields' code page, so patterns
// travel to and from any editor.

// The most characters a paste takes from the clipboard: far beyond any pattern, and small
// enough that a paste never stops the lamps.
inline constexpr qsizetype kLongestClipboardText = qsizetype{1} << 20;

// Reads the clipboard's text for a paste without stopping the window. On X11 the text comes
// over a connection of its own on a thread of its own, and no more of it than the bound
// allows is transferred; elsewhere it is Qt's clipboard, read at once.
class TClipboardReader {
public:
    // The clipboard's text (empty when it holds none), or nothing when it holds more than
    // kLongestClipboardText characters.
    using TAnswer = std::function<void(std::optional<QString> text)>;

    // context: the object on whose thread, and for as long as it lives, answers are given.
    explicit TClipboardReader(QObject* context);
    ~TClipboardReader(); // stops reads still going on; their answers never come
    TClipboardReader(const TClipboardReader&) = delete;
    TClipboardReader& operator=(const TClipboardReader&) = delete;

    // Answers later, from the event loop, on X11; at once elsewhere.
    void Read(TAnswer answer);

private:
    QObject* m_context;
    std::atomic<bool> m_stopping{false};
    // Reads still going on; each deletes itself when it ends.
    std::vector<QPointer<QThread>> m_reads;
};

// The first `count` lines of a clipboard text as slot texts, read by the set file's line
// rules; only those lines are converted.
TSlotTexts ClipboardLines(const QString& text, int count);

// Puts slot text bytes (lines separated by "\n") on the clipboard.
void PutOnClipboard(const std::string& bytes);

} // namespace gx5
