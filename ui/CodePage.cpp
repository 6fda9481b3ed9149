#include "CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace gx5 {

namespace {

// The code page both ways as tables, made once from Qt's own converter: a paste of a long
// text is then one lookup per character, not a converter call.
struct TCodePageTables {
    std::array<char16_t, 256> toUnicode{};
    std::array<char, 0x10000> fromUnicode{};

    TCodePageTables() {
        fromUnicode.fill('?');
        QStringDecoder decoder("windows-1250", QStringConverter::Flag::Stateless);
        for (int byte = 0; byte < 256; ++byte) {
            decoder.resetState(); // each byte on its own, its error its own
            const char single = static_cast<char>(byte);
            const QString character = decoder.decode(QByteArrayView(&single, 1));
            const bool mapped = !decoder.hasError() && character.size() == 1 &&
                                character[0] != QChar::ReplacementCharacter;
            toUnicode[static_cast<std::size_t>(byte)] =
                mapped ? character[0].unicode() : char16_t{QChar::ReplacementCharacter};
            if (mapped)
                fromUnicode[character[0].unicode()] = single;
        }
    }
};

const TCodePageTables& Tables() {
    static const TCodePageTables tables;
    return tables;
}

} // namespace

QString DecodeSlotText(std::string_view bytes) {
    // Below 0x80 the code page is ASCII. The Set's texts normally use only those bytes, and
    // for them the window needs no table: the table, which costs Qt's converter and its data,
    // is made when a text first holds another byte.
    if (std::all_of(bytes.begin(), bytes.end(),
                    [](char byte) { return static_cast<unsigned char>(byte) < 0x80; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const auto& toUnicode = Tables().toUnicode;
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(toUnicode[static_cast<unsigned char>(byte)]);
    return text;
}

std::string EncodeSlotText(QStringView text) {
    // A character the code page lacks becomes "?", also one outside the Basic Multilingual
    // Plane, which takes two UTF-16 units.
    const auto& fromUnicode = Tables().fromUnicode;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
            ++at;
        bytes.push_back(character.isSurrogate() ? '?' : fromUnicode[character.unicode()]);
    }
    return bytes;
}

} // namespace gx5
