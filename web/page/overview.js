// The Set Overview: the eight sequences with their rows, the playing step, the window's figures
// lines, the chosen rule's verdicts and a comparison with another Set. Its words are the core's;
// it reads again only what changed.
export function gx5Overview(page) {
    const {core, CHANGE, $, tr, arg} = page;
    const {overview} = page.context;
    const dialog = $("overview");
    const rules = page.Module.ruleNames().split("\n").filter(Boolean);
    let comparison = null; // {name, played: [[f1, f2] x 8], texts}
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
        showAll();
    });
    page.compareWith = (other) => {
        comparison = other;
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
        compared.hidden = !comparison;
        if (comparison)
            compared.textContent = arg(tr(overview, "Set Overview — compared with %1"), comparison.name);
        const verdicts = currentVerdicts();
        rows = [];
        for (let sequence = 0; sequence < 8; ++sequence) {
            const row = table.insertRow();
            row.dataset.sequence = sequence;
            row.addEventListener("click", () => page.ui.items[sequence].click());
            rows.push(row);
            fillRow(row, sequence, verdicts, true);
        }
        showStep(core.shownStep());
    }
    const currentVerdicts = () => ($("rule").value ? JSON.parse(core.verdicts($("rule").value)) : []);

    // The selected sequence's row, after an edit of the rows: nothing else has changed.
    function showSelectedRow() {
        const sequence = core.selection();
        fillRow(rows[sequence], sequence, currentVerdicts(), false);
        showStep(core.shownStep());
    }

    function fillRow(row, sequence, verdicts, compare) {
        const marks = compare ? null : [...row.querySelectorAll(".same, .differs")];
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
        if (sequence === selection && core.hasUnappliedSteps())
            cells.append("\n" + tr(overview, "not applied"));
        const figures = row.insertCell();
        for (const channel of [0, 1]) {
            // The window's own line for the channel, in the window's words.
            const line = document.createElement("div");
            line.className = "figures" + (shown.parses[channel] ? "" : " bad");
            line.dataset.channel = String(channel + 1);
            line.textContent = shown.lines[channel];
            figures.appendChild(line);
            if (comparison && compare) {
                const mark = document.createElement("div");
                const same = comparison.played[sequence][channel] === core.played(sequence, channel);
                const sameText = comparison.texts[sequence][channel] === core.slotText(2 * sequence + channel);
                mark.className = same ? "same" : "differs";
                mark.textContent = !same ? arg(tr(overview, "≠ plays differently in %1"), comparison.name)
                    : sameText ? arg(tr(overview, "= the same as in %1"), comparison.name)
                        : arg(tr(overview, "= same steps as %1, other text"), comparison.name);
                figures.appendChild(mark);
            } else if (marks && marks[channel]) {
                figures.appendChild(marks[channel]); // the Set is as it was: so is the comparison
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
            line.textContent = `${v.pass ? "✔" : "✖"} ${v.channel}: ${tr(overview, result)} — ${v.reason}`;
            verdictCell.appendChild(line);
        }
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
            showSelectedRow();
    });
}
