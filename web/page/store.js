// The browser's storage, where a browser lets the page keep anything: every failure is the
// caller's to say, never an exception that stops the page.
const storage = (() => {
    try {
        return window.localStorage;
    } catch (e) {
        return null;
    }
})();

export const hasStorage = () => storage !== null;

// Stores a value; throws when the browser refuses (full or forbidden).
export function store(key, value) {
    if (!storage)
        throw new Error("no storage");
    storage.setItem(key, value);
}

// Stores a value where one can; this visit only where not.
export function remember(key, value) {
    try {
        store(key, value);
    } catch (e) { /* this visit only */ }
}

export function recall(key) {
    try {
        return storage ? storage.getItem(key) : null;
    } catch (e) {
        return null;
    }
}
