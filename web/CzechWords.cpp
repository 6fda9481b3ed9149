/*
 * Finds a text by context and source in the sorted table, picks its form for the count and writes
 * the count over "%n"; a text without a row keeps its source words.
 */
#include "CzechWords.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace gx5 {

namespace {

// Qt's rule for Czech: 1; 2 to 4; anything else.
int CzechForm(int count) {
    return count == 1 ? 0 : count >= 2 && count <= 4 ? 1 : 2;
}

std::string Translate(const char* context, const char* source, int count) {
    const auto* end = kCzechWords + kCzechWordCount;
    const auto* found = std::lower_bound(
        kCzechWords, end, std::pair<std::string_view, std::string_view>(context, source),
        [](const TTranslation& row, const std::pair<std::string_view, std::string_view>& key) {
            return std::pair<std::string_view, std::string_view>(row.context, row.source) < key;
        });
    // The search may stop at a later row, so both strings are compared again; a negative count or
    // an empty second form takes form 0.
    std::string text = found != end && std::string_view(found->context) == context &&
                               std::string_view(found->source) == source
                           ? found->forms[count >= 0 && found->forms[1][0] ? CzechForm(count) : 0]
                           : source;
    if (const std::size_t at = text.find("%n"); at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    return text;
}

} // namespace

const TWordBook& CzechWordBook() {
    // Lives until the program ends, so a caller may keep its address.
    static const TWordBook czech{Translate, ','};
    return czech;
}

} // namespace gx5
