// Keeps the page's own files, so that after the first visit it works with
// the network off. The site's build fills in the list and its fingerprint.
const cacheName = "hatchlex-@FINGERPRINT@";
const files = @FILES@;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(caches.match(event.request, { cacheName, ignoreSearch: true })
    .then((kept) => kept || fetch(event.request)));
});
