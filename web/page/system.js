// A system of several units (a .gx5system file with its units' texts inside, or a link that
// holds one): the core's system session plays it and judges it; this sheet shows the pieces of
// the circle and their verdicts, the lamps an observer sees from the direction chosen, and
// shares the system as a link.
import {fromBase64} from "./base64.js";
import {keepTabInside} from "./focustrap.js";
import {LONGEST_LINK, readLink, shareLink} from "./link.js";
import {say} from "./notice.js";
import {CHANGE, Module, registerCommand, sheets, subscribe} from "./session.js";
import {OVERVIEW, PAGE, arg, isCzech, tr} from "./words.js";

const $ = (id) => document.getElementById(id);
// The window's words for the same things.
const SYSTEM = "gx5::TSystemWindow";

let system = null;   // the core's SystemCore, once a system is open
let name = "";
let view = null;     // its last JSON view
const lampsShown = [];

export const isSystemShown = () => $("systemDialog").open;

// The system a link brings, or the one a published site carries, opened over the page's Set;
// one that does not read is said.
export function openLinkedSystem(atStart = false) {
    const link = readLink(location.hash, "system");
    if (link)
        return openSystem(link.bytes || new Uint8Array(), link.name);
    if (!atStart)
        return;
    const meta = (name) => document.querySelector(`meta[name="${name}"]`);
    const carried = meta("gx5-system") && meta("gx5-system").content;
    if (carried)
        openSystem(fromBase64(carried), new TextDecoder().decode(fromBase64(meta("gx5-system-name").content)));
}

// Called at every frame: the lamps of the units seen, on the core's shared clock.
export function showSystemStep(time) {
    if (!system || !isSystemShown())
        return;
    system.advanceTo(time);
    for (const {unit, lamps} of lampsShown)
        lamps.forEach((lamp, channel) => { lamp.dataset.lit = String(system.isLit(unit, channel)); });
    $("systemDialog").dataset.step = String(system.step());
}

function openSystem(bytes, fileName) {
    const opened = new Module.SystemCore();
    const faults = opened.open(bytes);
    if (faults) {
        opened.delete();
        say(arg(tr(PAGE, "%1 is no system the page can open:"), fileName || "#system") + " " +
            faults.trim().split("\n").join("; "));
        return;
    }
    if (system)
        system.delete();
    system = opened;
    name = fileName;
    system.setCzech(isCzech());
    system.setRule($("systemRule").value);
    system.setDirection(Number($("systemDirection").value));
    system.setNow(performance.now());
    system.start();
    showAll();
    const dialog = $("systemDialog");
    // A sheet over the unit on every screen: nothing of the Set is edited while it is open.
    if (!dialog.open) {
        dialog.showModal();
        sheets.opened("system", () => dialog.close());
    }
    $("closeSystem").focus();
}

function showAll() {
    view = JSON.parse(system.view());
    $("systemTitle").textContent = arg(tr(PAGE, "System: %1"), name || "#system");
    showSeen();
    const table = $("systemTable");
    table.textContent = "";
    const head = table.insertRow();
    for (const text of [tr(SYSTEM, "Sector"), tr(SYSTEM, "Units"), tr(PAGE, "Steps seen"),
        tr(PAGE, "Flashes a minute"), tr(SYSTEM, "Verdicts")]) {
        const th = document.createElement("th");
        th.textContent = text;
        head.appendChild(th);
    }
    const said = (verdict) => `${verdict.pass ? "✔" : "✖"} ${verdict.result} — ${verdict.reason}`;
    for (const piece of view.pieces) {
        const row = table.insertRow();
        row.dataset.sector = piece.sector;
        row.insertCell().textContent = piece.sector;
        row.insertCell().textContent = piece.units.map((unit) => view.names[unit]).join(", ");
        const steps = row.insertCell();
        steps.className = "cells";
        steps.textContent = piece.steps;
        row.insertCell().textContent = piece.perMinute;
        const cell = row.insertCell();
        if (piece.verdict) {
            cell.className = "verdict " + (piece.verdict.pass ? "pass" : "fail");
            cell.textContent = said(piece.verdict);
        }
    }
    $("systemAll").hidden = !view.all;
    if (view.all) {
        $("systemAll").className = "verdict " + (view.all.pass ? "pass" : "fail");
        $("systemAll").textContent = said(view.all);
    }
}

