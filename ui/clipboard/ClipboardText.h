#pragma once

#include <QPointer>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "setfile/SetFileFormat.h"
#include "session/SetSession.h"

class QObject;

namespace gx5 {

// The clipboard carries slot texts as plain text in the slot fields' code page, so patterns
// travel to and from any editor.

// The most characters a paste takes, as every front end takes.
inline constexpr qsizetype kLongestClipboardText = static_cast<qsizetype>(kLongestPaste);

// What a read of the clipboard for a paste found. Only Text is pasted: anything else changes
// nothing, and the window says why.
struct TClipboardContent {
    enum class TStatus {
        Text,    // text holds the clipboard's text
        TooLong, // more than kLongestClipboardText characters
        NoText,  // no owner, or nothing that converts to text
        Failed,  // the owner did not answer in time, or went away during the transfer
        Busy,    // another read for a paste is still waiting
    };
    TStatus status = TStatus::NoText;
    QString text;
};

// Reads the clipboard's text for a paste without stopping the window. On X11 the text comes
// over a connection of its own on a thread of its own, within kClipboardTimeoutMs for the
// whole read, and no more of it than the bound allows is transferred; elsewhere it is Qt's
// clipboard, read at once. At most one read runs at a time.
class TClipboardReader {
public:
    using TAnswer = std::function<void(const TClipboardContent& content)>;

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
    // The read going on, if any; it deletes itself when it ends.
    QPointer<QThread> m_read;
    bool m_waiting = false; // until the read's answer is given
};

// The longest a read waits for the clipboard's owner, for the whole text.
inline constexpr int kClipboardTimeoutMs = 3000;

// The first `count` lines of a clipboard text as slot texts, read by the set file's line
// rules; only those lines are converted.
TSlotTexts ClipboardLines(const QString& text, int count);

// Puts slot text bytes (lines separated by "\n") on the clipboard.
void PutOnClipboard(const std::string& bytes);

} // namespace gx5
