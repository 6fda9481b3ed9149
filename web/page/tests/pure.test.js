// The page's pure helpers under node's own test runner: no browser needed.
import assert from "node:assert/strict";
import test from "node:test";

import {fromBase64, fromBase64Url, toBase64, toBase64Url} from "../base64.js";
import {LARGEST_SET_KEPT, keyFor, readEntry, setKeyFor, storedElsewhere, tooLargeToKeep, workToOffer}
    from "../entries.js";
import {makeBackStack} from "../backstack.js";
import {ariaKey, keyText, shownKey} from "../keys.js";
import {readLink, shareLink} from "../link.js";

const bytes = (...values) => Uint8Array.from(values);

test("base64url carries every byte, without padding, and refuses what is no base64url", () => {
    const all = Uint8Array.from({length: 256}, (_, i) => i);
    assert.deepEqual(fromBase64Url(toBase64Url(all)), all);
    assert.deepEqual(fromBase64(toBase64(all)), all);
    assert.equal(toBase64Url(bytes(0xfb, 0xff)), "-_8");
    assert.equal(toBase64(bytes(0xfb, 0xff)), "+/8=");
    for (const broken of ["a+b", "ab/c", "abcde", "a b", "%3D"])
        assert.equal(fromBase64Url(broken), null, broken);
    assert.deepEqual(fromBase64Url(""), bytes());
});

test("a link holds the Set's bytes and its name, and is read back", () => {
    const set = new TextEncoder().encode("O-O-\r\n");
    const link = shareLink("https://example.org/gx5/#old", set, "Alarm & Co.txt");
    assert.equal(link, "https://example.org/gx5/#set=Ty1PLQ0K&name=Alarm%20%26%20Co.txt");
    const read = readLink(link.slice(link.indexOf("#")));
    assert.deepEqual(read.bytes, set);
    assert.equal(read.name, "Alarm & Co.txt");
    assert.equal(shareLink("file:///gx5.html", set, ""), "file:///gx5.html#set=Ty1PLQ0K");
    assert.equal(readLink(""), null);
    assert.equal(readLink("#other"), null);
    assert.equal(readLink("#settings=1"), null);
    // The name first, padding as RFC 4648 writes it, escaped or not: the same Set.
    for (const hash of ["#name=A.txt&set=Ty1PLQ0K", "#set=Ty1PLQ0K&name=A.txt",
        "#set=Ty1PLQ0=&name=A.txt", "#set=Ty1PLQ0%3D&name=A.txt"]) {
        const link = readLink(hash);
        assert.equal(link.name, "A.txt", hash);
        assert.ok(link.bytes, hash);
    }
    assert.deepEqual(readLink("#set=Ty1PLQ0=").bytes, new TextEncoder().encode("O-O-\r"));
    assert.deepEqual(readLink("#set=Ty1P==="), {bytes: null, name: ""}, "too much padding");
    assert.deepEqual(readLink("#set=%%%"), {bytes: null, name: ""});
    assert.deepEqual(readLink("#set="), {bytes: null, name: ""});
    // A system goes under a field of its own; a Set's link is no system's, nor the other way.
    const system = new TextEncoder().encode("[Mast]\nflash1 = O\n");
    const systemLink = shareLink("https://example.org/#x", system, "Mast.gx5system", "system");
    assert.ok(systemLink.startsWith("https://example.org/#system="));
    assert.deepEqual(readLink(systemLink.slice(systemLink.indexOf("#")), "system").bytes, system);
    assert.equal(readLink(systemLink.slice(systemLink.indexOf("#"))), null);
    assert.equal(readLink("#set=Ty1PLQ0K", "system"), null);
});

test("stored work is read only for its own Set, and another tab's store is told apart", () => {
    const entry = JSON.stringify({origin: "abc", stamp: "t1.3", rows: ["O", "-"]});
    assert.equal(readEntry(entry, "abc").stamp, "t1.3");
    assert.equal(readEntry(entry, "abd"), null);
    assert.equal(readEntry("{not json", "abc"), null);
    assert.equal(readEntry(JSON.stringify({origin: "abc"}), "abc"), null);
    assert.equal(readEntry(JSON.stringify({stamp: "x", rows: []}), "").stamp, "x");
    assert.equal(keyFor(""), "gx5sim.session");
    assert.equal(keyFor("abc"), "gx5sim.session.abc");
    assert.notEqual(setKeyFor(keyFor("abc"), "t1.3"), setKeyFor(keyFor("abc"), "t2.1"));
    assert.equal(storedElsewhere({stamp: "t2.1"}, "t1.3"), true);
    assert.equal(storedElsewhere({stamp: "t1.3"}, "t1.3"), false);
    assert.equal(storedElsewhere(null, "t1.3"), false);
});

