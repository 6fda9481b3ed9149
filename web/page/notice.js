// The one line the page says things in: a refusal, a failure, what a link held.
export function say(text) {
    document.getElementById("notice").textContent = text;
}
