#include "SharedPage.h"

#include <cassert>

#include "WebPageData.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

namespace {

// Where the page reads its Set from: empty in the template.
constexpr std::string_view kSetField = R"(<meta name="gx5-set" content="">)";
constexpr std::string_view kNameField = R"(<meta name="gx5-set-name" content="">)";

std::string Field(std::string_view field, const std::string& value) {
    std::string filled(field);
    filled.insert(filled.size() - 2, value);
    return filled;
}

} // namespace

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        unsigned value = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1)
            value |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2)
            value |= static_cast<unsigned char>(bytes[at + 2]);
        text += kDigits[(value >> 18) & 63];
        text += kDigits[(value >> 12) & 63];
        text += left > 1 ? kDigits[(value >> 6) & 63] : '=';
        text += left > 2 ? kDigits[value & 63] : '=';
    }
    return text;
}

std::string_view WebPageTemplate() {
    return {reinterpret_cast<const char*>(kWebPage), kWebPageSize};
}

std::string SharedPage(std::string_view setFileBytes, std::string_view fileName) {
    std::string page(WebPageTemplate());
    const std::size_t set = page.find(kSetField);
    assert(set != std::string::npos);
    page.replace(set, kSetField.size(), Field(kSetField, Base64(setFileBytes)));
    const std::size_t name = page.find(kNameField);
    assert(name != std::string::npos);
    page.replace(name, kNameField.size(), Field(kNameField, Base64(fileName)));
    return page;
}

QByteArray PageOf(const TSequenceSet& set, const QString& fileName) {
    return QByteArray::fromStdString(
        SharedPage(WriteSetFile(set.SlotTexts()), fileName.toUtf8().toStdString()));
}

} // namespace gx5
