// A Set shared as a link: the page's address with "#set=" and the set file's bytes as Save
// writes them, in base64url without padding, then "&name=" and the file's name as UTF-8.
import {fromBase64Url, toBase64Url} from "./base64.js";

// The most characters a link is made with: longer ones are refused by some mail programs and
// messengers, so a longer Set is sent as a file.
export const LONGEST_LINK = 8000;

export function shareLink(address, bytes, name) {
    return address.split("#")[0] + "#set=" + toBase64Url(bytes) +
        (name ? "&name=" + encodeURIComponent(name) : "");
}

// What an address's fragment brings: null for no Set link at all, {bytes: null} for one that
// holds no readable Set, else {bytes, name}.
export function readLink(hash) {
    if (!hash.startsWith("#set="))
        return null;
    const fields = new URLSearchParams(hash.slice(1));
    const bytes = fromBase64Url(fields.get("set") || "");
    return {bytes: bytes && bytes.length ? bytes : null, name: fields.get("name") || ""};
}
