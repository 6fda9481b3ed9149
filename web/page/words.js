// The page's words in the chosen language: its own (the page's chrome) and the window's, looked
// up in the translation the page carries, made from the same file as the window's. The
// figures, verdicts, step names, refusals and menus are the core's words, not these.
import {CHANGE, core, show} from "./session.js";
import {recall, remember} from "./store.js";

// Where the translation file keeps each kind of text: the window's client area, its form,
// its overview, and the page's own.
export const AREA = "gx5::TClientArea";
export const FORM = "gx5::TForm1";
export const OVERVIEW = "gx5::TSetOverview";
export const PAGE = "gx5::TWebPage";

let czech = false;
export const isCzech = () => czech;

export function tr(context, source) {
    const table = czech && GX5_DATA.cs[context];
    return (table && table[source]) || source;
}

// "%1" and "%L1" filled, each once.
export const arg = (text, ...values) =>
    text.replace(/%L?(\d)/g, (all, n) => (n <= values.length ? String(values[n - 1]) : all));

export const channelName = (channel) => arg(tr(AREA, "Flash %1"), channel + 1);

// A number as the language writes it.
export const number = (value) => value.toLocaleString(czech ? "cs" : "en");

// The language kept from an earlier visit, else the browser's.
export function startLanguage() {
    const kept = recall("gx5sim.language");
    czech = kept ? kept === "cs" : (navigator.language || "").toLowerCase().startsWith("cs");
    core.setCzech(czech);
}

export function chooseLanguage(chosen) {
    czech = chosen;
    remember("gx5sim.language", chosen ? "cs" : "en");
    core.setCzech(chosen);
    show(CHANGE.words);
}
