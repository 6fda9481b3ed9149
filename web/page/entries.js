// The work a tab keeps in the browser: one entry a page's Set (named by the Set's digest,
// origin), stamped by the tab that stored it. Pure rules, so node's tests check them.

// The key the work for a Set is kept under.
export const keyFor = (origin) => "gx5sim.session" + (origin ? "." + origin : "");
// The key of the Set's bytes an entry names by their stamp: each Set kept under its own, so a
// store never overwrites a Set another entry still names.
export const setKeyFor = (key, stamp) => key + ".set." + stamp;

// A stored entry's text read as the work for origin, or null when it is not (another Set's, or
// unreadable). Work kept before entries named their Set belongs to the page without one.
export function readEntry(text, origin) {
    try {
        const entry = JSON.parse(text);
        return entry && (entry.origin || "") === origin && entry.rows ? entry : null;
    } catch (e) {
        return null;
    }
}

// Whether an entry was stored by another tab since this tab last stored or took one.
export const storedElsewhere = (entry, lastStamp) => entry !== null && entry.stamp !== lastStamp;

// Work kept in this browser that the page should offer: the newest entry kept aside by one of
// its tabs for its own Set (aside), or else the newest kept by an earlier version of the same
// page (the same address, another Set: the page was published again). items: [key, text]
// pairs of the storage; page: the page's address without its fragment. Returns
// {key, entry, earlier} or null.
export function workToOffer(items, page, origin) {
    let best = null;
    for (const [key, text] of items) {
        if (!key.startsWith("gx5sim.session") || key.includes(".set."))
            continue;
        let entry;
        try {
            entry = JSON.parse(text);
        } catch (e) {
            continue;
        }
        if (!entry || !entry.rows || entry.page !== page)
            continue;
        const aside = entry.aside === true && (entry.origin || "") === origin;
        const earlier = !entry.aside && !entry.linked && (entry.origin || "") !== origin &&
            key === keyFor(entry.origin || "");
        if (!aside && !earlier)
            continue;
        const rank = [aside ? 1 : 0, entry.time || 0];
        if (!best || rank[0] > best.rank[0] || (rank[0] === best.rank[0] && rank[1] > best.rank[1]))
            best = {key, entry, earlier, rank};
    }
    return best && {key: best.key, entry: best.entry, earlier: best.earlier};
}

// The largest Set the browser is asked to keep: stored as base64 (4 characters for 3 bytes)
// and perhaps twice (the Set and what was saved), a larger one cannot fit the 5 million
// characters a browser gives a page's storage, and encoding it would only hold up the page.
export const LARGEST_SET_KEPT = 1536 * 1024;
export const tooLargeToKeep = (textBytes) => textBytes > LARGEST_SET_KEPT;
