// Keeps the page's own files, so that after the first visit it works with
// the network off. The site's build fills in the list and its fingerprint.
// A page always runs on one version's files: a new version waits until a
// navigation finds no other page of the site open, and then reloads it.
const cacheName = "hatchlex-@FINGERPRINT@";
const files = /* @FILES@ */ [];

// From the network itself: the browser's HTTP cache may still hold the
// version before, and a cache filled from it would keep that one for good.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => Promise.all(files.map(async (name) => {
    const response = await fetch(new Request(name, { cache: "reload" }));
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    await cache.put(name, response);
  }))));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A waiting version takes over at a navigation that leaves no other page on
// this one's files: the answer is an empty page that loads itself again.
async function takeOver() {
  const waiting = self.registration.waiting;
  if (!waiting || (await self.clients.matchAll({ type: "window" })).length > 1) return null;
  waiting.postMessage("take-over");
  return new Response("", { headers: { Refresh: "0" } });
}

self.addEventListener("message", (event) => {
  if (event.data === "take-over") self.skipWaiting();
});

async function answer(request) {
  if (request.mode === "navigate") {
    const reload = await takeOver();
    if (reload) return reload;
  }
  return (await caches.match(request, { cacheName, ignoreSearch: true })) || fetch(request);
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(answer(event.request));
});
