// Keys as the core's command table writes them ("Ctrl+Shift+Z", "Alt+Shift+1", "Pause"), from a
// browser's key event, and as the menus show and name them.

export function keyText(event) {
    let key = event.key;
    if (/^Digit\d$/.test(event.code))
        key = event.code.slice(5);              // whatever Shift makes of a digit
    else if (/^Key[A-Z]$/.test(event.code) && event.altKey)
        key = event.code.slice(3);              // whatever Alt makes of a letter
    else if (key.length === 1)
        key = key.toUpperCase();
    if (key === "Enter")
        key = "Return";
    return [(event.ctrlKey || event.metaKey) && "Ctrl", event.altKey && "Alt",
        event.shiftKey && "Shift", key].filter(Boolean).join("+");
}

// As a menu shows it beside the entry.
export const shownKey = (key) => key.replace("Return", "Enter");
// As aria-keyshortcuts names it.
export const ariaKey = (key) => key.replace("Ctrl", "Control").replace("Return", "Enter");
