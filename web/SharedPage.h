#pragma once

#include <string>
#include <string_view>

namespace gx5 {

// The web edition as one HTML file with a Set inside: whoever opens it sees that Set play and
// can edit, check and save it. The Set's bytes and its file's name (UTF-8) go into the page
// in base64, which holds no character that markup or script could start with, so nothing in a
// hostile set file can become either; the page's own policy allows no other script and no
// network use.
std::string SharedPage(std::string_view setFileBytes, std::string_view fileName);

// The page as built, with no Set inside.
std::string_view WebPageTemplate();

std::string Base64(std::string_view bytes);

} // namespace gx5
