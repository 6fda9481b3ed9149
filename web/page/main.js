// The GX-5 Simulator as a web page: the window's controls over the C++ core, which reads,
// edits, plays, measures and writes the Set exactly as the desktop program does. The page only
// shows the core's state and passes the user's acts on; each view mounts itself here.
import {fromBase64} from "./base64.js";
import {mountClipboard} from "./clipboard.js";
import {fitControls, mountControls, showLamps} from "./controls.js";
import {mountFiles} from "./files.js";
import {mountMenus} from "./menus.js";
import {mountNotice} from "./notice.js";
import {mountOverview} from "./overview.js";
import {CHANGE, core, now, registerCommand, run, show, startSession} from "./session.js";
import {linkedSet, mountShare} from "./share.js";
import {mountSystem, openLinkedSystem, showSystemStep} from "./system.js";
import {keepWorkFor, mountStorage, offerOtherWork, resumeKeptWork, setKeptWorkAside, storageKey}
    from "./storage.js";
import {mountWakeLock} from "./wakelock.js";
import {PAGE, chooseLanguage, startLanguage, tr} from "./words.js";

function refuse(text) {
    document.body.textContent = "";
    const sentence = document.createElement("p");
    sentence.className = "plain";
    sentence.textContent = text;
    document.body.appendChild(sentence);
}

function start(Module) {
    performance.mark("gx5-core");
    startSession(Module);
    mountStorage();
    mountControls();
    mountMenus();
    mountFiles();
    mountClipboard();
    mountShare();
    mountOverview();
    mountNotice();
    mountSystem();
    performance.mark("gx5-mounted");
    registerCommand("EnglishAction", () => chooseLanguage(false));
    registerCommand("CzechAction", () => chooseLanguage(true));

    // The Set: one a link brings, else the page's own; the work kept for it, if any.
    const meta = (name) => document.querySelector(`meta[name="${name}"]`).content;
    const embedded = meta("gx5-set") ? fromBase64(meta("gx5-set")) : null;
    const linked = linkedSet();
    keepWorkFor(linked ? linked.bytes : embedded, Boolean(linked));
    // A link shows its own Set: work kept for that Set is offered beside it, never opened as if
    // it were the link.
    if (linked)
        setKeptWorkAside();
    if (linked || !resumeKeptWork()) {
        now();
        if (linked)
            core.openShared(linked.bytes, linked.name);
        else if (embedded)
            core.open(embedded, new TextDecoder().decode(fromBase64(meta("gx5-set-name"))));
    }
    core.takeChanges();
    if (window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches) {
        now();
        core.hold(true);
        document.getElementById("play").hidden = false;
    }
    document.getElementById("app").hidden = false;
    startLanguage();
    show(CHANGE.words); // everything drawn once, nothing stored
    performance.mark("gx5-shown");
    offerOtherWork();
    fitControls();
    mountWakeLock();
    openLinkedSystem(true);

    window.addEventListener("beforeunload", (event) => {
        if (core.isModified() || core.hasUnappliedSteps()) {
            event.preventDefault();
            event.returnValue = "";
        }
    });
    // A link opened where the page is already open: read at once, as a new page would read
    // it, after asking where the Set shown holds work that is not saved (it stays kept under
    // its own Set's name).
    window.addEventListener("hashchange", () => {
        openLinkedSystem();
        const link = linkedSet();
        if (!link)
            return;
        if (core.hasWorkSinceStart() && !window.confirm(tr(PAGE,
            "A link brings another Set. Show it in place of this one? The work on this one stays kept in this browser for its own page.")))
            return;
        keepWorkFor(link.bytes, true);
        setKeptWorkAside();
        now();
        core.openShared(link.bytes, link.name);
        core.takeChanges();
        show(CHANGE.all);
        offerOtherWork();
    });
    document.addEventListener("visibilitychange", () => {
        if (!document.hidden)
            core.advanceTo(performance.now());
    });
    if (location.protocol !== "file:" && "serviceWorker" in navigator &&
        document.querySelector('link[rel="manifest"]'))
        navigator.serviceWorker.register("sw.js").catch(() => { /* online only, then */ });
    // For tests and benchmarks: the core, a command by its name, where the work is kept.
    window.gx5 = {core, run, get storageKey() { return storageKey(); }, ready: true};
    document.documentElement.dataset.ready = "true";
    const frame = (time) => {
        core.advanceTo(time);
        showLamps();
        showSystemStep(time);
        requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
}

if (typeof WebAssembly !== "object" || typeof GX5Core !== "function") {
    refuse("The GX-5 Simulator needs WebAssembly, which this browser does not run.");
} else {
    performance.mark("gx5-script");
    GX5Core().then(start, () => {
        document.body.textContent = "The GX-5 Simulator could not start its WebAssembly in this browser.";
    });
}
