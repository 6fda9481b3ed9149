// A Set shared as a link (link.js writes and reads it): the Share Link sheet, and the Set a
// link brings when the page opens.
import {keepTabInside} from "./focustrap.js";
import {saveSet} from "./files.js";
import {LONGEST_LINK, readLink, shareLink} from "./link.js";
import {say} from "./notice.js";
import {core, registerCommand, sheets} from "./session.js";
import {PAGE, arg, number, tr} from "./words.js";

const $ = (id) => document.getElementById(id);

export const linkToThisSet = () => shareLink(location.href, core.setFileBytes(),
    core.hasFileName() ? core.fileName() : "");

// The Set a link brings, or null; a link that holds none is said, and the page keeps its own.
export function linkedSet() {
    const link = readLink(location.hash);
    if (!link)
        return null;
    if (link.bytes && core.isSetFile(link.bytes))
        return link;
    say(tr(PAGE, "This link holds no Set, so the page shows its own."), {failure: false});
    return null;
}

function openShareSheet() {
    const link = linkToThisSet();
    $("shareTitle").textContent = tr(PAGE, "Share Link");
    $("shareClose").textContent = tr(PAGE, "Close");
    const tooLong = link.length > LONGEST_LINK;
    $("shareLink").hidden = tooLong;
    $("shareCopy").hidden = tooLong;
    $("shareSheet").hidden = tooLong || !navigator.share;
    $("shareFile").hidden = !tooLong;
    if (tooLong) {
        $("shareSays").textContent = arg(tr(PAGE, "This Set is too long for a link (%1 characters; a link holds about %2): save it and send the file instead."),
            number(link.length), number(LONGEST_LINK));
    } else {
        $("shareSays").textContent = tr(PAGE, "Whoever opens this link sees this Set, not yet saved.");
        $("shareLink").value = link;
    }
    $("shareLink").setAttribute("aria-label", tr(PAGE, "Link to this Set"));
    $("shareCopy").textContent = tr(PAGE, "Copy Link");
    $("shareSheet").textContent = tr(PAGE, "Share…");
    $("shareFile").textContent = tr(PAGE, "Save Set");
    $("shareDone").textContent = "";
    $("shareDialog").showModal();
    sheets.opened("share", () => $("shareDialog").close());
    if (!tooLong) {
        $("shareLink").focus();
        $("shareLink").select();
    }
}

export function mountShare() {
    registerCommand("ShareLinkAction", openShareSheet);
    $("shareCopy").addEventListener("click", () => navigator.clipboard.writeText($("shareLink").value).then(
        () => { $("shareDone").textContent = tr(PAGE, "The link to this Set is copied."); },
        () => { $("shareLink").select(); $("shareDone").textContent = tr(PAGE, "The browser did not let the page use the clipboard."); }));
    $("shareSheet").addEventListener("click", () => navigator.share({
        title: document.title, url: $("shareLink").value}).catch(() => { /* the user chose not to */ }));
    $("shareFile").addEventListener("click", () => { $("shareDialog").close(); saveSet(); });
    $("shareClose").addEventListener("click", () => $("shareDialog").close());
    keepTabInside($("shareDialog"));
    $("shareDialog").addEventListener("close", () => sheets.closed("share"));
}
