// Keeps the page's own files, so that after the first visit it works with
// the network off. The site's build fills in the list, each file's SHA-256
// and their fingerprint.
// A page always runs on one version's files: a new version waits until the
// page that finds it waiting is the only one of the site open.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const cacheName = "hatchlex-@FINGERPRINT@";
/** @type {[string, string][]} */
const files = /* @FILES@ */ [];

/** @param {ArrayBuffer} bytes */
async function sha256(bytes) {
  return [...new Uint8Array(await crypto.subtle.digest("SHA-256", bytes))]
    .map((byte) => byte.toString(16).padStart(2, "0")).join("");
}

// From the network itself: the browser's HTTP cache may still hold the
// version before, and a cache filled from it would keep that one for good.
// A host still taking the upload may serve another version's file under
// this one's name, or none: the version is then not installed, and the
// browser tries again at the next visit, putting every file anew. A refused
// install takes with it the cache it made, but none it found: a version of
// the same name, waiting, may hold that one.
// A file of the version that takes longer than this is given up, and the
// version with it: the browser tries again at the next visit.
const patience = 30_000;

async function install() {
  const found = await caches.has(cacheName);
  try {
    const cache = await caches.open(cacheName);
    // Every file settled before any is given up: none is put after the cache is gone.
    const kept = await Promise.allSettled(files.map(async ([name, digest]) => {
      const response = await fetch(new Request(name, { cache: "reload", signal: AbortSignal.timeout(patience) }));
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      if (await sha256(await response.clone().arrayBuffer()) !== digest) throw new Error(`${name}: not this version's`);
      await cache.put(name, response);
    }));
    const refused = kept.find((file) => file.status === "rejected");
    if (refused) throw refused.reason;
  } catch (error) {
    if (!found) await caches.delete(cacheName);
    throw error;
  }
}

worker.addEventListener("install", (event) => event.waitUntil(install()));

worker.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => worker.clients.claim()));
});

// Asked by a page that found this version waiting: whether that page is the
// only one of the site, counted once it is there (a page being replaced by
// a reload is gone by then). Told by that page, it takes over.
worker.addEventListener("message", (event) => {
  const [answer] = event.ports;
  if (event.data === "take-over") {
    // Not waited for: its activation would wait for this very event.
    void worker.skipWaiting();
  } else if (event.data === "alone?" && answer && event.source instanceof WindowClient) {
    const asker = event.source.id;
    event.waitUntil(worker.clients.matchAll({ type: "window", includeUncontrolled: true })
      .then((open) => answer.postMessage(open.every((client) => client.id === asker))));
  }
});

/** @param {Request} request */
async function answer(request) {
  return (await caches.match(request, { cacheName, ignoreSearch: true })) ?? fetch(request);
}

worker.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== worker.location.origin) return;
  event.respondWith(answer(event.request));
});
