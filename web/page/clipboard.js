// The clipboard: a row as a 16-character text, the chosen sequence as two lines, as the
// desktop carries them; what a paste does with the text is the core's.
import {isSelectorItem, stepBoxIndex} from "./controls.js";
import {say} from "./notice.js";
import {act, core, layout, registerCommand} from "./session.js";
import {FORM, PAGE, arg, number, tr} from "./words.js";

// The row of the focused step box (0 or 1), "sequence" with the selector focused, else null.
function focusedTarget() {
    const index = stepBoxIndex(document.activeElement);
    if (index >= 0)
        return index < 16 ? 0 : 1;
    return isSelectorItem(document.activeElement) ? "sequence" : null;
}

const nothingPasted = () => " " + tr(FORM, "Nothing was pasted.");
const textOf = (target) => (target === "sequence" ? core.sequenceText() : core.rowText(target));

function pasteText(target, text) {
    if (text.length > layout.longestPaste)
        return say(arg(tr(FORM, "The clipboard holds more than %L1 characters, more than a paste takes."),
            number(layout.longestPaste)) + nothingPasted());
    if (target === "sequence")
        act(() => core.pasteSequence(text));
    else
        act(() => core.pasteRow(target, text));
}

export const copyText = (text) => navigator.clipboard.writeText(text).catch(() =>
    say(tr(PAGE, "The browser did not let the page use the clipboard.")));

export const pasteFromClipboard = (target) => navigator.clipboard.readText().then((text) => (text
    ? pasteText(target, text)
    : say(tr(FORM, "The clipboard holds no text to paste.") + nothingPasted())),
() => say(tr(PAGE, "The browser did not let the page use the clipboard.") + nothingPasted()));

export function mountClipboard() {
    // The browser's own keys reach these, with the clipboard's text.
    document.addEventListener("copy", (event) => {
        const target = focusedTarget();
        if (target === null)
            return;
        event.clipboardData.setData("text/plain", textOf(target));
        event.preventDefault();
    });
    document.addEventListener("paste", (event) => {
        const target = focusedTarget();
        if (target === null)
            return;
        event.preventDefault();
        const text = event.clipboardData.getData("text/plain");
        if (!text)
            return say(tr(FORM, "The clipboard holds no text to paste.") + nothingPasted());
        pasteText(target, text);
    });
    registerCommand("CopyAction", () => {
        const target = focusedTarget();
        if (target !== null)
            copyText(textOf(target));
    });
    registerCommand("PasteAction", () => {
        const target = focusedTarget();
        if (target !== null)
            pasteFromClipboard(target);
    });
}
