// The one line the page says things in: a refusal, a failure, what a link held. A failure stays
// until the user dismisses it or the page says something else; anything else leaves by itself.
import {CHANGE, subscribe} from "./session.js";
import {PAGE, tr} from "./words.js";

export const NOTICE_LEAVES_MS = 8000;
let leaving = 0;

export function say(text, {failure = true} = {}) {
    const notice = document.getElementById("notice");
    notice.textContent = text;
    notice.dataset.kind = failure ? "failure" : "news";
    const bar = document.getElementById("noticeBar");
    if (!text && bar.contains(document.activeElement))
        document.getElementById("app").focus();
    bar.hidden = !text;
    clearTimeout(leaving);
    if (text && !failure)
        leaving = setTimeout(() => say(""), NOTICE_LEAVES_MS);
}

export function mountNotice() {
    const dismiss = document.getElementById("dismissNotice");
    dismiss.addEventListener("click", () => say(""));
    subscribe((changes) => {
        if (changes & CHANGE.words)
            dismiss.setAttribute("aria-label", tr(PAGE, "Dismiss"));
    });
}
