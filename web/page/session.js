// The core's one session (GX5Core, built from the C++ with emscripten) and what the page makes
// of it: the words of the chosen language, and after each act the views that show what it
// touched. Every other part of the page adds its views and commands to the object made here.
export function gx5Session(Module) {
    const core = new Module.Core();
    const CHANGE = {texts: 1, rows: 2, selection: 4, playback: 8, file: 16, history: 32,
        words: 1 << 8, all: 0xffff};
    // The core's tables cross the boundary as JSON, in one call each; the layout also holds
    // what the core takes at most (a load, a paste).
    const page = {Module, core, CHANGE, czech: false, views: [], commands: {},
        layout: JSON.parse(Module.layout())};
    const $ = page.$ = (id) => document.getElementById(id);

    // The page's own words and the window's, looked up in the translation the page carries.
    page.context = {area: "gx5::TClientArea", form: "gx5::TForm1", overview: "gx5::TSetOverview",
        web: "gx5::TWebPage"};
    page.tr = (context, source) => {
        const table = page.czech && GX5_DATA.cs[context];
        return (table && table[source]) || source;
    };
    page.arg = (text, ...values) =>
        text.replace(/%L?(\d)/g, (all, n) => (n <= values.length ? String(values[n - 1]) : all));
    page.channelName = (channel) => page.arg(page.tr(page.context.area, "Flash %1"), channel + 1);
    page.say = (text) => { $("notice").textContent = text; };

    page.now = () => core.setNow(performance.now());
    // Each view is called with the TChange bits of what changed, and redraws only that.
    page.show = (changes) => {
        for (const view of page.views)
            view(changes);
    };
    // One act on the core at the present moment, then what it touched is shown.
    page.act = (change) => {
        page.now();
        const result = change();
        page.show(core.takeChanges());
        return result;
    };
    // A command by its name: the core's own run there; the page's (dialogs, the clipboard,
    // its views) are in page.commands.
    page.run = (name) => {
        if (page.act(() => core.run(name)))
            return;
        if (page.commands[name])
            page.commands[name]();
    };
    page.storage = (() => { try { return window.localStorage; } catch (e) { return null; } })();
    page.remember = (key, value) => {
        try { page.storage && page.storage.setItem(key, value); } catch (e) { /* this visit only */ }
    };
    page.recall = (key) => {
        try { return page.storage ? page.storage.getItem(key) : null; } catch (e) { return null; }
    };
    return page;
}
