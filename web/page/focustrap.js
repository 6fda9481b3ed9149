// A modal sheet keeps Tab inside it, from its last control to its first and back, as a window's
// dialog does, instead of letting the focus leave for the browser's own bar.
export function keepTabInside(dialog) {
    dialog.addEventListener("keydown", (event) => {
        if (event.key !== "Tab" || event.ctrlKey || event.altKey || !dialog.matches(":modal"))
            return;
        const stops = [...dialog.querySelectorAll("button, select, input, [tabindex]")]
            .filter((e) => e.tabIndex >= 0 && !e.disabled && e.getClientRects().length > 0);
        if (!stops.length)
            return;
        const first = stops[0];
        const last = stops[stops.length - 1];
        const atEdge = event.shiftKey ? document.activeElement === first : document.activeElement === last;
        if (atEdge || !dialog.contains(document.activeElement)) {
            event.preventDefault();
            (event.shiftKey ? last : first).focus();
        }
    });
}
