#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace gx5 {

enum class TChannel { Flash1, Flash2 };

inline constexpr int kSequenceCount = 8;
inline constexpr int kSlotCount = 2 * kSequenceCount;

// Row 0 is Flash 1, row 1 Flash 2: the one place a channel becomes an index.
constexpr std::size_t ChannelIndex(TChannel channel) {
    return channel == TChannel::Flash1 ? 0 : 1;
}

// The channel of a row index, 0 or 1.
constexpr TChannel ChannelAt(std::size_t index) {
    return index == 0 ? TChannel::Flash1 : TChannel::Flash2;
}

// A channel's name: "Flash 1" or "Flash 2", the keyword of the output for scripts and the
// English the window translates. The one place the names are made.
const char* ChannelKeyword(TChannel channel);

// The sixteen slot texts in set file order: index 2n is sequence n Flash 1, 2n + 1 its Flash 2.
using TSlotTexts = std::array<std::string, kSlotCount>;

// The Set: eight sequences (0 to 7), each with a Flash 1 and a Flash 2 slot text. Texts are
// held verbatim, whether they parse or not; the only change made on storing is that a text
// keeps just what stands before its first NUL byte.
//
// Each text is held once and shared between copies of the Set, so a copy (an undo step) costs
// sixteen pointers however long the texts are.
class TSequenceSet {
public:
    // The default Set the program starts with.
    TSequenceSet();

    const std::string& Text(int sequence, TChannel channel) const;
    const std::string& Text(int slot) const;
    // The text as it is held: a text never changes while it is held, so two equal pointers
    // mean equal texts, and whatever was worked out from a text holds while its pointer does.
    const std::shared_ptr<const std::string>& HeldText(int sequence, TChannel channel) const;
    void SetText(int sequence, TChannel channel, std::string_view text);

    TSlotTexts SlotTexts() const;
    // Replaces all sixteen texts at once; nothing is left half-replaced if memory runs out.
    void ReplaceSlotTexts(TSlotTexts texts);

    // Position of a slot in file order.
    static int SlotIndex(int sequence, TChannel channel);

    friend bool operator==(const TSequenceSet& a, const TSequenceSet& b);

private:
    std::array<std::shared_ptr<const std::string>, kSlotCount> m_texts;
};

} // namespace gx5
