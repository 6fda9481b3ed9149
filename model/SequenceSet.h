#pragma once

#include <array>
#include <string>
#include <string_view>

namespace gx5 {

enum class TChannel { Flash1, Flash2 };

inline constexpr int kSequenceCount = 8;
inline constexpr int kSlotCount = 2 * kSequenceCount;

// The sixteen slot texts in set file order: index 2n is sequence n Flash 1, 2n + 1 its Flash 2.
using TSlotTexts = std::array<std::string, kSlotCount>;

// The Set: eight sequences (0 to 7), each with a Flash 1 and a Flash 2 slot text. Texts are
// held verbatim, whether they parse or not; the only change made on storing is that a text
// keeps just what stands before its first NUL byte.
class TSequenceSet {
public:
    // The default Set the program starts with.
    TSequenceSet();

    const std::string& Text(int sequence, TChannel channel) const;
    void SetText(int sequence, TChannel channel, std::string_view text);

    TSlotTexts SlotTexts() const;
    void ReplaceSlotTexts(TSlotTexts texts);

    // Position of a slot in file order.
    static int SlotIndex(int sequence, TChannel channel);

    friend bool operator==(const TSequenceSet&, const TSequenceSet&) = default;

private:
    TSlotTexts m_texts;
};

} // namespace gx5
