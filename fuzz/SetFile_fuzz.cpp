// Any bytes as a set file: reading must keep its promises, however the bytes arrive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "setfile/SetFileFormat.h"

namespace {

void Check(bool holds) {
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const gx5::TSlotTexts whole = gx5::ReadSetFile(bytes);

    // No text holds a NUL, a CR or an LF (so never a CR LF either).
    for (const auto& text : whole)
        Check(text.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos);

    // The loader reads in chunks: any chunking gives the same texts. The chunk size comes
    // from the data so the fuzzer explores boundaries too.
    const std::size_t chunk = size == 0 ? 1 : 1 + data[0] % 7;
    gx5::TSetFileReader reader;
    for (std::size_t at = 0; at < size; at += chunk)
        reader.Feed(bytes.substr(at, chunk));
    Check(reader.Texts() == whole);

    // Texts without line ends, NUL or 0x1A survive a write and a read unchanged.
    bool plain = true;
    for (const auto& text : whole)
        plain = plain && text.find('\x1A') == std::string::npos;
    if (plain)
        Check(gx5::ReadSetFile(gx5::WriteSetFile(whole)) == whole);

    // Storing the texts into a Set changes none of them.
    gx5::TSequenceSet set;
    set.ReplaceSlotTexts(whole);
    Check(set.SlotTexts() == whole);
    return 0;
}
