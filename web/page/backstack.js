// Back closes what was opened. Each sheet (a menu, the overview, the share sheet) opened gets
// one history entry of its own at the same address, so no link is read again; Back pops it and
// the sheet closes. A sheet closed any other way takes its entry back with it, and a page
// reloaded over such entries steps back over them, so Back never lands on a sheet that is gone.
// history: window.history or a stand-in; listen: where popstate events come from.
export function makeBackStack(history, listen) {
    const open = [];      // {name, close}, the newest last
    let ownSteps = 0;     // Back steps the page took itself: their popstate closes nothing
    const depthOf = (state) => (state && Number.isInteger(state.gx5Sheets) ? state.gx5Sheets : 0);

    listen("popstate", (event) => {
        if (ownSteps > 0) {
            --ownSteps;
            return;
        }
        const depth = depthOf(event.state);
        while (open.length > depth)
            open.pop().close();
    });

    const left = depthOf(history.state);
    if (left > 0) {
        ++ownSteps;
        history.go(-left);
    }

    return {
        // A sheet is shown: Back will close it.
        opened(name, close) {
            if (open.some((sheet) => sheet.name === name))
                return;
            open.push({name, close});
            history.pushState({gx5Sheets: open.length}, "");
        },
        // A sheet closed by its own means (Close, Escape, a choice): its entry, and those of
        // sheets opened over it, go.
        closed(name) {
            const index = open.findIndex((sheet) => sheet.name === name);
            if (index < 0)
                return;
            const steps = open.length - index;
            const above = open.splice(index);
            for (const sheet of above.slice(1).reverse())
                sheet.close();
            ++ownSteps;
            history.go(-steps);
        },
        isOpen: (name) => open.some((sheet) => sheet.name === name),
    };
}
