/*
 * Tests the exported page as plain text and the site against real temporary folders. MetaContent
 * reads back what the page carries in its meta tags. The page is compared with the template both
 * by content and by length, so a stray addition shows up as well as a missing one. Each test
 * builds its own input and shares no state with the others.
 */
#include "SharedPage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "setfile/SetFileFormat.h"

namespace gx5 {
namespace {

// Takes what stands between the quotes of content, which is enough because base64 holds no quote.
// The tag has to be spelled exactly so, name first and one space between. An absent tag gives
// "(missing)", whose brackets base64 lacks, so it can't pass for an empty or a filled one.
std::string MetaContent(const std::string& page, const std::string& name) {
    const std::string start = "<meta name=\"" + name + "\" content=\"";
    const std::size_t at = page.find(start);
    if (at == std::string::npos)
        return "(missing)";
    const std::size_t from = at + start.size();
    return page.substr(from, page.find('"', from) - from);
}

TEST(SharedPage, Base64) {
    const struct {
        std::string bytes;
        // One, two and three bytes end in two, one and no "=". The bytes FF FE 00 split into the
        // six-bit values 63, 63, 56 and 0, hence "//4A"; their length is given because a plain
        // literal would stop at the NUL.
        std::string text;
    } cases[] = {{"", ""},
                 {"f", "Zg=="},
                 {"fo", "Zm8="},
                 {"foo", "Zm9v"},
                 {std::string("\xff\xfe\x00", 3), "//4A"},
                 {"O-O\r\n", "Ty1PDQo="}};
    for (const auto& c : cases)
        EXPECT_EQ(Base64(c.bytes), c.text);
}

TEST(SharedPage, CarriesTheSetAndItsNameAsBase64AndNothingOfThemAsMarkup) {
    TSlotTexts texts;
    texts[0] = "</script><script>alert(1)</script>";
    texts[1] = "<img src=x onerror=alert(2)>";
    texts[2] = "\" onload=\"alert(3)";
    const std::string bytes = WriteSetFile(texts);
    const std::string name = "\"><script>alert(4)</script>.txt";
    const std::string page = SharedPage(bytes, name);

    EXPECT_EQ(MetaContent(page, "gx5-set"), Base64(bytes));
    EXPECT_EQ(MetaContent(page, "gx5-set-name"), Base64(name));
    // Only the inner fragments are searched for, so a tag that was merely escaped would fail too.
    // Their brackets are no base64 characters, so the encoded Set can't contain them by chance.
    for (const char* hostile : {"alert(1)", "onerror=alert(2)", "alert(3)", "alert(4)"})
        EXPECT_EQ(page.find(hostile), std::string::npos) << hostile;
    // The template holds both tags with empty contents, so the page grows by exactly the two
    // base64 texts. A file name of 5 bytes, for one, adds 8 characters.
    EXPECT_EQ(page.size(), WebPageTemplate().size() + Base64(bytes).size() + Base64(name).size());
}

TEST(SharedPage, TheTemplateIsTheWholeEditionWithItsPolicy) {
    const std::string_view page = WebPageTemplate();
    // The doctype is 15 characters long and has to be the very start, with no byte order mark or
    // blank line before it.
    EXPECT_EQ(page.substr(0, 15), "<!DOCTYPE html>");
    EXPECT_NE(page.find("Content-Security-Policy"), std::string_view::npos);
    EXPECT_NE(page.find("default-src 'none'"), std::string_view::npos);
    EXPECT_EQ(page.find("unsafe-inline"), std::string_view::npos);
    EXPECT_EQ(page.find("<script src"), std::string_view::npos) << "nothing fetched at run time";
    // Empty means that the tag is there to be filled; without the tag this would be "(missing)".
    EXPECT_EQ(MetaContent(std::string(page), "gx5-set"), "");
}

// What a folder already holds is told apart: an earlier export's files (its page by its mark,
// its icons because its page is ours) are replaced; another site's page, and icons beside a
// page that is not ours, are not.
TEST(SharedPage, TellsAnEarlierExportFromAnotherSite) {
    const std::vector<TSiteFile> site = SharedSite(std::nullopt, {});
    // The caller owns the folder, since a QTemporaryDir deletes its directory when it goes. Each
    // file closes at the end of its turn of the loop, so its bytes are on disk before the folder
    // is examined.
    const auto folderWith = [](QTemporaryDir& folder,
                               std::vector<std::pair<const char*, const char*>> files) {
        for (const auto& [name, bytes] : files) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        return QFile::encodeName(folder.path());
    };
    QTemporaryDir empty;
    EXPECT_TRUE(ForeignFilesIn(QFile::encodeName(empty.path()), site).empty());
    QTemporaryDir earlier;
    EXPECT_TRUE(ForeignFilesIn(folderWith(earlier, {{"index.html", "<meta name=\"gx5-set\" content=\"\">"},
                                                    {"icon-192.png", "an older icon"},
                                                    {"sw.js", "const CACHE = \"gx5sim-0123\";"}}),
                               site)
                    .empty());
    QTemporaryDir home;
    // The names are compared in order too: "icon-192.png" comes before "index.html", though the
    // page was written first.
    EXPECT_EQ(ForeignFilesIn(folderWith(home, {{"index.html", "<h1>Home</h1>"},
                                               {"icon-192.png", "their icon"}}),
                             site),
              (std::vector<std::string>{"icon-192.png", "index.html"}));
}

} // namespace
} // namespace gx5
