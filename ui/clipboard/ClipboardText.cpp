/*
 * Carries slot texts between the system clipboard and the bytes of the Set. On X11 a worker thread
 * fetches the raw bytes and posts them to the context's thread, where they are converted, checked
 * against the bound and answered. Read belongs on that same thread, because it shares m_waiting
 * with the posted answer without a lock; m_stopping, which the worker also uses, is atomic.
 */
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMetaObject>

#include <utility>

#include "SlotTextStrings.h"
#include "platform/X11Selection.h"

namespace gx5 {

namespace {

// A text of at most kLongestClipboardText characters takes at most four bytes a character.
constexpr std::size_t kLongestClipboardBytes = 4 * static_cast<std::size_t>(kLongestClipboardText);
using TStatus = TClipboardContent::TStatus;

// A text over the bound is refused whole, not cut, so a paste never stores part of it.
TClipboardContent Bounded(QString text) {
    if (text.size() > kLongestClipboardText)
        return {TStatus::TooLong, {}};
    if (text.isEmpty())
        return {TStatus::NoText, {}};
    return {TStatus::Text, std::move(text)};
}

TClipboardContent QtClipboardText() {
    return Bounded(QGuiApplication::clipboard()->text());
}

} // namespace

TClipboardReader::TClipboardReader(QObject* context) : m_context(context) {}

TClipboardReader::~TClipboardReader() {
    // Set before the wait, so that the read can end early instead of running to its time limit.
    // The wait is needed because the worker uses this object's flag.
    m_stopping = true;
    if (m_read)
        m_read->wait();
}

void TClipboardReader::Read(TAnswer answer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return answer(QtClipboardText());
    if (m_waiting)
        return answer({TStatus::Busy, {}});
    m_waiting = true;
    QThread* read = QThread::create([this, answer = std::move(answer)] {
        TSelectionText selection =
            ReadX11Clipboard(kLongestClipboardBytes, kClipboardTimeoutMs, m_stopping);
        QMetaObject::invokeMethod(
            m_context,
            [this, answer, selection = std::move(selection)] {
                // Cleared before the answer is called, so an answer that starts another read is
                // not told Busy.
                m_waiting = false;
                using R = TSelectionText::TResult;
                switch (selection.result) {
                case R::Text:
                    return answer(Bounded(selection.utf8 ? QString::fromUtf8(selection.bytes)
                                                         : QString::fromLatin1(selection.bytes)));
                case R::TooLong:
                    return answer({TStatus::TooLong, {}});
                case R::NoText:
                    return answer({TStatus::NoText, {}});
                case R::Failed:
                    return answer({TStatus::Failed, {}});
                case R::NoDisplay:
                    // Falls back to Qt's clipboard, which is used here on the context's thread and
                    // not on the worker.
                    return answer(QtClipboardText());
                }
            },
            Qt::QueuedConnection);
    });
    read->setParent(m_context);
    QObject::connect(read, &QThread::finished, read, &QObject::deleteLater);
    m_read = read;
    read->start();
}

TSlotTexts ClipboardLines(const QString& text, int count) {
    qsizetype end = -1;
    for (int line = 0; line < count; ++line) {
        // For "a\nb\nc" and a count of 2 the breaks are found at 1 and 3, so the first 3
        // characters are kept. With too few breaks end is -1 and the whole text is taken.
        end = text.indexOf(QLatin1Char('\n'), end + 1);
        if (end < 0)
            break;
    }
    return ReadSetFile(EncodeSlotText(end < 0 ? QStringView(text) : QStringView(text).left(end)));
}

void PutOnClipboard(const std::string& bytes) {
    QGuiApplication::clipboard()->setText(DecodeSlotText(bytes));
}

} // namespace gx5
