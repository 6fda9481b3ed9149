// While the lamps play in sight the screen stays on: a screen wake lock, let go when playback
// is held or the page hidden, and taken again when it plays in sight once more.
import {CHANGE, core, subscribe} from "./session.js";

export function mountWakeLock() {
    if (!navigator.wakeLock)
        return;
    let lock = null;
    let asking = false;
    const wanted = () => !core.isHeld() && document.visibilityState === "visible";
    const mark = () => { document.documentElement.dataset.wakeLock = lock ? "held" : "free"; };
    async function follow() {
        if (wanted() && !lock && !asking) {
            asking = true;
            try {
                lock = await navigator.wakeLock.request("screen");
                lock.addEventListener("release", () => { lock = null; mark(); });
            } catch (e) {
                lock = null; // refused (no permission, low battery): the lamps play on
            }
            asking = false;
        }
        if (!wanted() && lock) {
            const held = lock;
            lock = null;
            held.release().catch(() => { /* already let go */ });
        }
        mark();
    }
    subscribe((changes) => { if (changes & CHANGE.playback) follow(); });
    document.addEventListener("visibilitychange", follow);
    follow();
}
