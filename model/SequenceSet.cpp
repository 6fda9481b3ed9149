/*
 * Stores the sixteen slot texts as shared pointers to constant strings, filled with the default
 * texts at construction. Both SetText and ReplaceSlotTexts pass through Held, which allocates a
 * new string, so a write replaces a slot's pointer and leaves copies of the Set that share the old
 * string unchanged. Access by sequence and channel goes through SlotIndex, which gives the same
 * file order as the bulk calls use.
 */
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

// Without a NUL, find gives npos; min turns that into the size, so erase removes nothing instead
// of throwing.
std::shared_ptr<const std::string> Held(std::string text) {
    text.erase(std::min(text.find('\0'), text.size()));
    return std::make_shared<const std::string>(std::move(text));
}

} // namespace

const char* ChannelKeyword(TChannel channel) {
    return channel == TChannel::Flash1 ? "Flash 1" : "Flash 2";
}

TSequenceSet::TSequenceSet() {
    ReplaceSlotTexts(kDefaultTexts);
}

// Sequence 3, Flash 2 is slot 2 * 3 + 1 = 7. The caller must pass a sequence from 0 to 7.
int TSequenceSet::SlotIndex(int sequence, TChannel channel) {
    assert(sequence >= 0 && sequence < kSequenceCount);
    return 2 * sequence + static_cast<int>(ChannelIndex(channel));
}

const std::string& TSequenceSet::Text(int sequence, TChannel channel) const {
    return Text(SlotIndex(sequence, channel));
}

const std::string& TSequenceSet::Text(int slot) const {
    assert(slot >= 0 && slot < kSlotCount);
    return *m_texts[static_cast<std::size_t>(slot)];
}

// The reference is to the slot itself and shows the new pointer after a later SetText; copy the
// pointer to keep hold of the old text.
const std::shared_ptr<const std::string>& TSequenceSet::HeldText(int sequence,
                                                                 TChannel channel) const {
    return m_texts[static_cast<std::size_t>(SlotIndex(sequence, channel))];
}

void TSequenceSet::SetText(int sequence, TChannel channel, std::string_view text) {
    m_texts[static_cast<std::size_t>(SlotIndex(sequence, channel))] = Held(std::string(text));
}

TSlotTexts TSequenceSet::SlotTexts() const {
    TSlotTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = *m_texts[i];
    return texts;
}

void TSequenceSet::ReplaceSlotTexts(TSlotTexts texts) {
    // Built aside and swapped in, so running out of memory half-way changes no slot.
    std::array<std::shared_ptr<const std::string>, kSlotCount> replaced;
    for (std::size_t i = 0; i < texts.size(); ++i)
        replaced[i] = Held(std::move(texts[i]));
    m_texts = std::move(replaced);
}

bool operator==(const TSequenceSet& a, const TSequenceSet& b) {
    for (std::size_t i = 0; i < a.m_texts.size(); ++i) {
        // Slots still shared between copies are settled by the pointer alone. Equal texts stored
        // separately have different pointers, so the contents decide there.
        if (a.m_texts[i] != b.m_texts[i] && *a.m_texts[i] != *b.m_texts[i])
            return false;
    }
    return true;
}

} // namespace gx5
