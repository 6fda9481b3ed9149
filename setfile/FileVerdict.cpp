/*
 * Decides whether the bytes read from a file make a Set and words the refusal if they do not.
 * JudgeRead holds the rule for a reader that was fed piece by piece, and JudgeFileBytes feeds one
 * itself and asks JudgeRead. The sentences take their reason from FileVerdictReason, so the
 * verdict is worded in one place.
 */
#include "FileVerdict.h"

#include "model/Translatable.h"

namespace gx5 {

namespace {

constexpr const char* kContext = "gx5::TFileVerdict";

} // namespace

TFileVerdict JudgeRead(const TSetFileReader& reader, bool moreThanBudget) {
    // Size is judged first, so an unfinished file over the budget is too large even if it also
    // held a NUL. An unfinished file with nothing more to come is simply short, and its missing
    // lines are empty texts.
    if (!reader.IsComplete() && moreThanBudget)
        return TFileVerdict::TooLarge;
    // A slot text never holds a NUL: a file that does is a picture, a document, an archive or a
    // program picked by mistake, however its first bytes look.
    if (reader.HeldNul())
        return TFileVerdict::NotSetFile;
    return TFileVerdict::Set;
}

TFileVerdict JudgeFileBytes(std::string_view bytes) {
    TSetFileReader reader;
    // The reader gets no more than the budget, while the full size tells whether more followed; a
    // single byte beyond it is enough.
    reader.Feed(bytes.substr(0, kLoadBudgetBytes));
    return JudgeRead(reader, bytes.size() > kLoadBudgetBytes);
}

std::string FileVerdictReason(const TWordBook& words, TFileVerdict verdict) {
    switch (verdict) {
    case TFileVerdict::TooLarge:
        return words.translate(
            kContext,
            GX5_TRANSLATABLE("gx5::TFileVerdict", "its first 16 lines are longer than 64 MiB"), -1);
    case TFileVerdict::NotSetFile:
        return words.translate(
            kContext,
            GX5_TRANSLATABLE("gx5::TFileVerdict",
                             "it is not a set file: it holds a NUL byte, as a picture, a document, "
                             "an archive or a program does"),
            -1);
    case TFileVerdict::Set:
        break;
    }
    return {};
}

std::string NotLoadedSentence(const TWordBook& words, TFileVerdict verdict,
                              std::string_view shownName) {
    // Name and reason go in as values, so a file named "%2" is shown as it is and is not replaced
    // by the reason.
    return Filled(words.translate(kContext,
                                  GX5_TRANSLATABLE("gx5::TFileVerdict", "%1 was not loaded: %2."),
                                  -1),
                  {std::string(shownName), FileVerdictReason(words, verdict)});
}

std::string ReadUpToNulSentence(const TWordBook& words, std::string_view shownName) {
    return Filled(words.translate(kContext,
                                  GX5_TRANSLATABLE("gx5::TFileVerdict",
                                                   "%1: %2. Each of its lines was read up to its "
                                                   "first NUL byte; Undo gives back the Set "
                                                   "from before."),
                                  -1),
                  {std::string(shownName), FileVerdictReason(words, TFileVerdict::NotSetFile)});
}

} // namespace gx5
