// A new version of the site, waiting in the browser, takes over when this
// page is the only one of the site open: then the page loads again on it.
// Where another page is open the version waits, so that no page is left on
// files that are gone.

const patience = 5000;

/** @param {number} time */
const timeOut = (time) => new Promise((resolve) => { setTimeout(resolve, time, false); });

/**
 * Whether the waiting version says this page is the only one, within a few
 * seconds; the page goes on without it past that. Asked again every half
 * second: Chromium can lose a question to a version it is just starting.
 * @param {ServiceWorker} waiting
 */
async function alone(waiting) {
  let asking = 0;
  /** @type {Promise<boolean>} */
  const answered = new Promise((resolve) => {
    const ask = () => {
      const reply = new MessageChannel();
      reply.port1.onmessage = (/** @type {MessageEvent<boolean>} */ { data }) => resolve(data);
      waiting.postMessage("alone?", [reply.port2]);
    };
    ask();
    asking = setInterval(ask, 500);
  });
  const answer = await Promise.race([answered, timeOut(patience)]);
  clearInterval(asking);
  return answer;
}

// Whether the page is loading again on a new version; false where none is
// waiting, or it does not take over.
export async function newVersionTakesOver() {
  // A page no version serves (a first visit) came from the network whole.
  if (!navigator.serviceWorker?.controller) return false;
  const waiting = (await navigator.serviceWorker.getRegistration())?.waiting;
  if (!waiting) return false;
  // Chromium counts and activates no version while a page of the site loads.
  if (document.readyState !== "complete") await new Promise((resolve) => { addEventListener("load", resolve, { once: true }); });
  if (!(await alone(waiting))) return false;
  const changed = new Promise((resolve) => {
    navigator.serviceWorker.addEventListener("controllerchange", () => resolve(true), { once: true });
  });
  waiting.postMessage("take-over");
  if (!(await Promise.race([changed, timeOut(patience)]))) return false;
  location.reload();
  return true;
}

/**
 * Whether the browser keeps the page for offline use: not allowed where it
 * has service workers off (a private window, or a setting) or refuses the
 * registration; given up where it ran the install and dropped it (its
 * storage full, a file missing or another version's). The install runs
 * after the registration is done, so it is watched to its end.
 * @returns {Promise<"kept" | "given up" | "not allowed">}
 */
export async function keptForOffline() {
  if (!("serviceWorker" in navigator)) return "not allowed";
  /** @type {ServiceWorkerRegistration} */
  let registration;
  try {
    registration = await navigator.serviceWorker.register("sw.js");
  } catch {
    return "not allowed";
  }
  // A new version given up leaves the one before, which works offline.
  if (registration.active) return "kept";
  const installing = registration.installing ?? registration.waiting;
  if (!installing) return "given up";
  return new Promise((resolve) => {
    const look = () => {
      if (installing.state === "redundant") resolve("given up");
      else if (installing.state !== "installing" && installing.state !== "parsed") resolve("kept");
    };
    installing.addEventListener("statechange", look);
    look();
  });
}
