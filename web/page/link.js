// A Set shared as a link: the page's address with "#set=" and the set file's bytes as Save
// writes them, in base64url without padding, then "&name=" and the file's name as UTF-8. A
// system of units goes the same way under "#system=".
import {fromBase64Url, toBase64Url} from "./base64.js";

// The most characters a link is made with: longer ones are refused by some mail programs and
// messengers, so a longer Set is sent as a file.
export const LONGEST_LINK = 8000;

export function shareLink(address, bytes, name, field = "set") {
    return address.split("#")[0] + "#" + field + "=" + toBase64Url(bytes) +
        (name ? "&name=" + encodeURIComponent(name) : "");
}

// What an address's fragment brings: null for no Set link at all, {bytes: null} for one that
// holds no readable Set, else {bytes, name}. The fields may come in any order, and the Set's
// text may carry base64's padding ("=", or "%3D" as a link may escape it).
export function readLink(hash, field = "set") {
    const fields = new URLSearchParams(hash.replace(/^#/, ""));
    if (!fields.has(field))
        return null;
    const bytes = fromBase64Url(fields.get(field).replace(/={1,2}$/, ""));
    return {bytes: bytes && bytes.length ? bytes : null, name: fields.get("name") || ""};
}
