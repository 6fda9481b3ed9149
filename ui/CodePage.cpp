#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace gx5 {

namespace {

constexpr const char* kCodePage = "windows-1250";

} // namespace

QString DecodeSlotText(std::string_view bytes) {
    QStringDecoder decoder(kCodePage);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string EncodeSlotText(QStringView text) {
    // One character at a time: the converter's own substitute for a character it cannot map
    // may be 0x1A, which a set file reads as the end of a line.
    std::optional<QStringEncoder> encoder(std::in_place, kCodePage,
                                          QStringConverter::Flag::Stateless);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size();) {
        const bool pair =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
        const QStringView character = text.mid(at, pair ? 2 : 1);
        at += character.size();
        const QByteArray encoded = encoder->encode(character);
        const bool held = !encoder->hasError() && encoded.size() == 1 &&
                          (encoded[0] != '\x1A' || character[0] == QChar(0x1A)) &&
                          (encoded[0] != '?' || character[0] == QLatin1Char('?'));
        bytes.push_back(held ? encoded[0] : '?');
        // An error stays with the converter, resetState() included: the next character
        // gets a fresh one.
        if (!held)
            encoder.emplace(kCodePage, QStringConverter::Flag::Stateless);
    }
    return bytes;
}

} // namespace gx5
