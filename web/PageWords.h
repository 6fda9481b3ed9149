#pragma once

#include "model/Translatable.h"

namespace gx5 {

// The web page's own words, for Qt's translation tools: the page's script looks each up by
// this text in the context "gx5::TWebPage" of the program's translation file, which the page
// carries. Its other words are the window's, in the window's contexts.
inline constexpr const char* kWebPageWords[] = {
    GX5_TRANSLATABLE("gx5::TWebPage", "%1 was not loaded: the browser could not read it."),
    GX5_TRANSLATABLE("gx5::TWebPage", "Close"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Dismiss"),
    GX5_TRANSLATABLE("gx5::TWebPage", "System: %1"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Steps seen"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Flashes a minute"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Copy Link to This System"),
    GX5_TRANSLATABLE("gx5::TWebPage", "The link to this system is copied."),
    GX5_TRANSLATABLE("gx5::TWebPage", "This system is too long for a link: send the file instead."),
    GX5_TRANSLATABLE("gx5::TWebPage", "%1 is no system the page can open:"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Language"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Pause"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Play"),
    GX5_TRANSLATABLE("gx5::TWebPage", "The browser did not let the page use the clipboard."),
    GX5_TRANSLATABLE("gx5::TWebPage",
                     "The browser does not let this page keep the Set (its storage is full or "
                     "forbidden): save the Set before you leave. Editing goes on."),
    GX5_TRANSLATABLE("gx5::TWebPage", "Not kept in this browser"),
    GX5_TRANSLATABLE("gx5::TWebPage",
                     "Another tab of this page has changed the work kept in this browser. "
                     "Nothing of this tab is kept until you choose."),
    GX5_TRANSLATABLE("gx5::TWebPage", "Take the Other Tab's"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Keep Mine"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Keep Both (Mine Set Aside)"),
    GX5_TRANSLATABLE("gx5::TWebPage",
                     "Work from an earlier version of this page is kept in this browser."),
    GX5_TRANSLATABLE("gx5::TWebPage", "Work another tab set aside is kept in this browser."),
    GX5_TRANSLATABLE("gx5::TWebPage",
                     "Work on this Set from an earlier visit is kept in this browser."),
    GX5_TRANSLATABLE("gx5::TWebPage", "Open It"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Discard"),
    GX5_TRANSLATABLE("gx5::TWebPage", "dark"),
    GX5_TRANSLATABLE("gx5::TWebPage", "lit"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Share Link"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Copy Link"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Share…"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Save Set"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Link to this Set"),
    GX5_TRANSLATABLE("gx5::TWebPage", "Whoever opens this link sees this Set, not yet saved."),
    GX5_TRANSLATABLE("gx5::TWebPage", "The link to this Set is copied."),
    GX5_TRANSLATABLE("gx5::TWebPage",
                     "This Set is too long for a link (%1 characters; a link holds about %2): "
                     "save it and send the file instead."),
    GX5_TRANSLATABLE("gx5::TWebPage", "This link holds no Set, so the page shows its own."),
    GX5_TRANSLATABLE("gx5::TWebPage",
                     "A link brings another Set. Show it in place of this one? The work on this "
                     "one stays kept in this browser for its own page."),
};

} // namespace gx5