// The direction's piece, and a lamp pair for each unit seen from it.
function showSeen() {
    const seen = view.seen;
    $("systemSeen").textContent = seen.text;
    const holder = $("systemLamps");
    holder.textContent = "";
    lampsShown.length = 0;
    for (const unit of seen.units) {
        const figure = document.createElement("figure");
        figure.className = "seen-unit";
        const lamps = [0, 1].map((channel) => {
            const lamp = document.createElement("span");
            lamp.className = "seen-lamp channel" + channel;
            lamp.setAttribute("aria-hidden", "true");
            figure.appendChild(lamp);
            return lamp;
        });
        const caption = document.createElement("figcaption");
        caption.textContent = view.names[unit];
        figure.appendChild(caption);
        holder.appendChild(figure);
        lampsShown.push({unit, lamps});
    }
    $("systemDirectionNumber").value = $("systemDirection").value;
}

function copyLink() {
    const link = shareLink(location.href, new TextEncoder().encode(system.text()), name, "system");
    if (link.length > LONGEST_LINK)
        return say(tr(PAGE, "This system is too long for a link: send the file instead."));
    navigator.clipboard.writeText(link).then(
        () => say(tr(PAGE, "The link to this system is copied."), {failure: false}),
        () => say(tr(PAGE, "The browser did not let the page use the clipboard.")));
}

export function mountSystem() {
    const dialog = $("systemDialog");
    registerCommand("OpenSystemAction", () => {
        $("systemInput").value = "";
        $("systemInput").click();
    });
    $("systemInput").addEventListener("change", async () => {
        const file = $("systemInput").files[0];
        if (!file)
            return;
        try {
            openSystem(new Uint8Array(await file.slice(0, (1 << 20) + 1).arrayBuffer()), file.name);
        } catch (e) {
            say(arg(tr(PAGE, "%1 was not loaded: the browser could not read it."), file.name));
        }
    });
    keepTabInside(dialog);
    dialog.addEventListener("close", () => sheets.closed("system"));
    dialog.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            dialog.close();
        }
    });
    $("closeSystem").addEventListener("click", () => dialog.close());
    $("systemShare").addEventListener("click", copyLink);
    $("systemRule").addEventListener("change", () => {
        system.setRule($("systemRule").value);
        showAll();
    });
    // The core keeps the direction within the circle; the range input shows whole degrees.
    const turn = (degrees) => {
        system.setDirection(Number(degrees) || 0);
        $("systemDirection").value = String(Math.round(system.direction()) % 360);
        view = JSON.parse(system.view());
        showSeen();
    };
    $("systemDirection").addEventListener("input", () => turn($("systemDirection").value));
    $("systemDirectionNumber").addEventListener("change", () => turn($("systemDirectionNumber").value));
    subscribe((changes) => {
        if (!(changes & CHANGE.words))
            return;
        $("systemRuleLabel").textContent = tr(OVERVIEW, "Rule");
        $("systemDirectionLabel").textContent = tr(SYSTEM, "Direction");
        $("closeSystem").textContent = tr(PAGE, "Close");
        $("systemShare").textContent = tr(PAGE, "Copy Link to This System");
        const rule = $("systemRule");
        const chosen = rule.value || "anticollision";
        rule.textContent = "";
        rule.add(new Option(tr(SYSTEM, "No rule"), ""));
        for (const ruleName of Module.ruleNames().split("\n").filter(Boolean))
            rule.add(new Option(ruleName, ruleName));
        rule.value = chosen;
        if (system) {
            system.setCzech(isCzech());
            showAll();
        }
    });
}
