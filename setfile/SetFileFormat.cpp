#include "SetFileFormat.h"

namespace gx5 {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEndOfFileMark = '\x1A';
constexpr char kNul = '\0';
// Every byte with a meaning of its own inside a line.
constexpr std::string_view kSpecialBytes("\n\r\x1A\0", 4);

} // namespace

std::string WriteSetFile(const TSlotTexts& texts) {
    std::size_t size = 0;
    for (const auto& text : texts)
        size += text.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const auto& text : texts) {
        bytes += text;
        bytes += "\r\n";
    }
    return bytes;
}

void TSetFileReader::EndLine() {
    ++m_line;
    m_state = TLineState::Text;
}

bool TSetFileReader::Feed(std::string_view bytes) {
    std::size_t at = 0;
    while (at < bytes.size() && !IsComplete()) {
        if (m_state == TLineState::Skip) {
            // Nothing but the LF matters until the line ends.
            const std::size_t lineEnd = bytes.find(kLineFeed, at);
            if (bytes.substr(at, lineEnd - at).find(kNul) != std::string_view::npos)
                m_heldNul = true;
            if (lineEnd == std::string_view::npos)
                break;
            at = lineEnd + 1;
            EndLine();
            continue;
        }
        if (!m_atFileStart) {
            // Ordinary bytes go into the text a run at a time, so a long line costs one copy.
            const std::size_t special = bytes.find_first_of(kSpecialBytes, at);
            const std::size_t runEnd = special == std::string_view::npos ? bytes.size() : special;
            m_texts[static_cast<std::size_t>(m_line)].append(bytes.substr(at, runEnd - at));
            at = runEnd;
            if (at == bytes.size())
                break;
        }
        const char byte = bytes[at++];
        const bool atFileStart = m_atFileStart;
        m_atFileStart = false;
        if (byte == kLineFeed) {
            EndLine();
            continue;
        }
        // A CR either belongs to a CR LF, where the LF ends the line, or stands alone and is
        // dropped: in both cases it never reaches the text.
        if (byte == kCarriageReturn)
            continue;
        if (byte == kNul)
            m_heldNul = true;
        if (byte == kNul || (byte == kEndOfFileMark && !atFileStart)) {
            m_state = TLineState::Skip;
            continue;
        }
        m_texts[static_cast<std::size_t>(m_line)].push_back(byte);
    }
    return IsComplete();
}

TSlotTexts ReadSetFile(std::string_view bytes) {
    TSetFileReader reader;
    reader.Feed(bytes);
    return reader.Texts();
}

} // namespace gx5

namespace gx5 {

TSlotTexts ReadTextLines(std::string_view bytes, int count) {
    std::size_t end = std::string_view::npos;
    for (int line = 0; line < count; ++line) {
        end = bytes.find('\n', end == std::string_view::npos ? 0 : end + 1);
        if (end == std::string_view::npos)
            break;
    }
    return ReadSetFile(bytes.substr(0, end));
}

std::string SequenceText(const TSequenceSet& set, int sequence) {
    return set.Text(sequence, TChannel::Flash1) + "\n" + set.Text(sequence, TChannel::Flash2);
}

} // namespace gx5
