/*
 * Converts slot texts to and from UTF-16 one character at a time, leaving each mapping to the code
 * page functions.
 */
#include "SlotTextStrings.h"

#include "model/CodePage.h"

namespace gx5 {

QString DecodeSlotText(std::string_view bytes) {
    // Uninitialized is fine because the loop writes exactly one unit per byte.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(SlotCharToUnicode(byte));
    return text;
}

std::string EncodeSlotText(QStringView text) {
    // A character outside the Basic Multilingual Plane, two UTF-16 units, is one "?".
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        // Skips the low half; character still holds the high half, which becomes the single mark.
        if (character.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        bytes.push_back(character.isSurrogate() ? '?' : UnicodeToSlotChar(character.unicode()));
    }
    return bytes;
}

} // namespace gx5
