// The Set Overview: the eight sequences with their rows, the playing step, the window's figures
// lines, the chosen rule's verdicts and a comparison with another Set. Its words are the core's;
// it reads again only what changed.
export function gx5Overview(page) {
    const {core, CHANGE, $, tr, arg} = page;
    const {overview} = page.context;
    const dialog = $("overview");
    const rules = page.Module.ruleNames().split("\n").filter(Boolean);
    let rows = [];

    page.overviewShown = () => dialog.open;
    page.commands.SetOverviewAction = () => {
        if (dialog.open)
            dialog.close();
        else
            open();
        page.showMenuStates();
    };
    function open() {
        showAll();
        dialog.show();
        showStep(core.shownStep());
        $("closeOverview").focus();
    }
    dialog.addEventListener("close", () => page.showMenuStates());
    // Closed by Escape as the window's is, wherever the focus is inside it.
    dialog.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            dialog.close();
        }
    });
    $("closeOverview").addEventListener("click", () => dialog.close());
    $("rule").addEventListener("change", () => {
        page.remember("gx5sim.rule", $("rule").value);
        core.setRule($("rule").value);
        showAll();
    });
    // The core holds the other Set now: the overview shows the comparison.
    page.compareWith = () => {
        if (!dialog.open)
            open();
        else
            showAll();
        page.showMenuStates();
    };

    function showWords() {
        $("overviewTitle").textContent = tr(overview, "Set Overview");
        $("ruleLabel").textContent = tr(overview, "Rule");
        $("closeOverview").textContent = tr(page.context.web, "Close");
        const rule = $("rule");
        const chosen = rule.value || page.recall("gx5sim.rule") || "";
        rule.textContent = "";
        rule.add(new Option(tr(overview, "No rule"), ""));
        for (const name of rules)
            rule.add(new Option(name, name));
        rule.value = rules.includes(chosen) ? chosen : "";
        core.setRule(rule.value);
    }

    function showAll() {
        const table = $("overviewTable");
        table.textContent = "";
        const head = table.insertRow();
        for (const text of [tr(overview, "Sequence"), tr(overview, "Flash 1 and Flash 2, steps 1-16"),
            tr(overview, "Figures"), tr(overview, "Rule")]) {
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
            row.addEventListener("click", () => page.ui.items[sequence].click());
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
            cells.append("\n" + tr(overview, "not applied"));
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
    page.stepListeners.push(showStep);

    page.views.push((changes) => {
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
