/*
 * Moves slot texts to and from the system clipboard; a text that is too long is refused whole, and
 * only the lines asked for are converted.
 */
#include "ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>

#include "CodePage.h"

namespace gx5 {

std::optional<TSlotTexts> ClipboardLines(int count) {
    const QString text = QGuiApplication::clipboard()->text();
    if (text.size() > kLongestClipboardText)
        return std::nullopt;
    // With count 2, "a\nb\nc" leaves end at 3, so "a\nb" is read.
    qsizetype end = -1;
    for (int line = 0; line < count; ++line) {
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
