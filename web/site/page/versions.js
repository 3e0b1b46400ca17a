// A new version of the site, waiting in the browser, takes over when this
// page is the only one of the site open: then the page loads again on it.
// Where another page is open the version waits, so that no page is left on
// files that are gone.

// Whether the page is loading again on a new version; false where there is
// none waiting, or it did not take over (within a second, or at all).
export async function newVersionTakesOver() {
  const registration = await navigator.serviceWorker?.getRegistration();
  const waiting = registration?.waiting;
  if (!waiting || !navigator.serviceWorker.controller) return false;
  const reply = new MessageChannel();
  /** @type {Promise<boolean>} */
  const answered = new Promise((resolve) => {
    reply.port1.onmessage = (/** @type {MessageEvent<boolean>} */ { data }) => resolve(data);
    setTimeout(() => resolve(false), 1000);
  });
  const changed = new Promise((resolve) => {
    navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true });
  });
  waiting.postMessage("take-over-if-alone", [reply.port2]);
  if (!(await answered)) return false;
  await changed;
  location.reload();
  return true;
}
