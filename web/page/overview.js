// The Set Overview: the eight sequences with their rows, the playing step, the window's figures
// lines, the chosen rule's verdicts and a comparison with another Set. Its words are the core's;
// it reads again only what changed.
import {chooseSequence} from "./controls.js";
import {CHANGE, Module, core, onStep, registerCommand, show, subscribe} from "./session.js";
import {recall, remember} from "./store.js";
import {OVERVIEW, PAGE, tr} from "./words.js";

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
    function open() {
        showAll();
        dialog.show();
        showStep(core.shownStep());
        $("closeOverview").focus();
    }
    dialog.addEventListener("close", () => show(CHANGE.views));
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
        const head = table.insertRow();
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
            row.addEventListener("click", () => chooseSequence(sequence));
            rows.push(row);
            const shown = fillRow(row, sequence);
            if (sequence === 0 && core.isComparing())
                compared.textContent = shown.title;
        }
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
        row.textContent = "";
        const selection = core.selection();
        row.classList.toggle("chosen", sequence === selection);
        row.insertCell().textContent = String(sequence);
        const cells = row.insertCell();
        cells.className = "cells";
        const shown = JSON.parse(core.overviewRow(sequence));
        const lines = shown.steps.map((steps) => steps.replace(/O/g, "█").replace(/-/g, "·"));
        const playing = document.createElement("div");
        playing.className = "playing";
        cells.append(playing, lines.join("\n"));
        if (shown.unapplied)
            cells.append("\n" + tr(OVERVIEW, "not applied"));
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
        return shown;
    }

    // The playing step's marker over every sequence's rows.
    function showStep(step) {
        if (!dialog.open)
            return;
        for (const cell of document.querySelectorAll("#overviewTable .playing"))
            cell.textContent = step > 0 ? " ".repeat(step - 1) + "▼" : "";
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
