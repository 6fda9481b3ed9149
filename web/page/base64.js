// Bytes as base64 text and back: the stored Set's form, and base64url (RFC 4648, section 5)
// for a Set in a link. Touches no page, so node's tests run it as the browser does.

export function toBase64(bytes) {
    let binary = "";
    for (let i = 0; i < bytes.length; i += 0x8000)
        binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(binary);
}

export function fromBase64(text) {
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
}

// Without padding, as a link carries it.
export function toBase64Url(bytes) {
    return toBase64(bytes).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
}

// The bytes, or null for a text that is no base64url.
export function fromBase64Url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1)
        return null;
    return fromBase64(text.replace(/-/g, "+").replace(/_/g, "/"));
}
