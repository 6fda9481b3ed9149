import {fromBase64, toBase64} from "./base64.js";
import {keyFor, readEntry, setKeyFor, storedElsewhere, tooLargeToKeep, workToOffer} from "./entries.js";
import {say} from "./notice.js";
import {CHANGE, Module, act, core, show, subscribe} from "./session.js";
import {recall, store as storeItem} from "./store.js";
import {PAGE, tr} from "./words.js";

const $ = (id) => document.getElementById(id);

// The session kept in the browser, so a reload or a crash loses nothing: under the digest of
// the Set the page was opened with, so two pages (or two shared links) never share their work,
// and stamped by the tab that stored it, so two tabs never overwrite each other's unasked.
// The rows and the selection are stored at every act; the Set's bytes only when they change.
let origin = "";
let linked = false;       // the page shows a Set a link brought
let key = keyFor("");
let kept = true;          // the last store went through

// Whether the last store went through: the title is marked while it did not.
export const isKept = () => kept;
// Where this page's work is kept.
export const storageKey = () => key;

// The page's Set names the work kept for it: its own, or one a link brought.
export function keepWorkFor(bytes, fromLink = false) {
    origin = bytes ? Module.digest(bytes) : "";
    linked = fromLink;
    key = keyFor(origin);
}

// The work kept for this page's Set, if there is any: whether it was resumed.
export let resumeKeptWork = () => false;
// Offers work kept aside by a tab, or by an earlier version of this page, if there is any.
export let offerOtherWork = () => {};
// Sets the work kept for the Set shown aside, to be offered rather than opened as if it were
// what a link brought.
export let setKeptWorkAside = () => {};

// The page's address, which names the work an earlier version of it kept.
const pageAddress = () => location.href.split("#")[0];

// A bar that asks (an alert dialog) takes the focus while it is shown and gives it back after.
const focusBefore = new Map();
function showBar(id) {
    const bar = $(id);
    if (!bar.hidden)
        return;
    bar.hidden = false;
    focusBefore.set(id, document.activeElement);
    bar.querySelector("button").focus();
}
function hideBar(id) {
    const bar = $(id);
    const hadFocus = bar.contains(document.activeElement);
    bar.hidden = true;
    const before = focusBefore.get(id);
    focusBefore.delete(id);
    if (hadFocus && before && document.contains(before) && before !== document.body)
        before.focus();
}

