#pragma once

#include <QByteArray>

#include <atomic>
#include <cstddef>

namespace gx5 {

// The X11 clipboard's text as its owner gives it, read over a connection of its own, so that
// it can run on any thread while the window goes on, and stopped as soon as it passes a bound:
// a clipboard of 100 MB is never transferred whole (Qt's own clipboard fetches all of it on
// the GUI thread).
struct TSelectionText {
    enum class TResult {
        Text,      // bytes holds the whole text
        TooLong,   // more than maxBytes: the rest was not read
        NoText,    // nothing on the clipboard, or nothing convertible to text
        Failed,    // the owner did not answer in time, or went away during the transfer
        NoDisplay, // no X display to ask (another platform, or the connection failed)
    };
    TResult result = TResult::NoDisplay;
    QByteArray bytes;
    bool utf8 = true; // else Latin-1 (the STRING type)
};

// Reads the CLIPBOARD selection as UTF8_STRING (else STRING) from the display in $DISPLAY.
// Gives up when the whole read has taken timeoutMs, however the owner drips its text, or as
// soon as cancelled is set; the connection is closed before this returns.
TSelectionText ReadX11Clipboard(std::size_t maxBytes, int timeoutMs,
                                const std::atomic<bool>& cancelled);

} // namespace gx5
