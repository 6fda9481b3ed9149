// Keeps the web edition working offline once it was opened from a server: the page is one
// file, so the cache holds it, its manifest and its icons. A shared link's Set is in the
// address's fragment, which never reaches a server or this cache.
//
// The worker owns only its own caches: each is named for this program and the page it keeps,
// then the scope it serves, so another application's caches on the same host, or this
// program's published at another address there, are never touched.
const CACHE = "gx5sim-@CACHE@";
const SCOPE = " " + self.registration.scope;
const OWN = CACHE + SCOPE;
const isOurs = (name) => name.startsWith("gx5sim-") && name.endsWith(SCOPE);
const FILES = ["./", "index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png",
    "icon-maskable.png"];

// From the server itself, never from the browser's HTTP cache, which may still hold the page
// published before this one.
const fresh = (url) => new Request(url, {cache: "reload"});

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(OWN).then((cache) => cache.addAll(FILES.map(fresh))));
    self.skipWaiting();
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(
        names.filter((name) => isOurs(name) && name !== OWN)
            .map((name) => caches.delete(name)))));
    self.clients.claim();
});

// The page itself from the server whenever it answers, so a reload after publishing shows the
// new page at once; from the cache offline. The icons and the manifest from the cache first.
self.addEventListener("fetch", (event) => {
    if (event.request.mode === "navigate") {
        event.respondWith(fetch(event.request.url, {cache: "no-cache", credentials: "same-origin"})
            .then((response) => {
                if (response.ok) {
                    const copy = response.clone();
                    caches.open(OWN).then((cache) => cache.put(event.request.url, copy));
                }
                return response;
            })
            .catch(() => caches.match(event.request, {ignoreSearch: true})
                .then((cached) => cached || caches.match("index.html"))));
        return;
    }
    event.respondWith(caches.match(event.request, {ignoreSearch: true})
        .then((cached) => cached || fetch(event.request)));
});