export function mountStorage() {
    const tabId = Array.from(crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join("");
    let revision = 0;
    let lastStamp = null;     // the entry this tab last stored or took
    let setStamp = null;      // the stored Set's, when it is the one this tab shows
    let setToStore = true;    // the Set has changed since it was last stored, or tried
    let otherTabWaiting = false; // another tab's work is kept: nothing is stored till the user chooses

    const currentEntry = () => {
        const text = recall(key);
        return text === null ? null : readEntry(text, origin);
    };
    // The Set of an entry: beside it under a key of its own stamp, or inside it as kept before.
    const setOf = (entry) => setOfAt(key, entry);
    function setOfAt(entryKey, entry) {
        if (entry.set)
            return {set: entry.set, saved: entry.saved};
        for (const setKey of [setKeyFor(entryKey, entry.setStamp), entryKey + ".set"]) {
            try {
                const stored = JSON.parse(recall(setKey));
                if (stored && stored.stamp === entry.setStamp)
                    return stored;
            } catch (e) { /* not this one */ }
        }
        return null;
    }
    const forget = (itemKey) => { try { localStorage.removeItem(itemKey); } catch (e) { /* gone */ } };

    let resuming = false;     // what is shown is what is kept: nothing to store
    function store(changes) {
        if (otherTabWaiting || resuming)
            return;
        const entry = currentEntry();
        if (storedElsewhere(entry, lastStamp))
            return otherTabChanged();
        const stamp = tabId + "." + (++revision);
        if (changes & (CHANGE.texts | CHANGE.file))
            setToStore = true;
        // Whole or not at all: a new Set goes under a key of its own stamp, never over the Set
        // another entry names; the entry naming it is written after it, and only then is the
        // Set it replaces dropped. A failure leaves the last whole entry as it was.
        let newSetStamp = null;
        try {
            // A Set too large to keep is tried again only once it has changed: an edit of the
            // rows must not encode it all again.
            if (setToStore) {
                setToStore = false;
                setStamp = null;
                if (tooLargeToKeep(core.setTextBytes()))
                    throw new RangeError("too large to keep");
                storeItem(setKeyFor(key, stamp), JSON.stringify({
                    stamp, set: toBase64(core.setFileBytes()),
                    saved: core.isModified() ? toBase64(core.savedBytes()) : null}));
                newSetStamp = stamp;
            }
            const entrySetStamp = newSetStamp || setStamp;
            // Rows without their Set would be kept work that cannot be resumed.
            if (entrySetStamp === null)
                return showKept(false);
            storeItem(key, JSON.stringify({
                origin, stamp, setStamp: entrySetStamp, page: pageAddress(), time: Date.now(), linked,
                name: core.hasFileName() ? core.fileName() : "",
                selection: core.selection(), rows: [core.rowText(0), core.rowText(1)],
            }));
            if (entry && entry.setStamp && entry.setStamp !== entrySetStamp)
                forget(setKeyFor(key, entry.setStamp));
            forget(key + ".set"); // as kept before Sets had keys of their own
            setStamp = entrySetStamp;
            lastStamp = stamp;
            showKept(true);
        } catch (e) {
            if (newSetStamp)
                forget(setKeyFor(key, newSetStamp)); // the entry that would name it was not kept
            showKept(false);
        }
    }
    subscribe((changes) => {
        if (changes & (CHANGE.texts | CHANGE.rows | CHANGE.selection | CHANGE.file))
            store(changes);
    });

    // Every store that fails is said, and marked until a store goes through again.
    function showKept(stored) {
        const wasKept = kept;
        kept = stored;
        $("keptMark").hidden = stored;
        $("keptMark").textContent = stored ? "" : tr(PAGE, "Not kept in this browser");
        document.documentElement.dataset.kept = String(stored);
        if (!stored)
            say(tr(PAGE, "The browser does not let this page keep the Set (its storage is full or forbidden): save the Set before you leave. Editing goes on."));
        if (stored !== wasKept)
            show(CHANGE.kept); // the title: no view stores on this, so no store sets off another

    }

    window.addEventListener("storage", (event) => {
        if (event.key !== key || event.newValue === null)
            return;
        if (storedElsewhere(readEntry(event.newValue, origin), lastStamp))
            otherTabChanged();
    });

    function otherTabChanged() {
        otherTabWaiting = true;
        showBar("otherTab");
        document.documentElement.dataset.otherTab = "waiting";
    }
    function otherTabSettled() {
        otherTabWaiting = false;
        hideBar("otherTab");
        document.documentElement.dataset.otherTab = "settled";
    }
    function takeTheirs() {
        const entry = currentEntry();
        otherTabSettled();
        if (entry)
            resumeFrom(entry);
    }
    function keepMine() {
        otherTabSettled();
        const entry = currentEntry();
        lastStamp = entry ? entry.stamp : null; // the one choice that stores over it
        store(CHANGE.texts);
    }
    subscribe((changes) => {
        if (changes & CHANGE.words) {
            $("otherTabSays").textContent = tr(PAGE, "Another tab of this page has changed the work kept in this browser. Nothing of this tab is kept until you choose.");
            $("takeTheirs").textContent = tr(PAGE, "Take the Other Tab's");
            $("keepMine").textContent = tr(PAGE, "Keep Mine");
            $("keepBoth").textContent = tr(PAGE, "Keep Both (Mine Set Aside)");
            showOfferWords();
            if (!kept)
                $("keptMark").textContent = tr(PAGE, "Not kept in this browser");
        }
    });
    $("takeTheirs").addEventListener("click", takeTheirs);
    $("keepMine").addEventListener("click", keepMine);
    // This tab's whole work, applied and not, set aside in one entry of its own; the other
    // tab's is taken only once it is kept. The page offers it again when it opens.
    $("keepBoth").addEventListener("click", () => {
        try {
            storeItem(key + ".aside." + tabId + "." + (++revision), JSON.stringify({
                origin, aside: true, page: pageAddress(), time: Date.now(),
                set: toBase64(core.setFileBytes()),
                saved: core.isModified() ? toBase64(core.savedBytes()) : null,
                name: core.hasFileName() ? core.fileName() : "",
                selection: core.selection(), rows: [core.rowText(0), core.rowText(1)]}));
        } catch (e) {
            return showKept(false); // nothing taken: this tab's work is all it has
        }
        takeTheirs();
    });

    setKeptWorkAside = () => {
        const entry = currentEntry();
        const stored = entry && setOf(entry);
        if (!stored)
            return;
        try {
            storeItem(key + ".aside." + tabId + "." + (++revision), JSON.stringify({
                ...entry, aside: true, fromLink: true, page: pageAddress(), time: Date.now(),
                set: stored.set, saved: stored.saved}));
        } catch (e) {
            return; // kept where it was: the first store asks as another tab's would
        }
        forget(key);
        if (entry.setStamp)
            forget(setKeyFor(key, entry.setStamp));
    };

    // Work kept elsewhere, offered by a bar: Open It shows it here (kept from then on as this
    // page's), Discard forgets it.
    let offered = null;
    offerOtherWork = () => {
        const items = [];
        try {
            for (let i = 0; i < localStorage.length; ++i) {
                const itemKey = localStorage.key(i);
                if (itemKey.startsWith("gx5sim.session") && !itemKey.includes(".set."))
                    items.push([itemKey, localStorage.getItem(itemKey)]);
            }
        } catch (e) {
            return;
        }
        offered = workToOffer(items, pageAddress(), origin);
        showOfferWords();
        if (offered)
            showBar("otherWork");
    };
    function showOfferWords() {
        if (!offered)
            return;
        $("otherWorkSays").textContent = offered.earlier
            ? tr(PAGE, "Work from an earlier version of this page is kept in this browser.")
            : offered.entry.fromLink
                ? tr(PAGE, "Work on this Set from an earlier visit is kept in this browser.")
                : tr(PAGE, "Work another tab set aside is kept in this browser.");
        $("openOther").textContent = tr(PAGE, "Open It");
        $("discardOther").textContent = tr(PAGE, "Discard");
    }
    function dropOffered() {
        forget(offered.key);
        if (offered.entry.setStamp)
            forget(setKeyFor(offered.key, offered.entry.setStamp));
        offered = null;
        hideBar("otherWork");
    }
    $("openOther").addEventListener("click", () => {
        const entry = offered.entry;
        const stored = entry.set ? entry : setOfAt(offered.key, entry);
        if (stored) {
            const set = fromBase64(stored.set);
            setToStore = true;
            act(() => core.resume(set, stored.saved ? fromBase64(stored.saved) : set,
                entry.name, entry.selection, entry.rows[0], entry.rows[1]));
            if (!kept)
                return; // still kept where it was: nothing is dropped
        }
        dropOffered();
    });
    $("discardOther").addEventListener("click", dropOffered);

    function resumeFrom(entry) {
        const stored = setOf(entry);
        if (!stored)
            return false;
        const set = fromBase64(stored.set);
        lastStamp = entry.stamp;
        setStamp = entry.setStamp || null;
        setToStore = !entry.setStamp; // kept before the Set had a key of its own
        resuming = true;
        try {
            act(() => core.resume(set, stored.saved ? fromBase64(stored.saved) : set,
                entry.name, entry.selection, entry.rows[0], entry.rows[1]));
        } finally {
            resuming = false;
        }
        return true;
    }

    // The work kept for this page's Set, if there is any: whether it was resumed.
    resumeKeptWork = () => {
        const entry = currentEntry();
        if (!entry)
            return false;
        try {
            return resumeFrom(entry);
        } catch (e) {
            return false; // an unreadable entry: start afresh
        }
    };
}
