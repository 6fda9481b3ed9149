// Files: Load Set reads a file as the desktop does (never more than its budget), Save Set
// downloads the bytes the desktop writes, Compare With has the core hold another Set beside
// this one. Whether a file is a Set, and the words when it is not, are the core's.
import {say} from "./notice.js";
import {showComparison} from "./overview.js";
import {act, core, layout, registerCommand} from "./session.js";
import {PAGE, arg, tr} from "./words.js";

const $ = (id) => document.getElementById(id);

// The Set's bytes as Save writes them, under the Set's name; from then on they are what
// counts as saved.
// On a phone that can share files, the share sheet offers the Set file to any app (Files,
// mail, a chat); elsewhere, or if sharing fails, it is downloaded.
export function saveSet() {
    const bytes = act(() => core.save());
    const name = core.fileName();
    const file = typeof File === "function" ? new File([bytes], name, {type: "text/plain"}) : null;
    if (document.documentElement.dataset.layout === "hand" && file && navigator.canShare &&
        navigator.canShare({files: [file]})) {
        navigator.share({files: [file], title: name}).catch((error) => {
            if (!error || error.name !== "AbortError")
                download(bytes, name); // the user chose no app: nothing more
        });
        return;
    }
    download(bytes, name);
}

function download(bytes, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The chosen file's first bytes, as many as a load reads, or null once a failure is said.
async function chosen(input) {
    const file = input.files && input.files[0];
    if (!file)
        return null;
    try {
        // Never more than the desktop reads: the sixteen lines must end within the budget.
        return {file, bytes: new Uint8Array(await file.slice(0, layout.loadBudget + 1).arrayBuffer())};
    } catch (e) {
        say(arg(tr(PAGE, "%1 was not loaded: the browser could not read it."), file.name));
        return null;
    }
}

function choose(input) {
    $(input).value = "";
    $(input).click();
}

function loadChosen(file) {
    if (!file)
        return;
    say(""); // the load's own notice, or the storage's, replaces an earlier one
    const refusal = act(() => core.load(file.bytes, file.file.name));
    if (refusal)
        say(refusal);
}

export function mountFiles() {
    registerCommand("LoadSetAction", () => choose("fileInput"));
    registerCommand("SaveSetAction", saveSet);
    registerCommand("SaveAsAction", saveSet);
    registerCommand("CompareWithAction", () => choose("compareInput"));
    registerCommand("AboutAction", () => window.alert(`GX-5 Simulator ${GX5_DATA.version}\n\n` +
        "Edit and play the flash sequences of the Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).\n" +
        "Released under the MIT License."));

    $("fileInput").addEventListener("change", async () => loadChosen(await chosen($("fileInput"))));
    // A Set file opened with the installed app, where the browser hands it over.
    if (window.launchQueue)
        window.launchQueue.setConsumer(async (launch) => {
            if (launch.files && launch.files.length)
                loadChosen(await chosen({files: [await launch.files[0].getFile()]}));
        });

    $("compareInput").addEventListener("change", async () => {
        const file = await chosen($("compareInput"));
        if (!file)
            return;
        const refusal = core.compareWith(file.bytes, file.file.name);
        if (refusal)
            return say(refusal);
        say("");
        showComparison();
    });
}
