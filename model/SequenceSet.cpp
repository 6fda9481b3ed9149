#include "SequenceSet.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace gx5 {

namespace {

const TSlotTexts kDefaultTexts = {
    "O---------------", "--O-------------", // 0
    "O-O-------------", "------O---------", // 1
    "O-O-------------", "----O-----O-----", // 2
    "O-------O-------", "--------O-O-----", // 3
    "O-O-O-----------", "------O---O-----", // 4
    "O---------------", "----O-O-O-------", // 5
    "OOOOOO----------", "--------OOOOOO--", // 6
    "OOO-----OOO-----", "----OOO-----OOO-", // 7
};

std::string UpToFirstNul(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

} // namespace

TSequenceSet::TSequenceSet() : m_texts(kDefaultTexts) {}

int TSequenceSet::SlotIndex(int sequence, TChannel channel) {
    assert(sequence >= 0 && sequence < kSequenceCount);
    return 2 * sequence + (channel == TChannel::Flash1 ? 0 : 1);
}

const std::string& TSequenceSet::Text(int sequence, TChannel channel) const {
    return m_texts[static_cast<std::size_t>(SlotIndex(sequence, channel))];
}

void TSequenceSet::SetText(int sequence, TChannel channel, std::string_view text) {
    m_texts[static_cast<std::size_t>(SlotIndex(sequence, channel))] = UpToFirstNul(text);
}

TSlotTexts TSequenceSet::SlotTexts() const {
    return m_texts;
}

void TSequenceSet::ReplaceSlotTexts(TSlotTexts texts) {
    // Cut in place and moved in: nothing is allocated, so no slot can be left half-replaced.
    for (auto& text : texts)
        text.erase(std::min(text.find('\0'), text.size()));
    m_texts = std::move(texts);
}

} // namespace gx5
