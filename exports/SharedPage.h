#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <optional>
#include <string_view>
#include <vector>

#include "model/SequenceSet.h"

namespace gx5 {

// The web edition as one HTML file with a Set inside: whoever opens it sees that Set play and
// can edit, check and save it. The Set's bytes and its file's name (UTF-8) go into the page
// in base64, which holds no character that markup or script could start with, so nothing in a
// hostile set file can become either; the page's own policy allows no other script and no
// network use.
std::string SharedPage(std::string_view setFileBytes, std::string_view fileName);

// The page as built, with no Set inside.
std::string_view WebPageTemplate();

// The web edition as a site to publish on any static host, and to install from there: its
// page (with the Set inside, when one is given), the manifest, the service worker that keeps
// it working offline, and its icons, each by its file name.
struct TSiteFile {
    std::string name;
    std::string bytes;
};
std::vector<TSiteFile> SharedSite(std::optional<std::string_view> setFileBytes,
                                  std::string_view fileName);
// The site with a system of units inside (a system file whose units carry their texts), which
// the page opens over its own Set.
std::vector<TSiteFile> SystemSite(std::string_view systemText, std::string_view fileName);

std::string Base64(std::string_view bytes);

// The page with a Set inside, as File > Export > Web Page and --export-page write it.
QByteArray PageOf(const TSequenceSet& set, const QString& fileName);
// The site with a Set inside, as File > Export > Web Site and --export-site write it.
std::vector<TSiteFile> SiteOf(const TSequenceSet* set, const QString& fileName);

// The names of the site's files that folder holds already and that no export of this program
// wrote (another site's home page, say): nothing of them is replaced unasked.
std::vector<std::string> ForeignFilesIn(const QByteArray& folderNativePath,
                                        const std::vector<TSiteFile>& site);
// Writes the site into folder whole or not at all (WriteFilesInto), its page last; refuses,
// before anything is written, a file of it that is the Set's own file (setFile, empty for
// none). Throws TSetFileError.
void WriteSite(const QByteArray& folderNativePath, const std::vector<TSiteFile>& site,
               const QByteArray& setFileNativePath);

} // namespace gx5
