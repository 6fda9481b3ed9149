// The window's controls, built from the core's layout: at desktop widths with a fine pointer
// the client area as the window draws it, scaled to fit; on phones and tablets the same
// controls laid out for a hand (the style sheet's "hand" layout). Names, texts and the order of
// the keyboard are the window's in both.
import {openRowMenu} from "./menus.js";
import {CHANGE, act, core, layout, run, subscribe, tellStep} from "./session.js";
import {isKept} from "./storage.js";
import {AREA, FORM, PAGE, arg, channelName, isCzech, tr} from "./words.js";

const $ = (id) => document.getElementById(id);
const ui = {boxes: [], items: [], slots: [], strobes: [], pictures: []};

// The step box an element is, as its index (0 to 31), or -1.
export const stepBoxIndex = (element) => ui.boxes.indexOf(element);
export const isSelectorItem = (element) => ui.items.includes(element);
// Chooses a sequence as a click on its selector item does.
export const chooseSequence = (sequence) => ui.items[sequence].click();

export function mountControls() {

    // The hand's layout wherever the pointer is a finger, the viewport cannot hold the window's
    // client area at its own size (a narrow screen, or a laptop zoomed to 200 %), or the
    // browser's text is larger than its default: there the text grows with the browser's
    // setting instead of the whole being fitted smaller.
    const handQuery = window.matchMedia("(pointer: coarse), (max-width: 639px)");
    const desktopBar = 30;
    function wantsHand() {
        const [width, height] = layout.client;
        const rootText = parseFloat(getComputedStyle(document.documentElement).fontSize);
        return handQuery.matches || window.innerWidth < width ||
            window.innerHeight < height + desktopBar || rootText > 16;
    }
    function chooseLayout() {
        const hand = wantsHand();
        const was = document.documentElement.dataset.layout;
        document.documentElement.dataset.layout = hand ? "hand" : "desktop";
        if (was !== document.documentElement.dataset.layout || !ui.ordered)
            orderForKeys(hand);
        fit();
    }
    // Tab follows what is seen: in the hand's layout the texts come after the buttons, each
    // sequence's two texts together; on the desktop the window's own order.
    function orderForKeys(hand) {
        ui.ordered = true;
        const slots = $("slots");
        $("client").insertBefore(slots, hand ? $("Label6") : $("marks"));
        const order = hand ? ui.slots.map((_, slot) => slot) : layout.slotTabOrder;
        for (const slot of order)
            slots.appendChild(ui.slots[slot]);
    }

    function place(element, [left, top, width, height]) {
        element.classList.add("placed");
        element.style.setProperty("--left", left + "px");
        element.style.setProperty("--top", top + "px");
        if (width) {
            element.style.setProperty("--width", width + "px");
            element.style.setProperty("--height", height + "px");
        }
    }

    // The labels and buttons the layout names, each in the page's element of that name.
    function buildLabelsAndButtons() {
        for (const {name, text, hint, box} of layout.controls) {
            const element = $(name);
            element.textContent = text;
            if (hint)
                element.title = hint;
            place(element, box);
        }
    }

    // The lamps lie in a box of their own, so the hand's layout can show them whole.
    function buildLamps() {
        const boxes = layout.lamps.map((lamp) => lamp.box);
        const left = Math.min(...boxes.map((b) => b[0])), top = Math.min(...boxes.map((b) => b[1]));
        const width = Math.max(...boxes.map((b) => b[0] + b[2])) - left;
        const height = Math.max(...boxes.map((b) => b[1] + b[3])) - top;
        const holder = $("lamps");
        place(holder, [left, top, width, height]);
        holder.style.setProperty("--ratio", width / height);
        const inner = $("lampsInner");
        inner.style.width = width + "px";
        inner.style.height = height + "px";
        const dense = window.devicePixelRatio > 1;
        for (const lamp of layout.lamps) {
            const img = document.createElement("img");
            img.id = lamp.name;
            img.className = "lamp" + (lamp.channel >= 0 ? " strobe" : "");
            img.src = GX5_DATA.lamps[lamp.file][dense ? "2x" : "1x"];
            img.style.objectFit = dense ? "cover" : "none";
            img.style.objectPosition = "0 0";
            img.draggable = false;
            img.decoding = "async";
            const [l, t, w, h] = lamp.box;
            place(img, [l - left, t - top, w, h]);
            inner.appendChild(img);
            ui.pictures.push({img, lamp});
            if (lamp.channel >= 0) {
                img.dataset.channel = lamp.channel;
                ui.strobes.push(img);
            }
        }
    }

    function buildSelector() {
        const selector = $("RadioGroup1");
        const [left, top] = layout.selector;
        place(selector, layout.selector);
        selector.querySelector("legend").textContent = layout.selectorTitle;
        selector.title = layout.selectorHint;
        layout.items.forEach(([l, t, w, h], sequence) => {
            const label = document.createElement("label");
            label.className = "item";
            place(label, [l - left, t - top, w, h]);
            const input = document.createElement("input");
            input.type = "radio";
            input.name = "sequence";
            input.id = "RadioGroup1Item" + sequence;
            input.addEventListener("change", () => input.checked && act(() =>
                core.select(sequence)));
            const number = document.createElement("span");
            number.textContent = String(sequence);
            label.append(input, number);
            selector.appendChild(label);
            ui.items.push(input);
        });
    }

    function buildSlots() {
        // In the window's tab order.
        for (const slot of layout.slotTabOrder) {
            const field = document.createElement("input");
            field.className = "slot";
            field.readOnly = true;
            field.id = "Edit" + (slot >> 1) + (slot % 2 ? "B" : "A");
            field.spellcheck = false;
            place(field, layout.slots[slot]);
            $("slots").appendChild(field);
            ui.slots[slot] = field;
        }
    }

    function buildSteps() {
        for (const channel of [0, 1]) {
            const row = document.createElement("div");
            row.className = "steprow";
            row.dataset.channel = channel;
            for (let quad = 0; quad < 4; ++quad) {
                const four = document.createElement("span");
                four.className = "quad";
                for (let step = 4 * quad + 1; step <= 4 * quad + 4; ++step)
                    four.appendChild(stepBox(channel, step));
                row.appendChild(four);
            }
            $("steps").appendChild(row);
            $("Label" + (channel + 1)).addEventListener("contextmenu",
                (event) => openRowMenu(event, channel));
        }
        const marks = $("marks");
        place(marks, layout.marks);
        const firstLeft = layout.stepBoxes[0][0];
        for (let step = 0; step < 16; ++step) {
            const mark = document.createElement("span");
            mark.style.left = (layout.stepBoxes[step][0] - firstLeft + 2) + "px";
            marks.appendChild(mark);
        }
    }

    function stepBox(channel, step) {
        const index = 16 * channel + step - 1;
        const box = document.createElement("input");
        box.type = "checkbox";
        box.className = "step";
        box.id = "CheckBox" + (index + 1);
        place(box, layout.stepBoxes[index]);
        box.addEventListener("change", () => act(() =>
            core.setStep(channel, step, box.checked)));
        box.addEventListener("keydown", (event) => stepBoxKey(event, index));
        box.addEventListener("contextmenu", (event) => openRowMenu(event, channel));
        ui.boxes[index] = box;
        return box;
    }

    function stepBoxKey(event, index) {
        const step = index % 16;
        const left = event.key === "ArrowLeft";
        const right = event.key === "ArrowRight";
        if ((event.ctrlKey || event.metaKey) && (left || right)) {
            event.preventDefault();
            event.stopPropagation();
            return act(() => core.rotateRow(index < 16 ? 0 : 1, left));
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

    // The client area keeps its proportions and fills what the viewport leaves; in the hand's
    // layout the lamps fill the width.
    function fit() {
        document.documentElement.style.setProperty("--bar-bottom",
            Math.max(0, $("menubar").getBoundingClientRect().bottom) + "px");
        if (document.documentElement.dataset.layout === "hand") {
            $("client").style.transform = "";
            const client = $("client");
            const brand = $("Label3").getBoundingClientRect().width;
            client.style.setProperty("--brand-width", brand + "px");
            const room = client.clientWidth - parseFloat(getComputedStyle(client).paddingLeft) * 2;
            client.classList.toggle("stacked-brand",
                brand + 8 + $("Label4").getBoundingClientRect().width > room);
            const holder = $("lamps");
            const inner = $("lampsInner");
            inner.style.transform = `scale(${holder.clientWidth / parseFloat(inner.style.width)})`;
            return;
        }
        $("lampsInner").style.transform = "";
        const stage = $("stage");
        const [width, height] = layout.client;
        const scale = Math.min(stage.clientWidth / width, stage.clientHeight / height);
        const left = (stage.clientWidth - width * scale) / 2;
        $("client").style.transform = `translate(${left}px, 0) scale(${scale})`;
    }

    // ---- Showing the state -------------------------------------------------------------
    function showWords() {
        document.documentElement.lang = isCzech() ? "cs" : "en";
        for (const {img, lamp} of ui.pictures)
            img.alt = tr(AREA, lamp.accessibleName);
        ui.items.forEach((item, sequence) =>
            item.setAttribute("aria-label", arg(tr(AREA, "Sequence %1"), sequence)));
        ui.slots.forEach((field, slot) => field.setAttribute("aria-label",
            arg(tr(AREA, "Sequence %1, %2 text"), slot >> 1, channelName(slot % 2))));
        ui.boxes.forEach((box, index) => box.setAttribute("aria-label",
            arg(tr(AREA, "%1, step %2"), channelName(index < 16 ? 0 : 1), index % 16 + 1)));
        $("LoadBtn").setAttribute("aria-description", tr(FORM, "Reads a Set of 8 flash sequences from a file"));
        $("SaveBtn").setAttribute("aria-description", tr(FORM, "Saves the Set of 8 flash sequences to a file"));
        $("RadioGroup1").setAttribute("aria-description",
            tr(FORM, "Choice from the Set of flash sequences to show and edit"));
    }

    function showTexts() {
        ui.slots.forEach((field, slot) => { field.value = core.shownSlotText(slot); });
    }
    function showRows() {
        ui.boxes.forEach((box, index) => { box.checked = core.step(index < 16 ? 0 : 1, index % 16 + 1); });
        const unapplied = core.hasUnappliedSteps();
        const applyButton = $("ApplyBtn");
        applyButton.classList.toggle("emphasised", unapplied);
        applyButton.dataset.emphasised = String(unapplied);
        const purpose = tr(FORM, "Stores the current flash sequence in the Set");
        applyButton.setAttribute("aria-description",
            unapplied ? purpose + ". " + tr(FORM, "Steps not applied") : purpose);
    }
    function showSelection() {
        const selection = core.selection();
        ui.items.forEach((item, sequence) => { item.checked = sequence === selection; });
    }
    // The caption, the window's as the core makes it, and a mark while the browser keeps nothing.
    function showTitle() {
        document.title = (isKept() ? "" : "⚠ ") + core.caption();
    }

    let shownStep = -1;
    let lampsDrawn = false;
    const playingBoxes = [];
    showLamps = () => {
        if (!lampsDrawn) {
            lampsDrawn = true;
            requestAnimationFrame(() => performance.mark("gx5-first-lamps"));
        }
        for (const img of ui.strobes) {
            const lit = img.dataset.channel === "0" ? core.flash1Lit() : core.flash2Lit();
            if (img.dataset.lit !== String(lit)) {
                img.dataset.lit = String(lit);
                // Said when asked, never announced: the name stays, the state is described.
                img.setAttribute("aria-description", lit ? tr(PAGE, "lit") : tr(PAGE, "dark"));
            }
        }
        const step = core.shownStep();
        if (step === shownStep)
            return;
        shownStep = step;
        const marks = $("marks");
        [...marks.children].forEach((mark, index) => mark.classList.toggle("playing", index + 1 === step));
        marks.dataset.step = String(step);
        for (const box of playingBoxes.splice(0))
            box.classList.remove("playing");
        if (step > 0)
            for (const index of [step - 1, step + 15]) {
                ui.boxes[index].classList.add("playing");
                playingBoxes.push(ui.boxes[index]);
            }
        tellStep(step);
    };

    subscribe((changes) => {
        if (changes & CHANGE.words)
            showWords();
        if (changes & (CHANGE.texts | CHANGE.words))
            showTexts();
        // Whether the rows differ from the Set: either may have changed.
        if (changes & (CHANGE.rows | CHANGE.texts | CHANGE.selection | CHANGE.words))
            showRows();
        if (changes & (CHANGE.selection | CHANGE.words))
            showSelection();
        if (changes & (CHANGE.file | CHANGE.texts | CHANGE.words | CHANGE.kept))
            showTitle();
        if (changes & (CHANGE.playback | CHANGE.rows | CHANGE.selection | CHANGE.words)) {
            $("play").textContent = core.isHeld() ? tr(PAGE, "Play") : tr(PAGE, "Pause");
            showLamps();
        }
    });

    buildLabelsAndButtons();
    buildLamps();
    buildSelector();
    buildSlots();
    buildSteps();
    $("ApplyBtn").addEventListener("click", () => run("ApplyAction"));
    $("LoadBtn").addEventListener("click", () => run("LoadSetAction"));
    $("SaveBtn").addEventListener("click", () => run("SaveSetAction"));
    $("play").addEventListener("click", () => run("HoldAction"));
    handQuery.addEventListener("change", chooseLayout);
    window.addEventListener("resize", chooseLayout);
    fitControls = fit;
    new ResizeObserver(fit).observe($("stage"));
    new ResizeObserver(fit).observe($("lamps"));
    chooseLayout();
}

// The lamps as the core shows them now: called at every frame.
export let showLamps = () => {};

// Fits the client area to what the viewport leaves.
export let fitControls = () => {};
