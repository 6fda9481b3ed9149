// The GX-5 Simulator as a web page: the window's controls over the C++ core, which reads,
// edits, plays, measures and writes the Set exactly as the desktop program does. The page only
// shows the core's state and passes the user's acts on.
import {fromBase64} from "./base64.js";
import {gx5Controls} from "./controls.js";
import {gx5Files} from "./files.js";
import {gx5Menus} from "./menus.js";
import {gx5Overview} from "./overview.js";
import {gx5Session} from "./session.js";
import {gx5Storage} from "./storage.js";

(function () {
    if (typeof WebAssembly !== "object" || typeof GX5Core !== "function") {
        document.body.textContent = "";
        const sentence = document.createElement("p");
        sentence.className = "plain";
        sentence.textContent = "The GX-5 Simulator needs WebAssembly, which this browser does not run.";
        document.body.appendChild(sentence);
        return;
    }
    performance.mark("gx5-script");
    GX5Core().then(start, () => {
        document.body.textContent = "The GX-5 Simulator could not start its WebAssembly in this browser.";
    });

    function start(Module) {
        performance.mark("gx5-core");
        const page = gx5Session(Module);
        const {core, CHANGE, $} = page;
        gx5Storage(page);
        gx5Controls(page);
        gx5Menus(page);
        gx5Files(page);
        gx5Overview(page);

        const choose = (czech) => {
            page.czech = czech;
            page.remember("gx5sim.language", czech ? "cs" : "en");
            core.setCzech(czech);
            page.show(CHANGE.words);
        };
        page.commands.EnglishAction = () => choose(false);
        page.commands.CzechAction = () => choose(true);

        // The Set: one a link brings, else the page's own; the work kept for it, if any.
        const meta = (name) => document.querySelector(`meta[name="${name}"]`).content;
        const embedded = meta("gx5-set") ? fromBase64(meta("gx5-set")) : null;
        const linked = page.linkedSet();
        page.keepWorkFor(linked ? linked.bytes : embedded);
        if (!page.resumeKeptWork()) {
            page.now();
            if (linked)
                core.openShared(linked.bytes, linked.name);
            else if (embedded)
                core.open(embedded, new TextDecoder().decode(fromBase64(meta("gx5-set-name"))));
        }
        core.takeChanges();
        if (window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches) {
            page.now();
            core.hold(true);
            $("play").hidden = false;
        }
        $("app").hidden = false;
        const language = page.recall("gx5sim.language");
        page.czech = language ? language === "cs" : (navigator.language || "").toLowerCase().startsWith("cs");
        core.setCzech(page.czech);
        page.show(CHANGE.words); // everything drawn once, nothing stored
        page.fit();

        window.addEventListener("beforeunload", (event) => {
            if (core.isModified() || core.hasUnappliedSteps()) {
                event.preventDefault();
                event.returnValue = "";
            }
        });
        document.addEventListener("visibilitychange", () => {
            if (!document.hidden)
                core.advanceTo(performance.now());
        });
        if (location.protocol !== "file:" && "serviceWorker" in navigator &&
            document.querySelector('link[rel="manifest"]'))
            navigator.serviceWorker.register("sw.js").catch(() => { /* online only, then */ });
        window.gx5 = {core, page, ready: true};
        document.documentElement.dataset.ready = "true";
        const frame = (time) => {
            core.advanceTo(time);
            page.showLamps();
            requestAnimationFrame(frame);
        };
        requestAnimationFrame(frame);
    }
})();
