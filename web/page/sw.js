// Keeps the web edition working offline once it was opened from a server: the page is one
// file, so the cache holds it, its manifest and its icons. A shared link's Set is in the
// address's fragment, which never reaches a server or this cache.
const CACHE = "@CACHE@";
const FILES = ["./", "index.html", "manifest.webmanifest", "icon-192.png", "icon-512.png",
    "icon-maskable.png"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
    self.skipWaiting();
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(
        names.filter((name) => name !== CACHE).map((name) => caches.delete(name)))));
    self.clients.claim();
});

self.addEventListener("fetch", (event) => {
    event.respondWith(caches.match(event.request, {ignoreSearch: true})
        .then((cached) => cached || fetch(event.request)));
});
