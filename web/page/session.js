// The core's one session (GX5Core, built from the C++ with emscripten), owned here: every act
// goes through act() or run(), and each view subscribed is told what the act touched, as TChange
// bits, so it redraws only that. Views import what they use from here; nothing is hung on a
// shared object.

// What changed: the core's TChange bits, and the page's own above them.
export const CHANGE = {texts: 1, rows: 2, selection: 4, playback: 8, file: 16, history: 32,
    words: 1 << 8, kept: 1 << 9, views: 1 << 10, all: 0xffff};

import {makeBackStack} from "./backstack.js";

// Live bindings: set once the core has started, before any view is mounted.
export let Module = null;
// The sheets Back closes.
export let sheets = null;
export let core = null;
export let layout = null;
const views = [];
const stepListeners = [];
const commands = new Map();

// Starts the session on the core's module; the layout holds the core's tables.
export function startSession(coreModule) {
    Module = coreModule;
    core = new Module.Core();
    layout = JSON.parse(Module.layout());
    sheets = makeBackStack(window.history, (type, listener) => window.addEventListener(type, listener));
    return core;
}

// The core's clock is the page's: performance.now().
export const now = () => core.setNow(performance.now());

// A view: called with the bits of what changed.
export function subscribe(view) {
    views.push(view);
}
export function show(changes) {
    for (const view of views)
        view(changes);
}

// One act on the core at the present moment, then what it touched is shown.
export function act(change) {
    now();
    const result = change();
    show(core.takeChanges());
    return result;
}

// The page's own commands (a dialog, the clipboard, a view), by their entry's name.
export function registerCommand(name, handler) {
    commands.set(name, handler);
}
// A command by its name: the core runs its own; the page's are the ones registered.
export function run(name) {
    if (act(() => core.run(name)))
        return;
    const handler = commands.get(name);
    if (handler)
        handler();
}

// The step the lamps show, to whoever draws it elsewhere (the overview's markers).
export function onStep(listener) {
    stepListeners.push(listener);
}
export function tellStep(step) {
    for (const listener of stepListeners)
        listener(step);
}