test("keys read as the command table writes them", () => {
    const key = (fields) => keyText({key: "", code: "", ctrlKey: false, metaKey: false,
        altKey: false, shiftKey: false, ...fields});
    assert.equal(key({key: "z", code: "KeyZ", ctrlKey: true, shiftKey: true}), "Ctrl+Shift+Z");
    assert.equal(key({key: "z", code: "KeyZ", metaKey: true}), "Ctrl+Z");
    // Without Alt the key is the layout's letter, not the key's place (AZERTY's A sits on Q).
    assert.equal(key({key: "a", code: "KeyQ", ctrlKey: true}), "Ctrl+A");
    assert.equal(key({key: "!", code: "Digit1", altKey: true, shiftKey: true}), "Alt+Shift+1");
    assert.equal(key({key: "Ω", code: "KeyO", altKey: true, shiftKey: true}), "Alt+Shift+O");
    assert.equal(key({key: "Enter", code: "Enter", ctrlKey: true}), "Ctrl+Return");
    assert.equal(key({key: "Pause", code: "Pause"}), "Pause");
    assert.equal(key({key: ".", code: "Period", ctrlKey: true}), "Ctrl+.");
    assert.equal(shownKey("Ctrl+Return"), "Ctrl+Enter");
    assert.equal(ariaKey("Ctrl+Return"), "Control+Enter");
});

test("work kept aside or by an earlier version of the page is found, nothing else", () => {
    const page = "/gx5/index.html";
    const item = (key, fields) => [key, JSON.stringify({rows: ["O", "-"], page, ...fields})];
    const items = [
        item(keyFor("older"), {origin: "older", time: 3}),
        item(keyFor("old"), {origin: "old", time: 5}),
        [keyFor("rowless"), JSON.stringify({origin: "rowless", page, time: 20})],
        item(keyFor("linked"), {origin: "linked", linked: true, time: 9}),
        item(keyFor("now"), {origin: "now", time: 8}),
        [keyFor("elsewhere"), JSON.stringify({rows: [], origin: "elsewhere", page: "/other.html", time: 9})],
        [setKeyFor(keyFor("old"), "t1.1"), "{}"],
        ["unrelated", "not json"],
    ];
    const earlier = workToOffer(items, page, "now");
    assert.equal(earlier.key, keyFor("old"));
    assert.equal(earlier.earlier, true);
    assert.equal(workToOffer([...items].reverse(), page, "now").key, keyFor("old"),
        "the newest, in whatever order the storage lists them");
    assert.equal(workToOffer(items, "/another.html", "now"), null);
    const aside = workToOffer([item(keyFor("now") + ".aside.t3.1",
        {origin: "now", aside: true, time: 1}), ...items], page, "now");
    assert.equal(aside.key, keyFor("now") + ".aside.t3.1", "work kept aside comes first");
    assert.equal(aside.earlier, false);
    assert.equal(workToOffer([item(keyFor("now"), {origin: "now"})], page, "now"), null);
});

test("a Set is kept up to the size a browser's storage can hold twice as base64", () => {
    assert.equal(tooLargeToKeep(LARGEST_SET_KEPT), false);
    assert.equal(tooLargeToKeep(LARGEST_SET_KEPT + 1), true);
    assert.ok(2 * Math.ceil(LARGEST_SET_KEPT / 3) * 4 < 5000000);
});

// A stand-in for window.history: entries, the index, and popstate sent after a step back.
function fakeHistory(state = null) {
    const listeners = [];
    const history = {
        entries: [state], index: 0,
        get state() { return this.entries[this.index]; },
        pushState(entry) { this.entries.splice(this.index + 1, Infinity, entry); ++this.index; },
        go(delta) {
            this.index = Math.max(0, this.index + delta);
            for (const listener of listeners)
                listener({state: this.state});
        },
    };
    const listen = (type, listener) => type === "popstate" && listeners.push(listener);
    return {history, listen, back: () => history.go(-1)};
}

test("Back closes the sheet opened last, and only it", () => {
    const {history, listen, back} = fakeHistory();
    let steps = 0;
    const go = history.go.bind(history);
    history.go = (delta) => { ++steps; go(delta); };
    const stack = makeBackStack(history, listen);
    assert.equal(steps, 0, "a page opened afresh takes no step (go(0) would reload it)");
    const closed = [];
    stack.opened("overview", () => closed.push("overview"));
    stack.opened("share", () => closed.push("share"));
    stack.opened("share", () => closed.push("share again"));   // already open: no second entry
    assert.equal(history.entries.length, 3);
    back();
    assert.deepEqual(closed, ["share"]);
    assert.ok(stack.isOpen("overview") && !stack.isOpen("share"));
    back();
    assert.deepEqual(closed, ["share", "overview"]);
    assert.equal(history.index, 0);
});

test("a sheet closed by its own means takes its entry back, with those opened over it", () => {
    const {history, listen} = fakeHistory();
    const stack = makeBackStack(history, listen);
    const closed = [];
    stack.opened("overview", () => closed.push("overview"));
    stack.opened("menu", () => closed.push("menu"));
    stack.closed("overview");
    assert.deepEqual(closed, ["menu"], "the menu over it closes; the overview closed itself");
    assert.equal(history.index, 0);
    assert.equal(stack.isOpen("menu"), false);
    stack.closed("overview");                 // closed twice: no second step back
    assert.equal(history.index, 0);
    // The next sheet's Back still works after the page's own step back.
    stack.opened("share", () => closed.push("share"));
    history.go(-1);
    assert.deepEqual(closed, ["menu", "share"]);
});

test("a page reloaded over a sheet's entry steps back over it, closing nothing", () => {
    const {history, listen} = fakeHistory();
    history.pushState({gx5Sheets: 1});
    const stack = makeBackStack(history, listen);
    assert.equal(history.index, 0);
    const closed = [];
    stack.opened("overview", () => closed.push("overview"));
    assert.equal(history.state.gx5Sheets, 1);
    history.go(-1);
    assert.deepEqual(closed, ["overview"]);
});
