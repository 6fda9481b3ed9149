// The GX-5 Simulator as a web page: the window's controls over the C++ core (GX5Core, built
// with emscripten), which reads, edits, plays, measures and writes the Set exactly as the
// desktop program does. This script only shows the core's state and passes the user's acts on.
"use strict";
(function () {
    const STEP_LEFTS = [28, 41, 54, 67, 82, 95, 108, 121, 137, 150, 163, 176, 191, 204, 217, 230];
    const ROW_TOPS = [326, 346];
    const LOAD_BUDGET = 64 * 1024 * 1024;
    const LONGEST_PASTE = 1 << 20;
    const PICTURES = [
        {id: "Image3", box: [12, 134, 41, 65], file: "green-lamp", name: "Green lamp"},
        {id: "Image4", box: [340, 185, 69, 69], file: "red-lamp-large", name: "Red lamp"},
        {id: "Image5", box: [41, 168, 32, 29], file: "strobe-left", name: "Flash 1 lamp", channel: 0},
        {id: "Image1", box: [212, 148, 33, 33], file: "strobe-centre", name: "Flash 2 lamp", channel: 1},
        {id: "Image7", box: [248, 97, 41, 41], file: "red-lamp-small", name: "Small red lamp"},
        {id: "Image9", box: [315, 208, 32, 39], file: "strobe-right", name: "Flash 1 lamp, right",
            channel: 0},
    ];
    const C = {
        area: "gx5::TClientArea", form: "gx5::TForm1", menu: "gx5::TMenuBar",
        overview: "gx5::TSetOverview", patterns: "gx5::TPatterns",
        web: "gx5::TWebPage",
    };
    const $ = (id) => document.getElementById(id);
    const storage = (() => { try { return window.localStorage; } catch (e) { return null; } })();

    let czech = false;
    function tr(context, source) {
        const table = czech && GX5_DATA.cs[context];
        return (table && table[source]) || source;
    }
    function arg(text, ...values) {
        return text.replace(/%L?(\d)/g, (all, n) => (n <= values.length ? String(values[n - 1]) : all));
    }
    const plain = (menuText) => menuText.replace(/&(&?)/g, "$1");
    const channelName = (channel) => arg(tr(C.area, "Flash %1"), channel + 1);

    function say(text) {
        $("notice").textContent = text;
    }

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
        const core = new Module.Core();
        const patterns = Module.patternNames().split("\n").filter(Boolean);
        const rules = Module.ruleNames().split("\n").filter(Boolean);
        const now = () => core.setNow(performance.now());
        const ui = {boxes: [], items: [], slots: [], strobes: [], menus: [], entries: []};
        let comparison = null; // {name, played: [[f1, f2] x 8], texts}

        // ---- The Set inside an exported page, and the session kept in the browser -------
        const meta = (name) => document.querySelector(`meta[name="${name}"]`).content;
        const fromBase64 = (text) => Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
        const toBase64 = (bytes) => {
            let binary = "";
            for (let i = 0; i < bytes.length; i += 0x8000)
                binary += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
            return btoa(binary);
        };
        const embedded = meta("gx5-set");
        // Work is kept under the digest of the page's own Set, so two pages never share it.
        const origin = embedded ? Module.digest(fromBase64(embedded)) : "";
        const storageKey = "gx5sim.session" + (origin ? "." + origin : "");
        // Each store is stamped by its tab, so a tab knows whether the kept work is still the
        // one it last stored or took, or another tab's since.
        const tabId = Array.from(crypto.getRandomValues(new Uint32Array(2)), (n) => n.toString(36)).join("");
        let revision = 0;
        let lastStamp = null;
        let otherTabWaiting = false; // another tab's work is kept: nothing is stored till the user chooses
        let kept = true;             // the last store went through

        function storedText() {
            try { return storage ? storage.getItem(storageKey) : null; } catch (e) { return null; }
        }
        function readEntry(text) {
            try {
                const entry = JSON.parse(text);
                // Work kept before entries named their Set belongs to the page without one.
                return entry && (entry.origin || "") === origin && entry.rows ? entry : null;
            } catch (e) {
                return null;
            }
        }

        function persist() {
            if (otherTabWaiting)
                return;
            const current = storedText();
            const entry = current === null ? null : readEntry(current);
            if (entry && entry.stamp !== lastStamp)
                return otherTabChanged();
            const stamp = tabId + "." + (++revision);
            try {
                storage.setItem(storageKey, JSON.stringify({
                    origin, stamp, set: toBase64(core.setFileBytes()), saved: toBase64(core.savedBytes()),
                    name: core.hasFileName() ? core.fileName() : "", selection: core.selection(),
                    rows: [core.rowText(0), core.rowText(1)],
                }));
                lastStamp = stamp;
                showKept(true);
            } catch (e) {
                showKept(false);
            }
        }

        // Every store that fails is said, and marked until a store goes through again.
        function showKept(stored) {
            const wasKept = kept;
            kept = stored;
            $("keptMark").hidden = stored;
            $("keptMark").textContent = stored ? "" : tr(C.web, "Not kept in this browser");
            document.documentElement.dataset.kept = String(stored);
            if (!stored)
                say(tr(C.web, "The browser does not let this page keep the Set (its storage is full or forbidden): save the Set before you leave. Editing goes on."));
            if (stored !== wasKept)
                showTitle();
        }

        window.addEventListener("storage", (event) => {
            if (event.key !== storageKey || event.newValue === null)
                return;
            const entry = readEntry(event.newValue);
            if (entry && entry.stamp !== lastStamp)
                otherTabChanged();
        });

        function otherTabChanged() {
            otherTabWaiting = true;
            $("otherTab").hidden = false;
            document.documentElement.dataset.otherTab = "waiting";
            showOtherTabWords();
        }
        function showOtherTabWords() {
            $("otherTabSays").textContent = tr(C.web, "Another tab of this page has changed the work kept in this browser. Nothing of this tab is kept until you choose.");
            $("takeTheirs").textContent = tr(C.web, "Take the Other Tab's");
            $("keepMine").textContent = tr(C.web, "Keep Mine");
            $("keepBoth").textContent = tr(C.web, "Keep Both (Mine as a File)");
        }
        function otherTabSettled() {
            otherTabWaiting = false;
            $("otherTab").hidden = true;
            document.documentElement.dataset.otherTab = "settled";
        }
        function takeTheirs() {
            const current = storedText();
            const entry = current === null ? null : readEntry(current);
            otherTabSettled();
            if (entry) {
                resumeFrom(entry);
                lastStamp = entry.stamp;
                showAll();
            }
        }
        function keepMine() {
            otherTabSettled();
            const entry = readEntry(storedText());
            lastStamp = entry ? entry.stamp : null; // the one choice that stores over it
            persist();
        }
        function keepBoth() {
            save();
            takeTheirs();
        }

        function resumeFrom(entry) {
            now();
            core.resume(fromBase64(entry.set), fromBase64(entry.saved), entry.name, entry.selection,
                entry.rows[0], entry.rows[1]);
        }

        function resumeSession() {
            const current = storedText();
            const entry = current === null ? null : readEntry(current);
            if (entry) {
                try {
                    resumeFrom(entry);
                    lastStamp = entry.stamp;
                    return;
                } catch (e) { /* an unreadable entry: start afresh */ }
            }
            if (embedded) {
                const name = new TextDecoder().decode(fromBase64(meta("gx5-set-name")));
                now();
                core.open(fromBase64(embedded), name);
            }
        }

        // ---- The window's controls, built from the layout tables ----------------------
        function place(element, left, top, width, height) {
            element.style.left = left + "px";
            element.style.top = top + "px";
            if (width !== undefined) {
                element.style.width = width + "px";
                element.style.height = height + "px";
            }
        }

        function build() {
            const dense = window.devicePixelRatio > 1;
            for (const picture of PICTURES) {
                const img = document.createElement("img");
                img.id = picture.id;
                img.className = "lamp" + (picture.channel !== undefined ? " strobe" : "");
                img.src = GX5_DATA.lamps[picture.file][dense ? "2x" : "1x"];
                img.style.objectFit = "none";
                img.style.objectPosition = "0 0";
                if (dense)
                    img.style.objectFit = "cover";
                img.draggable = false;
                place(img, ...picture.box);
                $("lamps").appendChild(img);
                if (picture.channel !== undefined) {
                    img.dataset.channel = picture.channel;
                    ui.strobes.push(img);
                }
                picture.element = img;
            }
            for (let sequence = 0; sequence < 8; ++sequence) {
                const label = document.createElement("label");
                label.className = "item";
                label.style.top = (62 + 42 * sequence - 47) + "px";
                const input = document.createElement("input");
                input.type = "radio";
                input.name = "sequence";
                input.id = "RadioGroup1Item" + sequence;
                input.addEventListener("change", () => input.checked && edit(() =>
                    core.select(sequence, tr(C.form, "Select Sequence"))));
                label.append(input, String(sequence));
                $("RadioGroup1").appendChild(label);
                ui.items.push(input);
            }
            // The slot fields in the window's tab order: 0A, 0B, then the other Flash 1 texts,
            // then the other Flash 2 texts.
            const slotOrder = [0, 1, 2, 4, 6, 8, 10, 12, 14, 3, 5, 7, 9, 11, 13, 15];
            for (const slot of slotOrder) {
                const field = document.createElement("input");
                field.className = "slot";
                field.readOnly = true;
                field.id = "Edit" + (slot >> 1) + (slot % 2 ? "B" : "A");
                field.spellcheck = false;
                place(field, 469, 66 + 42 * (slot >> 1) + (slot % 2 ? 16 : 0));
                $("slots").appendChild(field);
                ui.slots[slot] = field;
            }
            for (let index = 0; index < 32; ++index) {
                const channel = index < 16 ? 0 : 1;
                const step = index % 16 + 1;
                const box = document.createElement("input");
                box.type = "checkbox";
                box.className = "step";
                box.id = "CheckBox" + (index + 1);
                place(box, STEP_LEFTS[step - 1], ROW_TOPS[channel]);
                box.addEventListener("change", () => edit(() =>
                    core.setStep(channel, step, box.checked, tr(C.form, "Toggle Step"))));
                box.addEventListener("keydown", (event) => stepBoxKey(event, index));
                box.addEventListener("contextmenu", (event) => openRowMenu(event, channel));
                $("steps").appendChild(box);
                ui.boxes.push(box);
            }
            for (const channel of [0, 1])
                $("Label" + (channel + 1)).addEventListener("contextmenu",
                    (event) => openRowMenu(event, channel));
            $("ApplyBtn").addEventListener("click", apply);
            $("LoadBtn").addEventListener("click", chooseFile);
            $("SaveBtn").addEventListener("click", save);
            $("ApplyBtn").title = "Uloží aktuální sekvenci záblesků do sady";
            $("LoadBtn").title = "Přečte sadu 8 sekvencí záblesků ze souboru";
            $("SaveBtn").title = "Uloží sadu 8 sekvencí záblesků do souboru";
            $("RadioGroup1").title = "Výběr ze sady sekvencí záblesků pro zobrazení a úpravy";
            $("fileInput").addEventListener("change", () => loadChosen($("fileInput")));
            $("compareInput").addEventListener("change", () => compareChosen($("compareInput")));
            $("play").addEventListener("click", () => setHeld(!core.isHeld()));
            $("closeOverview").addEventListener("click", () => $("overview").close());
            $("takeTheirs").addEventListener("click", takeTheirs);
            $("keepMine").addEventListener("click", keepMine);
            $("keepBoth").addEventListener("click", keepBoth);
            $("rule").addEventListener("change", () => {
                try { storage && storage.setItem("gx5sim.rule", $("rule").value); } catch (e) { /* kept for this visit only */ }
                showOverview();
            });
            buildMenus();
            new ResizeObserver(fit).observe($("stage"));
        }

        // The client area keeps its proportions and fills what the viewport leaves.
        function fit() {
            const stage = $("stage");
            const scale = Math.min(stage.clientWidth / 608, stage.clientHeight / 434);
            const left = (stage.clientWidth - 608 * scale) / 2;
            $("client").style.transform = `translate(${left}px, 0) scale(${scale})`;
        }

        // ---- Words, in the chosen language ---------------------------------------------
        function showWords() {
            document.documentElement.lang = czech ? "cs" : "en";
            core.setCzech(czech);
            for (const picture of PICTURES)
                picture.element.alt = tr(C.area, picture.name);
            ui.items.forEach((item, sequence) =>
                item.setAttribute("aria-label", arg(tr(C.area, "Sequence %1"), sequence)));
            ui.slots.forEach((field, slot) => field.setAttribute("aria-label",
                arg(tr(C.area, "Sequence %1, %2 text"), slot >> 1, channelName(slot % 2))));
            ui.boxes.forEach((box, index) => box.setAttribute("aria-label",
                arg(tr(C.area, "%1, step %2"), channelName(index < 16 ? 0 : 1), index % 16 + 1)));
            $("Label1").textContent = channelName(0);
            $("Label2").textContent = channelName(1);
            $("LoadBtn").setAttribute("aria-description", tr(C.form, "Reads a Set of 8 flash sequences from a file"));
            $("SaveBtn").setAttribute("aria-description", tr(C.form, "Saves the Set of 8 flash sequences to a file"));
            $("RadioGroup1").setAttribute("aria-description",
                tr(C.form, "Choice from the Set of flash sequences to show and edit"));
            $("overviewTitle").textContent = tr(C.overview, "Set Overview");
            $("ruleLabel").textContent = tr(C.overview, "Rule");
            $("closeOverview").textContent = tr(C.web, "Close");
            showOtherTabWords();
            if (!kept)
                $("keptMark").textContent = tr(C.web, "Not kept in this browser");
            const rule = $("rule");
            const chosen = rule.value || (storage && (() => { try { return storage.getItem("gx5sim.rule"); } catch (e) { return null; } })()) || "";
            rule.textContent = "";
            rule.add(new Option(tr(C.overview, "No rule"), ""));
            for (const name of rules)
                rule.add(new Option(name, name));
            rule.value = rules.includes(chosen) ? chosen : "";
            buildMenus();
            showAll();
        }

        // ---- Menus: one table, shown as a menu bar and read by the keys ----------------
        function menuTable() {
            const row = (channel, tool, text) => ({
                text: tr(C.menu, text), run: () => rowTool(channel, tool),
            });
            const steps = [{text: tr(C.menu, "&Apply"), keys: "Ctrl+Return", run: apply}];
            for (const channel of [0, 1]) {
                steps.push({heading: plain(arg(tr(C.menu, "Flash &%1"), channel + 1))});
                steps.push(row(channel, 0, "Rotate &Left"), row(channel, 1, "Rotate &Right"),
                    row(channel, 2, "&Invert"), row(channel, 3, "C&lear"),
                    {text: arg(tr(C.menu, "&Copy Flash %1"), channel + 1), run: () => copyText(core.rowText(channel))},
                    {text: arg(tr(C.menu, "&Paste into Flash %1"), channel + 1), run: () => pasteFromClipboard(channel)});
            }
            steps.push({separator: true}, {text: tr(C.menu, "S&wap Flash 1 and Flash 2"), run: swapRows});
            steps.push({heading: plain(tr(C.menu, "Pa&tterns"))});
            patterns.forEach((name, index) => steps.push({text: tr(C.patterns, name), run: () => usePattern(index)}));
            const speed = (divisor, text, keys) => ({
                text: tr(C.menu, text), keys, checked: () => core.speed() === divisor,
                run: () => { now(); core.setSpeed(divisor); showAll(); },
            });
            return [
                {title: "&File", items: [
                    {text: tr(C.menu, "&Load Set…"), keys: "Ctrl+O", run: chooseFile},
                    {text: tr(C.menu, "&Save"), keys: "Ctrl+S", run: save},
                    {text: tr(C.menu, "Save &As…"), keys: "Ctrl+Shift+S", run: save},
                    {separator: true},
                    {text: tr(C.menu, "Co&mpare With…"), run: () => $("compareInput").click()},
                ]},
                {title: "&Edit", items: [
                    {id: "undo", text: tr(C.menu, "&Undo"), keys: "Ctrl+Z", run: undo,
                        enabled: () => core.canUndo(), step: () => core.undoName()},
                    {id: "redo", text: tr(C.menu, "&Redo"), keys: "Ctrl+Shift+Z", run: redo,
                        enabled: () => core.canRedo(), step: () => core.redoName()},
                    {separator: true},
                    {text: tr(C.menu, "&Copy"), keys: "Ctrl+C", run: copyFocused},
                    {text: tr(C.menu, "&Paste"), keys: "Ctrl+V", run: pasteFocused},
                ]},
                {title: "&Steps", items: steps},
                {title: "&Playback", items: [
                    speed(1, "&Normal Speed", "Ctrl+1"), speed(2, "1/&2 Speed", "Ctrl+2"),
                    speed(4, "1/&4 Speed", "Ctrl+4"), speed(8, "1/&8 Speed", "Ctrl+8"),
                    {separator: true},
                    {text: tr(C.menu, "&Hold"), keys: "Ctrl+H", checked: () => core.isHeld(),
                        run: () => setHeld(!core.isHeld())},
                    {text: tr(C.menu, "Step &Forward"), keys: "Ctrl+.", enabled: () => core.isHeld(),
                        run: () => { core.stepForward(); showLamps(); }},
                    {text: tr(C.menu, "Step &Back"), keys: "Ctrl+,", enabled: () => core.isHeld(),
                        run: () => { core.stepBack(); showLamps(); }},
                ]},
                {title: "&View", items: [
                    {text: tr(C.menu, "Set &Overview"), keys: "Ctrl+T", checked: () => $("overview").open,
                        run: toggleOverview},
                ]},
                {title: "Language", items: [
                    {text: "English", checked: () => !czech, run: () => chooseLanguage(false)},
                    {text: "Čeština", checked: () => czech, run: () => chooseLanguage(true)},
                ]},
                {title: "&Help", items: [
                    {text: tr(C.menu, "&About GX-5 Simulator"), run: about},
                ]},
            ];
        }

        function buildMenus() {
            const bar = $("menubar");
            bar.textContent = "";
            ui.entries = [];
            for (const menu of menuTable()) {
                const holder = document.createElement("div");
                holder.className = "menu";
                const title = document.createElement("button");
                title.type = "button";
                title.className = "title";
                title.setAttribute("role", "menuitem");
                title.setAttribute("aria-haspopup", "menu");
                title.setAttribute("aria-expanded", "false");
                title.textContent = menu.title.startsWith("&") || menu.title.includes("&")
                    ? plain(tr(C.menu, menu.title)) : menu.title === "Language"
                        ? tr(C.web, "Language") : menu.title;
                const items = document.createElement("div");
                items.className = "items";
                items.setAttribute("role", "menu");
                items.hidden = true;
                for (const entry of menu.items) {
                    if (entry.separator || entry.heading) {
                        const line = document.createElement(entry.heading ? "div" : "hr");
                        if (entry.heading) {
                            line.textContent = entry.heading;
                            line.className = "heading";
                            line.style.cssText = "";
                            line.style.padding = "4px 10px";
                            line.style.color = "#0f0";
                        }
                        items.appendChild(line);
                        continue;
                    }
                    const button = document.createElement("button");
                    button.type = "button";
                    button.setAttribute("role", entry.checked ? "menuitemcheckbox" : "menuitem");
                    const text = document.createElement("span");
                    button.appendChild(text);
                    if (entry.keys) {
                        const keys = document.createElement("span");
                        keys.className = "keys";
                        keys.textContent = entry.keys;
                        button.appendChild(keys);
                        button.setAttribute("aria-keyshortcuts", entry.keys.replace("Ctrl", "Control"));
                    }
                    button.addEventListener("click", () => { closeMenus(); entry.run(); });
                    items.appendChild(button);
                    ui.entries.push({entry, button, text});
                }
                title.addEventListener("click", () => {
                    const open = items.hidden;
                    closeMenus();
                    if (open) {
                        items.hidden = false;
                        title.setAttribute("aria-expanded", "true");
                        showMenuStates();
                        const first = items.querySelector("button:not(:disabled)");
                        first && first.focus();
                    }
                });
                items.addEventListener("keydown", (event) => menuKey(event, items, title));
                holder.append(title, items);
                bar.appendChild(holder);
            }
            showMenuStates();
        }

        function menuKey(event, items, title) {
            const buttons = [...items.querySelectorAll("button:not(:disabled)")];
            const at = buttons.indexOf(document.activeElement);
            if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                const next = (at + (event.key === "ArrowDown" ? 1 : buttons.length - 1)) % buttons.length;
                buttons[next].focus();
            } else if (event.key === "Escape") {
                closeMenus();
                title.focus();
            } else {
                return;
            }
            event.preventDefault();
            event.stopPropagation();
        }

        function closeMenus() {
            for (const items of document.querySelectorAll("#menubar .items"))
                items.hidden = true;
            for (const title of document.querySelectorAll("#menubar .title"))
                title.setAttribute("aria-expanded", "false");
        }

        document.addEventListener("pointerdown", (event) => {
            if (!event.target.closest("#menubar") && !event.target.closest(".items"))
                closeMenus();
        });

        function showMenuStates() {
            for (const {entry, button, text} of ui.entries) {
                const step = entry.step ? entry.step() : "";
                text.textContent = plain(entry.text) + (step ? " " + step : "");
                button.disabled = entry.enabled ? !entry.enabled() : false;
                if (entry.checked)
                    button.setAttribute("aria-checked", String(entry.checked()));
            }
        }

        function openRowMenu(event, channel) {
            event.preventDefault();
            const steps = document.querySelectorAll("#menubar .title")[2];
            steps.click();
            const heading = [...document.querySelectorAll("#menubar .heading")][channel];
            const first = heading && heading.nextElementSibling;
            first && first.focus();
        }

        // ---- The keys of the desktop -----------------------------------------------------
        const KEYS = {
            "z": undo, "Z": redo, "y": redo, "Enter": apply, "o": chooseFile, "s": save, "S": save,
            "t": toggleOverview, "h": () => setHeld(!core.isHeld()),
            ".": () => { if (core.isHeld()) { core.stepForward(); showLamps(); } },
            ",": () => { if (core.isHeld()) { core.stepBack(); showLamps(); } },
            "1": () => setSpeed(1), "2": () => setSpeed(2), "4": () => setSpeed(4), "8": () => setSpeed(8),
        };
        document.addEventListener("keydown", (event) => {
            if (event.key === "Pause")
                return setHeld(!core.isHeld());
            if (!(event.ctrlKey || event.metaKey) || event.altKey)
                return;
            let key = event.key;
            if (key === "Z" && !event.shiftKey)
                key = "z";
            if (key === "z" && event.shiftKey)
                key = "Z";
            if (key === "s" && event.shiftKey)
                key = "S";
            const action = KEYS[key];
            if (!action)
                return;
            event.preventDefault();
            action();
        });

        function stepBoxKey(event, index) {
            const step = index % 16;
            const left = event.key === "ArrowLeft";
            const right = event.key === "ArrowRight";
            if ((event.ctrlKey || event.metaKey) && (left || right)) {
                event.preventDefault();
                event.stopPropagation();
                return rowTool(index < 16 ? 0 : 1, left ? 0 : 1);
            }
            if (event.ctrlKey || event.metaKey || event.altKey)
                return;
            let target = index;
            if (left)
                target = step > 0 ? index - 1 : index;
            else if (right)
                target = step < 15 ? index + 1 : index;
            else if (event.key === "ArrowUp" || event.key === "ArrowDown")
                target = index < 16 ? index + 16 : index - 16;
            else
                return;
            event.preventDefault();
            ui.boxes[target].focus();
        }

        // ---- Edits: one call into the core, then show the state -------------------------
        function edit(change) {
            now();
            change();
            showAll();
            persist();
        }
        function apply() { edit(() => core.apply(tr(C.form, "Apply"))); }
        function undo() { edit(() => core.undo()); }
        function redo() { edit(() => core.redo()); }
        function swapRows() { edit(() => core.swapRows(tr(C.form, "Swap Flash 1 and Flash 2"))); }
        const TOOL_NAMES = ["Rotate Left", "Rotate Right", "Invert", "Clear"];
        function rowTool(channel, tool) {
            edit(() => core.rowTool(channel, tool,
                arg(tr(C.form, "%1 %2"), tr(C.form, TOOL_NAMES[tool]), channelName(channel))));
        }
        function usePattern(index) {
            edit(() => core.usePattern(index,
                arg(tr(C.form, "Pattern %1"), tr(C.patterns, patterns[index]))));
        }

        function setHeld(held) {
            now();
            core.hold(held);
            $("play").textContent = held ? tr(C.web, "Play") : tr(C.web, "Pause");
            showAll();
        }
        function setSpeed(divisor) {
            now();
            core.setSpeed(divisor);
            showMenuStates();
        }

        // ---- Clipboard: rows as 16-character texts, a sequence as two lines ------------
        function focusedRow() {
            const index = ui.boxes.indexOf(document.activeElement);
            return index < 0 ? null : index < 16 ? 0 : 1;
        }
        function selectorFocused() { return ui.items.includes(document.activeElement); }

        function pasteText(channel, text) {
            if (text.length > LONGEST_PASTE)
                return say(arg(tr(C.form, "The clipboard holds more than %L1 characters, more than a paste takes."),
                    LONGEST_PASTE.toLocaleString(czech ? "cs" : "en")) + " " + tr(C.form, "Nothing was pasted."));
            if (channel === "sequence")
                edit(() => core.pasteSequence(text, tr(C.form, "Paste Sequence")));
            else
                edit(() => core.pasteRow(channel, text, arg(tr(C.form, "Paste into %1"), channelName(channel))));
        }
        document.addEventListener("copy", (event) => {
            const row = focusedRow();
            if (row === null && !selectorFocused())
                return;
            event.clipboardData.setData("text/plain", row === null ? core.sequenceText() : core.rowText(row));
            event.preventDefault();
        });
        document.addEventListener("paste", (event) => {
            const row = focusedRow();
            if (row === null && !selectorFocused())
                return;
            event.preventDefault();
            const text = event.clipboardData.getData("text/plain");
            if (!text)
                return say(tr(C.form, "The clipboard holds no text to paste.") + " " + tr(C.form, "Nothing was pasted."));
            pasteText(row === null ? "sequence" : row, text);
        });
        function copyText(text) {
            navigator.clipboard.writeText(text).catch(() =>
                say(tr(C.web, "The browser did not let the page use the clipboard.")));
        }
        function pasteFromClipboard(channel) {
            navigator.clipboard.readText().then((text) => text
                ? pasteText(channel, text)
                : say(tr(C.form, "The clipboard holds no text to paste.") + " " + tr(C.form, "Nothing was pasted.")),
            () => say(tr(C.web, "The browser did not let the page use the clipboard.") + " " +
                tr(C.form, "Nothing was pasted.")));
        }
        function copyFocused() {
            const row = focusedRow();
            if (row !== null)
                copyText(core.rowText(row));
            else if (selectorFocused())
                copyText(core.sequenceText());
        }
        function pasteFocused() {
            const row = focusedRow();
            if (row !== null)
                pasteFromClipboard(row);
            else if (selectorFocused())
                pasteFromClipboard("sequence");
        }

        // ---- Files ----------------------------------------------------------------------
        function chooseFile() {
            $("fileInput").value = "";
            $("fileInput").click();
        }

        async function readChosen(input) {
            const file = input.files && input.files[0];
            if (!file)
                return null;
            // Never more than the desktop reads: the sixteen lines must end within the budget.
            const bytes = new Uint8Array(await file.slice(0, LOAD_BUDGET + 1).arrayBuffer());
            return {file, bytes};
        }

        async function loadChosen(input) {
            let chosen;
            try {
                chosen = await readChosen(input);
            } catch (e) {
                return say(arg(tr(C.web, "%1 was not loaded: the browser could not read it."), input.files[0].name));
            }
            if (!chosen)
                return;
            now();
            const refusal = core.load(chosen.bytes, chosen.file.name, tr(C.form, "Load Set"));
            if (refusal === "too-large")
                say(arg(tr(C.web, "%1 was not loaded: its first 16 lines are longer than 64 MiB."), chosen.file.name));
            else if (refusal === "not-set-file")
                say(arg(tr(C.web, "%1 was not loaded: it is not a set file but a picture, a document, an archive or a program."),
                    chosen.file.name));
            else
                say("");
            showAll();
            persist();
        }

        function save() {
            now();
            const bytes = core.save();
            const link = document.createElement("a");
            link.href = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
            link.download = core.fileName();
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
            showAll();
            persist();
        }

        async function compareChosen(input) {
            let chosen;
            try {
                chosen = await readChosen(input);
            } catch (e) {
                return say(arg(tr(C.web, "%1 was not loaded: the browser could not read it."), input.files[0].name));
            }
            input.value = "";
            if (!chosen)
                return;
            const other = new Module.Core();
            const refusal = other.load(chosen.bytes, chosen.file.name, "");
            if (refusal) {
                other.delete();
                return say(arg(tr(C.web, refusal === "too-large"
                    ? "%1 was not loaded: its first 16 lines are longer than 64 MiB."
                    : "%1 was not loaded: it is not a set file but a picture, a document, an archive or a program."), chosen.file.name));
            }
            comparison = {name: chosen.file.name, played: [], texts: []};
            for (let sequence = 0; sequence < 8; ++sequence) {
                comparison.played.push([other.played(sequence, 0), other.played(sequence, 1)]);
                comparison.texts.push([other.slotText(2 * sequence), other.slotText(2 * sequence + 1)]);
            }
            other.delete();
            say("");
            if (!$("overview").open)
                toggleOverview();
            showOverview();
        }

        function about() {
            window.alert(`GX-5 Simulator ${GX5_DATA.version}\n\n` +
                "Edit and play the flash sequences of the Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).\n" +
                "Released under the MIT License.");
        }

        function chooseLanguage(toCzech) {
            czech = toCzech;
            try { storage && storage.setItem("gx5sim.language", czech ? "cs" : "en"); } catch (e) { /* this visit only */ }
            showWords();
        }

        // ---- Showing the state ----------------------------------------------------------
        function showAll() {
            const selection = core.selection();
            ui.items.forEach((item, sequence) => { item.checked = sequence === selection; });
            ui.slots.forEach((field, slot) => {
                const text = core.slotText(slot);
                field.value = text.length > 32767 ? text.slice(0, 32767) : text;
            });
            ui.boxes.forEach((box, index) => { box.checked = core.step(index < 16 ? 0 : 1, index % 16 + 1); });
            const unapplied = core.hasUnappliedSteps();
            const applyButton = $("ApplyBtn");
            applyButton.classList.toggle("emphasised", unapplied);
            applyButton.dataset.emphasised = String(unapplied);
            const purpose = tr(C.form, "Stores the current flash sequence in the Set");
            applyButton.setAttribute("aria-description",
                unapplied ? purpose + ". " + tr(C.form, "Steps not applied") : purpose);
            showTitle();
            $("play").textContent = core.isHeld() ? tr(C.web, "Play") : tr(C.web, "Pause");
            showMenuStates();
            showLamps();
            if ($("overview").open)
                showOverview();
        }

        // The caption, as the window's: the name with its direction marks shown, "*" while the Set
        // differs from its file, and a mark while the browser keeps nothing.
        function showTitle() {
            const name = core.hasFileName() ? Module.shownName(core.fileName()) + " — " : "";
            document.title = (kept ? "" : "⚠ ") + (core.isModified() ? "*" : "") + name + "GX-5 Simulator";
        }

        let shownStep = -1;
        let lampsDrawn = false;
        function showLamps() {
            if (!lampsDrawn) {
                lampsDrawn = true;
                requestAnimationFrame(() => performance.mark("gx5-first-lamps"));
            }
            for (const img of ui.strobes) {
                const lit = img.dataset.channel === "0" ? core.flash1Lit() : core.flash2Lit();
                if (img.dataset.lit !== String(lit)) {
                    img.dataset.lit = String(lit);
                    // Said when asked, never announced: the name stays, the state is described.
                    img.setAttribute("aria-description", lit ? tr(C.web, "lit") : tr(C.web, "dark"));
                }
            }
            const step = core.shownStep();
            if (step === shownStep)
                return;
            shownStep = step;
            const marks = $("marks");
            if (!marks.firstChild)
                for (const left of STEP_LEFTS) {
                    const mark = document.createElement("span");
                    mark.style.left = (left - STEP_LEFTS[0] + 2) + "px";
                    marks.appendChild(mark);
                }
            [...marks.children].forEach((mark, index) => mark.classList.toggle("playing", index + 1 === step));
            marks.dataset.step = String(step);
            if ($("overview").open)
                for (const cell of document.querySelectorAll("#overviewTable .playing"))
                    cell.textContent = step > 0 ? " ".repeat(step - 1) + "▼" : "";
        }

        function frame(time) {
            core.advanceTo(time);
            showLamps();
            requestAnimationFrame(frame);
        }

        // ---- The Set Overview -----------------------------------------------------------
        function toggleOverview() {
            const dialog = $("overview");
            if (dialog.open) {
                dialog.close();
            } else {
                showOverview();
                dialog.show();
            }
            showMenuStates();
        }
        $("overview").addEventListener("close", () => { showMenuStates(); });

        function showOverview() {
            const table = $("overviewTable");
            table.textContent = "";
            const head = table.insertRow();
            for (const text of [tr(C.overview, "Sequence"), tr(C.overview, "Flash 1 and Flash 2, steps 1-16"),
                tr(C.overview, "Figures"), tr(C.overview, "Rule")]) {
                const th = document.createElement("th");
                th.textContent = text;
                head.appendChild(th);
            }
            const rule = $("rule").value;
            const verdicts = rule ? core.verdicts(rule) : [];
            const selection = core.selection();
            const compared = $("comparedWith");
            compared.hidden = !comparison;
            if (comparison)
                compared.textContent = arg(tr(C.overview, "Set Overview — compared with %1"), comparison.name);
            for (let sequence = 0; sequence < 8; ++sequence) {
                const row = table.insertRow();
                row.dataset.sequence = sequence;
                row.classList.toggle("chosen", sequence === selection);
                row.addEventListener("click", () => ui.items[sequence].click());
                row.insertCell().textContent = String(sequence);
                const cells = row.insertCell();
                cells.className = "cells";
                const shown = core.overviewRow(sequence);
                const lines = [];
                for (const channel of [0, 1]) {
                    let steps = "";
                    const played = sequence === selection ? null : shown.played[channel];
                    for (let step = 1; step <= 16; ++step) {
                        const lit = played === null ? core.step(channel, step) : (played >> (16 - step)) & 1;
                        steps += lit ? "█" : "·";
                    }
                    lines.push(steps);
                }
                const playing = document.createElement("div");
                playing.className = "playing";
                cells.append(playing, lines.join("\n"));
                if (sequence === selection && core.hasUnappliedSteps())
                    cells.append("\n" + tr(C.overview, "not applied"));
                const figures = row.insertCell();
                for (const channel of [0, 1]) {
                    // The window's own line for the channel, in the window's words.
                    const line = document.createElement("div");
                    line.className = "figures" + (shown.parses[channel] ? "" : " bad");
                    line.dataset.channel = String(channel + 1);
                    line.textContent = shown.lines[channel];
                    figures.appendChild(line);
                    if (comparison) {
                        const mark = document.createElement("div");
                        const same = comparison.played[sequence][channel] === core.played(sequence, channel);
                        const sameText = comparison.texts[sequence][channel] === core.slotText(2 * sequence + channel);
                        mark.className = same ? "same" : "differs";
                        mark.textContent = !same ? arg(tr(C.overview, "≠ plays differently in %1"), comparison.name)
                            : sameText ? arg(tr(C.overview, "= the same as in %1"), comparison.name)
                                : arg(tr(C.overview, "= same steps as %1, other text"), comparison.name);
                        figures.appendChild(mark);
                    }
                }
                // How bright each channel's weakest flash looks against the lamp held on.
                const effective = document.createElement("div");
                effective.className = "effective";
                effective.dataset.flash1 = shown.effective[0];
                effective.dataset.flash2 = shown.effective[1];
                effective.textContent = shown.relation + "  ·  " + shown.effectiveWords;
                figures.appendChild(effective);
                const verdictCell = row.insertCell();
                for (const v of verdicts.filter((v) => v.sequence === sequence)) {
                    const result = v.pass ? "pass" : "fail";
                    const line = document.createElement("div");
                    line.className = "verdict " + result;
                    line.dataset.sequence = String(v.sequence);
                    line.dataset.channel = v.channel;
                    line.dataset.result = result;
                    line.dataset.reason = v.reason;
                    line.textContent = `${v.pass ? "✔" : "✖"} ${v.channel}: ${tr(C.overview, result)} — ${v.reason}`;
                    verdictCell.appendChild(line);
                }
            }
            shownStep = -1;
            showLamps();
        }

        // ---- Start ----------------------------------------------------------------------
        const language = (() => { try { return storage && storage.getItem("gx5sim.language"); } catch (e) { return null; } })();
        czech = language ? language === "cs" : (navigator.language || "").toLowerCase().startsWith("cs");
        build();
        resumeSession();
        if (window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches) {
            now();
            core.hold(true);
            $("play").hidden = false;
        }
        $("app").hidden = false;
        showWords();
        fit();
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
        window.gx5 = {core, ready: true};
        document.documentElement.dataset.ready = "true";
        requestAnimationFrame(frame);
    }
})();
