/*
 * Makes a web page or a whole site that carries a Set or a system text, and puts the site in a
 * folder. The templates are built into the program with empty meta fields; the data goes into
 * these as Base64, and SiteOfPage then adds the worker, manifest and images to the finished page.
 * ForeignFilesIn only reports names that would replace somebody else's files. WriteSite does not
 * ask it, so a caller that cares has to do so before writing.
 */
#include "SharedPage.h"

#include <QFile>
#include <QFileInfo>

#include "setfile/SetFileIo.h"

#include <cassert>

#include "WebPageData.h"
#include "setfile/SetFileFormat.h"
#include "setfile/Sha256.h"

namespace gx5 {

namespace {

// Where the page reads its Set from: empty in the template.
constexpr std::string_view kSetField = R"(<meta name="gx5-set" content="">)";
constexpr std::string_view kNameField = R"(<meta name="gx5-set-name" content="">)";
constexpr std::string_view kSystemField = R"(<meta name="gx5-system" content="">)";
constexpr std::string_view kSystemNameField = R"(<meta name="gx5-system-name" content="">)";

// The field ends in two characters, the closing quote and the bracket, so size less 2 is the place
// between the quotes. The value must not contain a quote itself, which Base64 never does.
std::string Field(std::string_view field, const std::string& value) {
    std::string filled(field);
    filled.insert(filled.size() - 2, value);
    return filled;
}

} // namespace

// Three bytes make four digits, and a short last group is filled up with "=": "AB" gives "QUI="
// and "A" gives "QQ==". Empty input gives an empty text.
std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = bytes.size() - at;
        // Without the cast a byte above 127 could be negative as a char, and its sign bits would
        // spoil the digits of its neighbours.
        unsigned value = static_cast<unsigned char>(bytes[at]) << 16;
        if (left > 1)
            value |= static_cast<unsigned char>(bytes[at + 1]) << 8;
        if (left > 2)
            value |= static_cast<unsigned char>(bytes[at + 2]);
        text += kDigits[(value >> 18) & 63];
        text += kDigits[(value >> 12) & 63];
        text += left > 1 ? kDigits[(value >> 6) & 63] : '=';
        text += left > 2 ? kDigits[value & 63] : '=';
    }
    return text;
}

namespace {

// Returns a view into the built-in table, without a copy. The name must be one of the table's: an
// unknown one stops a debug build and gives an empty view where asserts are off.
std::string_view WebFile(std::string_view name) {
    for (std::size_t index = 0; index < kWebFileCount; ++index) {
        if (name == kWebFiles[index].name)
            return {reinterpret_cast<const char*>(kWebFiles[index].bytes), kWebFiles[index].size};
    }
    assert(false);
    return {};
}

std::string WithSet(std::string page, std::string_view setFileBytes, std::string_view fileName) {
    const std::size_t set = page.find(kSetField);
    assert(set != std::string::npos);
    page.replace(set, kSetField.size(), Field(kSetField, Base64(setFileBytes)));
    // Searched for only now, because the filled Set field has moved what follows it. The inserted
    // Base64 has no "<", so it cannot be mistaken for the field.
    const std::size_t name = page.find(kNameField);
    assert(name != std::string::npos);
    page.replace(name, kNameField.size(), Field(kNameField, Base64(fileName)));
    return page;
}

} // namespace

std::string_view WebPageTemplate() {
    return WebFile("gx5sim.html");
}

std::string SharedPage(std::string_view setFileBytes, std::string_view fileName) {
    return WithSet(std::string(WebPageTemplate()), setFileBytes, fileName);
}

namespace {

std::vector<TSiteFile> SiteOfPage(std::string page);

} // namespace

std::vector<TSiteFile> SharedSite(std::optional<std::string_view> setFileBytes,
                                  std::string_view fileName) {
    // Without a Set the page keeps its empty fields and goes out as the template is.
    std::string page(WebFile("index.html"));
    if (setFileBytes)
        page = WithSet(std::move(page), *setFileBytes, fileName);
    return SiteOfPage(std::move(page));
}

std::vector<TSiteFile> SystemSite(std::string_view systemText, std::string_view fileName) {
    // Fills only the system's two fields; those of the Set stay empty.
    std::string page(WebFile("index.html"));
    const std::size_t system = page.find(kSystemField);
    assert(system != std::string::npos);
    page.replace(system, kSystemField.size(), Field(kSystemField, Base64(systemText)));
    const std::size_t name = page.find(kSystemNameField);
    assert(name != std::string::npos);
    page.replace(name, kSystemNameField.size(), Field(kSystemNameField, Base64(fileName)));
    return SiteOfPage(std::move(page));
}

