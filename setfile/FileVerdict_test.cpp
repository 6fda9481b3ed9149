#include "FileVerdict.h"

#include <gtest/gtest.h>

#include <string>

namespace gx5 {
namespace {

// One sentence for each kind of file that is no Set, said through the words it is given, so
// the window, the page and the command line say the same.
TEST(FileVerdict, SaysWhyAFileIsNoSetInTheWordsItIsGiven) {
    const TWordBook marked{[](const char* context, const char* source, int) {
                               return std::string("<") + context + ":" + source + ">";
                           },
                           '.'};
    EXPECT_EQ(FileVerdictReason(EnglishWords(), TFileVerdict::Set), "");
    EXPECT_EQ(NotLoadedSentence(EnglishWords(), TFileVerdict::TooLarge, "Big.txt"),
              "Big.txt was not loaded: its first 16 lines are longer than 64 MiB.");
    EXPECT_EQ(NotLoadedSentence(EnglishWords(), TFileVerdict::NotSetFile, "Photo.png"),
              "Photo.png was not loaded: it is not a set file: it holds a NUL byte, as a "
              "picture, a document, an archive or a program does.");
    EXPECT_EQ(NotLoadedSentence(marked, TFileVerdict::TooLarge, "%2"),
              "<gx5::TFileVerdict:%2 was not loaded: <gx5::TFileVerdict:its first 16 lines are "
              "longer than 64 MiB>.>")
        << "the name is filled in once and never read again as a template";
}

// Fed in pieces as a file is read: a NUL in any piece of the sixteen lines counts.
TEST(FileVerdict, JudgesWhatWasReadInPieces) {
    TSetFileReader reader;
    reader.Feed("O-O-\r\n--\x1a"
                "abc");
    EXPECT_EQ(JudgeRead(reader, false), TFileVerdict::Set);
    reader.Feed(std::string("d\0e\n", 4));
    EXPECT_EQ(JudgeRead(reader, false), TFileVerdict::NotSetFile);
    TSetFileReader unfinished;
    unfinished.Feed(std::string(100, 'O'));
    EXPECT_EQ(JudgeRead(unfinished, true), TFileVerdict::TooLarge);
    EXPECT_EQ(JudgeRead(unfinished, false), TFileVerdict::Set);
}

} // namespace
} // namespace gx5
