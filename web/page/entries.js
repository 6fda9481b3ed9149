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
