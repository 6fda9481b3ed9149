import {LONGEST_LINK, readLink, shareLink} from "./link.js";

// Files and the clipboard: Load Set reads a file as the desktop does (never more than its
// budget), Save Set downloads the bytes the desktop writes, Compare With holds another Set
// beside this one, and Share Link puts the Set itself into the page's address.
export function gx5Files(page) {
    const {core, $, tr, arg, layout} = page;
    const {form, web} = page.context;
    const C = page.commands;

    C.LoadSetAction = () => {
        $("fileInput").value = "";
        $("fileInput").click();
    };
    C.SaveSetAction = () => {
        const bytes = page.act(() => core.save());
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([bytes], {type: "text/plain"}));
        link.download = core.fileName();
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    };
    C.SaveAsAction = C.SaveSetAction;
    C.CompareWithAction = () => {
        $("compareInput").value = "";
        $("compareInput").click();
    };

    async function readChosen(input) {
        const file = input.files && input.files[0];
        if (!file)
            return null;
        // Never more than the desktop reads: the sixteen lines must end within the budget.
        const bytes = new Uint8Array(await file.slice(0, layout.loadBudget + 1).arrayBuffer());
        return {file, bytes};
    }
    async function chosen(input) {
        try {
            return await readChosen(input);
        } catch (e) {
            page.say(arg(tr(web, "%1 was not loaded: the browser could not read it."), input.files[0].name));
            return null;
        }
    }

    $("fileInput").addEventListener("change", async () => {
        const file = await chosen($("fileInput"));
        if (!file)
            return;
        page.say(""); // the load's own notice, or the storage's, replaces an earlier one
        // The core's own sentence when the file is no Set, in the page's language.
        const refusal = page.act(() => core.load(file.bytes, file.file.name));
        if (refusal)
            page.say(refusal);
    });

    $("compareInput").addEventListener("change", async () => {
        const file = await chosen($("compareInput"));
        if (!file)
            return;
        // The core reads the other Set and compares: the page only shows what it says.
        const refusal = core.compareWith(file.bytes, file.file.name);
        if (refusal)
            return page.say(refusal);
        page.say("");
        page.compareWith();
    });

    // ---- The clipboard: rows as 16-character texts, a sequence as two lines --------------
    const focusedRow = () => {
        const index = page.ui.boxes.indexOf(document.activeElement);
        return index < 0 ? null : index < 16 ? 0 : 1;
    };
    const selectorFocused = () => page.ui.items.includes(document.activeElement);
    const nothingPasted = () => " " + tr(form, "Nothing was pasted.");

    function pasteText(channel, text) {
        if (text.length > layout.longestPaste)
            return page.say(arg(tr(form, "The clipboard holds more than %L1 characters, more than a paste takes."),
                layout.longestPaste.toLocaleString(page.czech ? "cs" : "en")) + nothingPasted());
        if (channel === "sequence")
            page.act(() => core.pasteSequence(text));
        else
            page.act(() => core.pasteRow(channel, text));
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
            return page.say(tr(form, "The clipboard holds no text to paste.") + nothingPasted());
        pasteText(row === null ? "sequence" : row, text);
    });
    page.copyText = (text) => navigator.clipboard.writeText(text).catch(() =>
        page.say(tr(web, "The browser did not let the page use the clipboard.")));
    page.pasteFromClipboard = (channel) => navigator.clipboard.readText().then((text) => text
        ? pasteText(channel, text)
        : page.say(tr(form, "The clipboard holds no text to paste.") + nothingPasted()),
    () => page.say(tr(web, "The browser did not let the page use the clipboard.") + nothingPasted()));
    C.CopyAction = () => {
        const row = focusedRow();
        if (row !== null)
            page.copyText(core.rowText(row));
        else if (selectorFocused())
            page.copyText(core.sequenceText());
    };
    C.PasteAction = () => {
        const row = focusedRow();
        if (row !== null)
            page.pasteFromClipboard(row);
        else if (selectorFocused())
            page.pasteFromClipboard("sequence");
    };

    // ---- A Set shared as a link ----------------------------------------------------------
    page.shareLink = () => shareLink(location.href, core.setFileBytes(),
        core.hasFileName() ? core.fileName() : "");

    C.ShareLinkAction = () => {
        const link = page.shareLink();
        const dialog = $("shareDialog");
        $("shareTitle").textContent = tr(web, "Share Link");
        $("shareClose").textContent = tr(web, "Close");
        const tooLong = link.length > LONGEST_LINK;
        $("shareLink").hidden = tooLong;
        $("shareCopy").hidden = tooLong;
        $("shareSheet").hidden = tooLong || !navigator.share;
        $("shareFile").hidden = !tooLong;
        if (tooLong) {
            $("shareSays").textContent = arg(tr(web, "This Set is too long for a link (%1 characters; a link holds about %2): save it and send the file instead."),
                link.length.toLocaleString(page.czech ? "cs" : "en"), LONGEST_LINK.toLocaleString(page.czech ? "cs" : "en"));
        } else {
            $("shareSays").textContent = tr(web, "Whoever opens this link sees this Set, not yet saved.");
            $("shareLink").value = link;
        }
        $("shareLink").setAttribute("aria-label", tr(web, "Link to this Set"));
        $("shareCopy").textContent = tr(web, "Copy Link");
        $("shareSheet").textContent = tr(web, "Share…");
        $("shareFile").textContent = tr(web, "Save Set");
        dialog.showModal();
        if (!tooLong) {
            $("shareLink").focus();
            $("shareLink").select();
        }
    };
    $("shareCopy").addEventListener("click", () => navigator.clipboard.writeText($("shareLink").value).then(
        () => { $("shareSays").textContent = tr(web, "The link to this Set is copied."); },
        () => { $("shareLink").select(); $("shareSays").textContent = tr(web, "The browser did not let the page use the clipboard."); }));
    $("shareSheet").addEventListener("click", () => navigator.share({
        title: document.title, url: $("shareLink").value}).catch(() => { /* the user chose not to */ }));
    $("shareFile").addEventListener("click", () => { $("shareDialog").close(); page.run("SaveSetAction"); });
    $("shareClose").addEventListener("click", () => $("shareDialog").close());

    // The Set a link brings, or null; a link that holds none is said, and the page keeps its own.
    page.linkedSet = () => {
        const link = readLink(location.hash);
        if (!link)
            return null;
        if (link.bytes && core.isSetFile(link.bytes))
            return link;
        page.say(tr(web, "This link holds no Set, so the page shows its own."));
        return null;
    };

    C.AboutAction = () => window.alert(`GX-5 Simulator ${GX5_DATA.version}\n\n` +
        "Edit and play the flash sequences of the Glimmerix Light Unit (GX-5, GX-5X, GX-5XL).\n" +
        "Released under the MIT License.");
}
