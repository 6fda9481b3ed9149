import {copyText, pasteFromClipboard} from "./clipboard.js";
import {ariaKey, keyText, shownKey} from "./keys.js";
import {isOverviewShown} from "./overview.js";
import {CHANGE, core, run, sheets, subscribe} from "./session.js";

const $ = (id) => document.getElementById(id);
// The menus and keys, from the core's command table: a menu bar by the WAI-ARIA menubar
// pattern (one Tab stop; arrows, Home, End, Escape), entries named without their keys or check
// marks, the row tools in groups named for their channel, and each command's page keys, which
// avoid those the browsers keep for themselves.
// A row's tools, from its label or step boxes: the Steps menu at the row's group.
export let openRowMenu = () => {};
// Closes every menu; giveBack: the focus returns to where it was before one opened.
export let closeMenus = () => {};

export function mountMenus() {
    const bar = $("menubar");
    const shield = $("menuShield");
    let titles = [];
    let entries = [];        // {entry, button, text}
    let keyMap = new Map();  // "Ctrl+Shift+Z" -> command name
    let returnFocus = null;  // the last control outside the menus that had the focus
    let openItems = null;

    // A row's Copy and Paste use the browser's clipboard; its tools are the core's.
    function runRow(entry) {
        if (entry.row === "Copy")
            return copyText(core.rowText(entry.channel));
        if (entry.row === "Paste")
            return pasteFromClipboard(entry.channel);
        return run(entry.name);
    }

    // ---- Keys ----------------------------------------------------------------------
    document.addEventListener("keydown", (event) => {
        if (event.defaultPrevented)
            return;
        const name = keyMap.get(keyText(event));
        if (!name)
            return;
        event.preventDefault();
        close(false);
        run(name);
    });

    // ---- Building ------------------------------------------------------------------
    function entryButton(entry, group) {
        const button = document.createElement("button");
        button.type = "button";
        button.tabIndex = -1;
        button.dataset.name = entry.name;
        button.setAttribute("role", entry.choice ? "menuitemradio"
            : entry.checkable ? "menuitemcheckbox" : "menuitem");
        const check = document.createElement("span");
        check.className = "check";
        check.setAttribute("aria-hidden", "true");
        const text = document.createElement("span");
        text.className = "text";
        text.textContent = entry.text;
        button.append(check, text);
        if (entry.keys && entry.keys.length) {
            const keys = document.createElement("span");
            keys.className = "keys";
            keys.setAttribute("aria-hidden", "true");
            keys.textContent = shownKey(entry.keys[0]);
            button.appendChild(keys);
            button.setAttribute("aria-keyshortcuts", entry.keys.map(ariaKey).join(" "));
            // Copy and Paste keep the browser's own keys, which reach the page's copy and
            // paste handlers with the clipboard's text.
            if (entry.kind === "command" && !/^(Copy|Paste)Action$/.test(entry.name))
                for (const key of entry.keys)
                    keyMap.set(key, entry.name);
        }
        button.addEventListener("click", () => {
            close(true);
            if (entry.kind === "row")
                runRow(entry);
            else
                run(entry.name);
        });
        entries.push({entry, button, text, group});
        return button;
    }

    function fill(holder, list) {
        for (const entry of list) {
            if (entry.kind === "separator") {
                const line = document.createElement("div");
                line.className = "separator";
                line.setAttribute("role", "separator");
                holder.appendChild(line);
            } else if (entry.kind === "group") {
                const group = document.createElement("div");
                group.setAttribute("role", "group");
                group.setAttribute("aria-label", entry.title);
                group.dataset.name = entry.name;
                const heading = document.createElement("div");
                heading.className = "heading";
                heading.setAttribute("aria-hidden", "true");
                heading.textContent = entry.title;
                group.appendChild(heading);
                fill(group, entry.entries);
                holder.appendChild(group);
            } else {
                holder.appendChild(entryButton(entry));
            }
        }
    }

    function build() {
        const focusedName = document.activeElement && document.activeElement.dataset &&
            document.activeElement.dataset.name;
        bar.textContent = "";
        titles = [];
        entries = [];
        keyMap = new Map();
        const menus = JSON.parse(core.menus());
        for (const menu of menus) {
            const holder = document.createElement("div");
            holder.className = "menu";
            holder.setAttribute("role", "none");
            const title = document.createElement("button");
            title.type = "button";
            title.className = "title";
            title.dataset.name = menu.name;
            title.setAttribute("role", "menuitem");
            title.setAttribute("aria-haspopup", "menu");
            title.setAttribute("aria-expanded", "false");
            title.textContent = menu.title;
            const items = document.createElement("div");
            items.className = "items";
            items.id = menu.name;
            items.setAttribute("role", "menu");
            items.setAttribute("aria-label", menu.title);
            items.tabIndex = -1;
            items.hidden = true;
            title.setAttribute("aria-controls", items.id);
            fill(items, menu.entries);
            // A tap or click opens the menu with no entry marked; a key marks the first.
            title.addEventListener("click", (event) => (items.hidden
                ? openMenu(title, event.detail === 0 ? "first" : "none") : close(true)));
            title.addEventListener("keydown", (event) => titleKey(event, title));
            items.addEventListener("keydown", (event) => itemKey(event, items, title));
            holder.append(title, items);
            bar.appendChild(holder);
            titles.push(title);
        }
        titles.forEach((title, index) => { title.tabIndex = index === 0 ? 0 : -1; });
        showStates();
        if (focusedName) {
            const again = bar.querySelector(`[data-name="${focusedName}"]`);
            again && again.focus();
        }
    }

    // ---- The menubar pattern -------------------------------------------------------
    const buttonsOf = (items) => [...items.querySelectorAll("button:not(:disabled)")];
    function focusTitle(index) {
        const title = titles[(index + titles.length) % titles.length];
        titles.forEach((t) => { t.tabIndex = t === title ? 0 : -1; });
        title.focus();
        return title;
    }
    document.addEventListener("focusin", (event) => {
        if (!bar.contains(event.target))
            returnFocus = event.target;
    });
    // which: "first" or "last" entry focused, or "none": the menu itself, no entry marked.
    function openMenu(title, which) {
        hide();
        const items = document.getElementById(title.getAttribute("aria-controls"));
        items.hidden = false;
        openItems = items;
        shield.hidden = false;
        title.setAttribute("aria-expanded", "true");
        titles.forEach((t) => { t.tabIndex = t === title ? 0 : -1; });
        title.scrollIntoView({block: "nearest", inline: "nearest"});
        showStates();
        keepInside(items);
        // On a phone a menu is a sheet that Back closes.
        if (document.documentElement.dataset.layout === "hand")
            sheets.opened("menu", () => close(true));
        const buttons = buttonsOf(items);
        const target = which === "none" ? items
            : which === "last" ? buttons[buttons.length - 1] : buttons[0];
        target && target.focus();
        return items;
    }
    // No menu past the right edge or the bottom: it moves left, and scrolls where it is taller.
    function keepInside(items) {
        items.style.left = "";
        items.style.maxHeight = "";
        document.documentElement.style.setProperty("--bar-bottom",
            Math.max(0, bar.getBoundingClientRect().bottom) + "px");
        if (document.documentElement.dataset.layout === "hand")
            return; // a sheet the style sheet sizes
        const rect = items.getBoundingClientRect();
        const viewport = document.documentElement.clientWidth;
        if (rect.right > viewport)
            items.style.left = Math.min(0, viewport - rect.right) + "px";
        items.style.maxHeight = Math.max(120, window.innerHeight - rect.top - 4) + "px";
    }
    // giveBack: the focus returns to where it was before the menu opened.
    function hide() {
        for (const items of bar.querySelectorAll(".items"))
            items.hidden = true;
        for (const title of titles)
            title.setAttribute("aria-expanded", "false");
        shield.hidden = true;
        openItems = null;
    }
    function close(giveBack) {
        hide();
        sheets.closed("menu");
        if (giveBack && returnFocus && document.contains(returnFocus))
            returnFocus.focus();
    }
    closeMenus = close;

    function titleKey(event, title) {
        const index = titles.indexOf(title);
        const keys = {
            ArrowRight: () => (openItems ? openMenu(focusTitle(index + 1), "first") : focusTitle(index + 1)),
            ArrowLeft: () => (openItems ? openMenu(focusTitle(index - 1), "first") : focusTitle(index - 1)),
            Home: () => focusTitle(0),
            End: () => focusTitle(titles.length - 1),
            ArrowDown: () => openMenu(title, "first"),
            Enter: () => openMenu(title, "first"),
            " ": () => openMenu(title, "first"),
            ArrowUp: () => openMenu(title, "last"),
            Escape: () => close(true),
        };
        if (!keys[event.key] || event.ctrlKey || event.altKey || event.metaKey)
            return;
        event.preventDefault();
        event.stopPropagation();
        keys[event.key]();
    }

    function itemKey(event, items, title) {
        const buttons = buttonsOf(items);
        const at = buttons.indexOf(document.activeElement);
        const index = titles.indexOf(title);
        const move = (to) => buttons.length && buttons[(to + buttons.length) % buttons.length].focus();
        const keys = {
            ArrowDown: () => move(at + 1),
            ArrowUp: () => move(at < 0 ? buttons.length - 1 : at - 1),
            Home: () => move(0),
            End: () => move(buttons.length - 1),
            Escape: () => { close(false); title.focus(); },
            ArrowRight: () => openMenu(focusTitle(index + 1), "first"),
            ArrowLeft: () => openMenu(focusTitle(index - 1), "first"),
            Tab: () => close(true),
        };
        if (!keys[event.key] || event.ctrlKey || event.altKey || event.metaKey)
            return;
        if (event.key !== "Tab")
            event.preventDefault();
        event.stopPropagation();
        keys[event.key]();
    }

    // A tap or click outside an open menu only closes it: the shield under the menu takes it,
    // and stays until the tap's click has come to it too, so nothing under it is touched.
    let shieldLeft = 0;
    function closeByShield(event) {
        event.preventDefault();
        if (openItems)
            close(true);
        shield.hidden = false;
        clearTimeout(shieldLeft);
        shieldLeft = setTimeout(() => { if (!openItems) shield.hidden = true; }, 600);
    }
    shield.addEventListener("pointerdown", closeByShield);
    shield.addEventListener("click", (event) => {
        event.preventDefault();
        if (!openItems)
            shield.hidden = true;
    });
    window.addEventListener("resize", () => openItems && keepInside(openItems));

    openRowMenu = (event, channel) => {
        event.preventDefault();
        const title = titles.find((t) => t.dataset.name === "StepsMenu");
        openMenu(title, "first");
        const group = bar.querySelector(`[data-name="Flash${channel + 1}Menu"]`);
        const first = group && group.querySelector("button:not(:disabled)");
        first && first.focus();
    };

    function showStates() {
        const states = JSON.parse(core.commandStates(isOverviewShown()));
        for (const {entry, button, text} of entries) {
            const state = states[entry.name];
            if (!state)
                continue;
            text.textContent = entry.text + (state.step ? " " + state.step : "");
            button.disabled = !state.enabled;
            if (entry.checkable)
                button.setAttribute("aria-checked", String(state.checked));
        }
    }
    subscribe((changes) => {
        if (changes & CHANGE.words)
            build();
        else if (changes & (CHANGE.history | CHANGE.playback | CHANGE.views))
            showStates();
    });
}