namespace {

std::vector<TSiteFile> SiteOfPage(std::string page) {
    std::vector<TSiteFile> site;
    // The worker's cache is named for the page it keeps, so a site published again with
    // another Set is fetched again rather than served from the old cache.
    std::string worker(WebFile("sw.js"));
    constexpr std::string_view kCache = "const CACHE = \"";
    const std::size_t cache = worker.find(kCache);
    assert(cache != std::string::npos);
    const std::size_t from = cache + kCache.size();
    // Replaces what stands between the quotes with a prefix and the first 16 hex digits of the
    // page's SHA-256. The page must therefore be finished by now and not yet moved away.
    // IsFromAnExport knows a worker by this prefix, so the two must change together.
    worker.replace(from, worker.find('"', from) - from, "gx5sim-" + Sha256Hex(page).substr(0, 16));
    for (const char* name : {"manifest.webmanifest", "icon-192.png", "icon-512.png",
                             "icon-maskable.png", "screenshot-phone.png", "screenshot-wide.png"})
        site.push_back({name, std::string(WebFile(name))});
    site.push_back({"sw.js", std::move(worker)});
    // Last: a site cut short has no page that would use it.
    site.push_back({"index.html", std::move(page)});
    return site;
}

} // namespace

std::vector<TSiteFile> SiteOf(const TSequenceSet* set, const QString& fileName) {
    if (!set)
        return SharedSite(std::nullopt, {});
    // SharedSite takes only a view, so the bytes are kept in a variable until it returns.
    const std::string bytes = WriteSetFile(set->SlotTexts());
    return SharedSite(bytes, fileName.toUtf8().toStdString());
}

namespace {

// Whether present, the file of that name in the folder, was written by an export of this
// program (of this version or an earlier one): the same bytes, or the marks of its page, its
// worker and its manifest.
bool IsFromAnExport(const TSiteFile& ours, std::string_view present) {
    if (present == ours.bytes)
        return true;
    const auto holds = [present](std::string_view mark) {
        return present.find(mark) != std::string_view::npos;
    };
    // The mark stops before the content, so it fits a page with or without a Set. Its closing
    // quote keeps the name field from matching.
    if (ours.name == "index.html")
        return holds("<meta name=\"gx5-set\"");
    if (ours.name == "sw.js")
        return holds("const CACHE = \"gx5sim-");
    if (ours.name == "manifest.webmanifest")
        return holds("\"name\": \"GX-5 Simulator\"");
    // The images have no mark and count as ours here only when their bytes are the same.
    return false;
}

} // namespace

std::vector<std::string> ForeignFilesIn(const QByteArray& folderNativePath,
                                        const std::vector<TSiteFile>& site) {
    std::vector<std::string> foreign;
    const QFileInfo folder(QFile::decodeName(folderNativePath));
    if (folder.exists() && !folder.isDir())
        return foreign; // nothing can be written there: the write says so
    // An icon of an earlier version differs from today's: it is ours where the page is.
    bool pageIsOurs = true;
    // The page is judged in a pass of its own because it stands last in the site, while the second
    // pass needs the answer for the images before it.
    for (const TSiteFile& file : site) {
        if (file.name != "index.html")
            continue;
        const QByteArray path = folderNativePath + '/' + QByteArray::fromStdString(file.name);
        try {
            const std::optional<QByteArray> present = ReadSmallFile(path, kLoadBudgetBytes);
            pageIsOurs = !present ||
                         IsFromAnExport(file, std::string_view(present->constData(),
                                                               std::size_t(present->size())));
        } catch (const std::exception&) {
            pageIsOurs = false; // a folder, a FIFO, a huge file: not ours to replace
        }
    }
    for (const TSiteFile& file : site) {
        const QByteArray path = folderNativePath + '/' + QByteArray::fromStdString(file.name);
        // Starts as false so that a read that throws leaves the file foreign. A file that is not
        // there yet is no obstacle and counts as ours.
        bool ours = false;
        try {
            const std::optional<QByteArray> present = ReadSmallFile(path, kLoadBudgetBytes);
            ours = !present ||
                   IsFromAnExport(file, std::string_view(present->constData(),
                                                         std::size_t(present->size()))) ||
                   (pageIsOurs && file.name.ends_with(".png"));
        } catch (const std::exception&) {
        }
        if (!ours)
            foreign.push_back(file.name);
    }
    return foreign;
}

void WriteSite(const QByteArray& folderNativePath, const std::vector<TSiteFile>& site,
               const QByteArray& setFileNativePath) {
    // The names are checked in this loop before WriteFilesInto is called, so a refusal comes
    // before the first file is written. The list keeps the site's order, with the page last.
    std::vector<TNamedBytes> files;
    for (const TSiteFile& file : site) {
        RefuseTheSetsOwnFile(folderNativePath + '/' + QByteArray::fromStdString(file.name),
                             setFileNativePath);
        files.push_back({file.name, file.bytes});
    }
    WriteFilesInto(folderNativePath, files);
}

// Takes the same file bytes and UTF-8 name as SiteOf, but fills the single-page template, with no
// worker or images beside it.
QByteArray PageOf(const TSequenceSet& set, const QString& fileName) {
    return QByteArray::fromStdString(
        SharedPage(WriteSetFile(set.SlotTexts()), fileName.toUtf8().toStdString()));
}

} // namespace gx5
