// The Set Overview: the eight sequences with their rows, the playing step, the window's figures
// lines, the chosen rule's verdicts and a comparison with another Set. Its words are the core's;
// it reads again only what changed.
import {keepTabInside} from "./focustrap.js";
import {chooseSequence} from "./controls.js";
import {CHANGE, Module, core, onStep, registerCommand, sheets, show, subscribe} from "./session.js";
import {recall, remember} from "./store.js";
import {AREA, OVERVIEW, PAGE, arg, tr} from "./words.js";

const $ = (id) => document.getElementById(id);

export const isOverviewShown = () => $("overview").open;
// The core holds another Set now: the overview shows the comparison.
export let showComparison = () => {};

export function mountOverview() {
    const dialog = $("overview");
    const rules = Module.ruleNames().split("\n").filter(Boolean);
    let rows = [];

    registerCommand("SetOverviewAction", () => {
        if (dialog.open)
            dialog.close();
        else
            open();
        show(CHANGE.views);
    });
    // Beside the unit on a desktop, as the window's overview is; on a phone a modal sheet that
    // keeps the focus inside and that Back closes.
    function open() {
        showAll();
        if (document.documentElement.dataset.layout === "hand")
            dialog.showModal();
        else
            dialog.show();
        sheets.opened("overview", () => dialog.close());
        showStep(core.shownStep());
        $("closeOverview").focus();
    }
    keepTabInside(dialog);
    dialog.addEventListener("close", () => {
        sheets.closed("overview");
        show(CHANGE.views);
    });
    // Up and Down, Home and End move between the sequences; Enter or Space chooses one.
    $("overviewTable").addEventListener("keydown", (event) => {
        const at = rows.indexOf(document.activeElement);
        if (at < 0 || event.ctrlKey || event.altKey || event.metaKey)
            return;
        const to = {ArrowDown: Math.min(7, at + 1), ArrowUp: Math.max(0, at - 1), Home: 0, End: 7}[event.key];
        if (to !== undefined) {
            event.preventDefault();
            focusRow(to);
        } else if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            chooseSequence(at);
            focusRow(at);
        }
    });
    function focusRow(sequence) {
        rows.forEach((row, index) => { row.tabIndex = index === sequence ? 0 : -1; });
        rows[sequence].focus();
    }
    // Closed by Escape as the window's is, wherever the focus is inside it.
    dialog.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            dialog.close();
        }
    });
    $("closeOverview").addEventListener("click", () => dialog.close());
    $("rule").addEventListener("change", () => {
        remember("gx5sim.rule", $("rule").value);
        core.setRule($("rule").value);
        showAll();
    });
    showComparison = () => {
        if (!dialog.open)
            open();
        else
            showAll();
        show(CHANGE.views);
    };

    function showWords() {
        $("overviewTitle").textContent = tr(OVERVIEW, "Set Overview");
        $("ruleLabel").textContent = tr(OVERVIEW, "Rule");
        $("closeOverview").textContent = tr(PAGE, "Close");
        const rule = $("rule");
        const chosen = rule.value || recall("gx5sim.rule") || "";
        rule.textContent = "";
        rule.add(new Option(tr(OVERVIEW, "No rule"), ""));
        for (const name of rules)
            rule.add(new Option(name, name));
        rule.value = rules.includes(chosen) ? chosen : "";
        core.setRule(rule.value);
    }

    function showAll() {
        const table = $("overviewTable");
        table.textContent = "";
        table.setAttribute("aria-label", tr(OVERVIEW, "Set Overview"));
        const head = table.insertRow();
        head.setAttribute("aria-hidden", "true");
        for (const text of [tr(OVERVIEW, "Sequence"), tr(OVERVIEW, "Flash 1 and Flash 2, steps 1-16"),
            tr(OVERVIEW, "Figures"), tr(OVERVIEW, "Rule")]) {
            const th = document.createElement("th");
            th.textContent = text;
            head.appendChild(th);
        }
        const compared = $("comparedWith");
        compared.hidden = !core.isComparing();
        core.readOverview();
        rows = [];
        for (let sequence = 0; sequence < 8; ++sequence) {
            const row = table.insertRow();
            row.dataset.sequence = sequence;
            row.setAttribute("role", "option");
            row.addEventListener("click", () => chooseSequence(sequence));
            rows.push(row);
            const shown = fillRow(row, sequence);
            if (sequence === 0 && core.isComparing())
                compared.textContent = shown.title;
        }
        const focused = rows.findIndex((row) => row.classList.contains("chosen"));
        rows.forEach((row, index) => { row.tabIndex = index === focused ? 0 : -1; });
        showStep(core.shownStep());
    }

    // After an edit of the rows: only the rows that now show something else.
    function showChangedRows() {
        const changed = core.readOverview();
        for (let sequence = 0; sequence < 8; ++sequence)
            if (changed[sequence] === "1")
                fillRow(rows[sequence], sequence);
        showStep(core.shownStep());
    }

    // A row of the overview, its lines the window's own, as the core says them.
    function fillRow(row, sequence) {
        const wasFocused = row === document.activeElement;
        row.textContent = "";
        delete $("overviewTable").dataset.step; // the new boxes need the marker again
        const selection = core.selection();
        row.classList.toggle("chosen", sequence === selection);
        row.setAttribute("aria-selected", String(sequence === selection));
        row.insertCell().textContent = String(sequence);
        const cells = row.insertCell();
        cells.className = "cells";
        cells.setAttribute("aria-hidden", "true");
        const shown = JSON.parse(core.overviewRow(sequence));
        // Each step a box a thumb can read, lit or dark; the playing step's column marked.
        for (const steps of shown.steps) {
            const line = document.createElement("div");
            line.className = "pattern";
            for (const step of steps) {
                const box = document.createElement("span");
                box.className = step === "O" ? "lit" : "dark";
                line.appendChild(box);
            }
            cells.appendChild(line);
        }
        if (shown.unapplied)
            cells.append(tr(OVERVIEW, "not applied"));
        const figures = row.insertCell();
        for (const channel of [0, 1]) {
            const line = document.createElement("div");
            line.className = "figures" + (shown.parses[channel] ? "" : " bad") +
                (shown.outsideWarning[channel] ? " hint" : "");
            line.dataset.channel = String(channel + 1);
            line.textContent = shown.lines[channel];
            figures.appendChild(line);
        }
        if (shown.comparison) {
            const mark = document.createElement("div");
            mark.className = "comparison " + (shown.playsDifferently ? "differs" : "same");
            mark.textContent = shown.comparison;
            figures.appendChild(mark);
        }
        // The note: how the channels relate and how bright each channel's weakest flash looks.
        const note = document.createElement("div");
        note.className = "note effective";
        note.dataset.flash1 = shown.effective[0];
        note.dataset.flash2 = shown.effective[1];
        note.textContent = shown.note;
        figures.appendChild(note);
        const verdictCell = row.insertCell();
        for (const v of shown.verdicts) {
            const result = v.pass ? "pass" : "fail";
            const line = document.createElement("div");
            line.className = "verdict " + result;
            line.dataset.sequence = String(v.sequence);
            line.dataset.channel = v.channel;
            line.dataset.result = result;
            line.dataset.reason = v.reason;
            line.textContent = `${v.pass ? "✔" : "✖"} ${v.channel}: ${v.result} — ${v.reason}`;
            verdictCell.appendChild(line);
        }
        // Heard as words: the sequence, its channels' lit steps and figures, how it compares,
        // its verdicts.
        row.setAttribute("aria-label", [arg(tr(AREA, "Sequence %1"), sequence), ...shown.spoken,
            shown.comparison, shown.unapplied ? tr(OVERVIEW, "not applied") : "",
            ...shown.verdicts.map((v) => `${v.channel}: ${v.result}, ${v.reason}`)]
            .filter(Boolean).join(". "));
        if (wasFocused)
            row.focus();
        return shown;
    }

    // The playing step's marker over every sequence's rows.
    function showStep(step) {
        if (!dialog.open)
            return;
        const table = $("overviewTable");
        if (table.dataset.step === String(step))
            return;
        table.dataset.step = String(step);
        for (const box of table.querySelectorAll(".pattern .playing"))
            box.classList.remove("playing");
        if (step > 0)
            for (const box of table.querySelectorAll(`.pattern span:nth-child(${step})`))
                box.classList.add("playing");
    }
    onStep(showStep);

    subscribe((changes) => {
        if (changes & CHANGE.words)
            showWords();
        if (!dialog.open)
            return;
        if (changes & (CHANGE.texts | CHANGE.selection | CHANGE.words))
            showAll();
        else if (changes & CHANGE.rows)
            showChangedRows();
    });
}
