// A new version of the site, deployed over the one a player has seen, file
// by file in the order a copy or rsync writes them, reaches that player by
// the second visit after the upload, from a host that serves files with
// Last-Modified as most do; no visit mixes the two versions' files, with a
// service worker or without (a visit during the upload may find the new
// version's files not there yet, and says so); no version is taken whose
// files are still on their way; and the new one works offline.
//   node --test versions_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG_LOGIC set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { named, openSite } from "./browser.mjs";
import { deploy, deployVersionB, upload, versionB, versionBInstalled, versionBKept, versionsShown } from "./deployment.mjs";

const deployed = deploy(process.env.HATCHLEX_SITE, "deployed site");
let it;

before(async () => {
  it = await openSite(deployed);
});
after(async () => it?.close());

// A reload, once every file it asked for has come or failed.
async function visit(opened) {
  await opened.page.reload();
  await opened.page.waitForFunction(() => document.readyState === "complete"
    && (document.body.dataset.ready === "true" || !document.getElementById("not-arrived").hidden));
  return opened.page.evaluate(versionsShown);
}

// A seen, B deployed whole and waiting to take over; B's cache.
async function versionBWaiting(opened, site) {
  await opened.load();
  await opened.page.evaluate(() => navigator.serviceWorker.ready);
  const cache = deployVersionB(site);
  await opened.page.reload();
  await opened.page.waitForFunction(versionBKept, {}, cache);
  return cache;
}

// Uploads B one file after another, with a visit after each; what each showed.
async function uploadVisiting(opened, site) {
  const { made, cache } = versionB(site);
  const seen = [];
  for (const name of Object.keys(made)) {
    upload(site, made, [name]);
    const shown = await visit(opened);
    assert.ok(shown === "not arrived" || shown.every((version) => version === shown[0]),
      `after ${name} was uploaded the page mixes versions: ${shown}`);
    seen.push(shown);
  }
  return { seen, cache };
}

test("with a service worker, visits during the upload are the version before until the new one is there whole", async () => {
  await it.load();
  await it.page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await visit(it), ["A", "A", "A"]);
  const { seen, cache } = await uploadVisiting(it, deployed);
  const versions = seen.map((shown) => shown.join()).join(" ");
  assert.match(versions, /^(A,A,A ?)+(B,B,B ?)*$/, "the visits during the upload");
  if (!versions.endsWith("B,B,B")) {
    // The page alone, B may take over at once: it is not seen waiting then.
    await it.page.reload();
    await it.page.waitForFunction(versionBInstalled, {}, cache);
  }
  assert.deepEqual(await visit(it), ["B", "B", "B"]);
  it.stopServing();
  assert.deepEqual(await visit(it), ["B", "B", "B"]);
});

test("without a service worker, a visit during the upload says what did not arrive, and one after it is whole", async () => {
  const site = deploy(process.env.HATCHLEX_SITE, "site without a worker");
  // Firefox has service workers off; Chromium blocks the site's data, and so its service worker.
  const firefox = process.env.HATCHLEX_BROWSER === "firefox";
  const plain = await openSite(site, firefox ? { serviceWorkers: false } : { storage: false });
  try {
    await plain.load();
    assert.deepEqual(await plain.page.evaluate(versionsShown), ["A", "A", "A"]);
    const { seen } = await uploadVisiting(plain, site);
    assert.equal(seen[0], "not arrived", "B's page with A's script and style");
    for (let reload = 0; reload < 2; reload++) assert.deepEqual(await visit(plain), ["B", "B", "B"]);
  } finally {
    await plain.close();
  }
});

test("a new version waits while another page of the site is open, and takes over once that one is alone", async () => {
  const site = deploy(process.env.HATCHLEX_SITE, "two tabs site");
  const tabs = await openSite(site);
  try {
    await versionBWaiting(tabs, site);
    const second = await tabs.page.browser().newPage();
    await second.goto(tabs.address);
    await second.waitForSelector("body[data-ready=true]");
    assert.deepEqual(await second.evaluate(versionsShown), ["A", "A", "A"]);
    const waitingAndKept = () => tabs.page.evaluate(async () => [
      Boolean((await navigator.serviceWorker.getRegistration()).waiting), (await caches.keys()).length]);
    assert.deepEqual(await waitingAndKept(), [true, 2], "the first page's files were let go while it is open");
    await second.close();
    assert.deepEqual(await visit(tabs), ["B", "B", "B"]);
  } finally {
    await tabs.close();
  }
});

test("a version whose files are still arriving is not taken, nor told as refused, and is taken once they are all there", async () => {
  const site = deploy(process.env.HATCHLEX_SITE, "half uploaded site");
  const tabs = await openSite(site);
  try {
    await tabs.load("de");
    await tabs.page.evaluate(() => navigator.serviceWorker.ready);
    // The host has B's service worker, and A's files still.
    const { made, cache } = versionB(site);
    upload(site, made, ["sw.js"]);
    await tabs.page.reload();
    await tabs.page.waitForSelector("body[data-ready=true]");
    const refused = await tabs.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
      while (registration.installing) await new Promise((resolve) => setTimeout(resolve, 50));
      return Boolean(registration.waiting);
    });
    assert.equal(refused, false, "a version made of another's files waits to take over");
    assert.deepEqual(await tabs.page.evaluate(versionsShown), ["A", "A", "A"]);
    assert.equal(await tabs.page.$eval("#messages", (messages) => messages.textContent), "",
      "the version before still works offline");
    upload(site, made);
    await tabs.page.reload();
    await tabs.page.waitForFunction(versionBKept, {}, cache);
    assert.deepEqual(await visit(tabs), ["B", "B", "B"]);
    assert.equal(await tabs.page.$eval("#language-label", (label) => label.textContent), "Sprache B");
  } finally {
    await tabs.close();
  }
});

test("an install refused for the version already waiting leaves that version whole", async () => {
  const site = deploy(process.env.HATCHLEX_SITE, "site with a version waiting");
  const tabs = await openSite(site);
  try {
    const cache = await versionBWaiting(tabs, site);
    // B's service worker again, other bytes of the same version, and a file of B gone from the host.
    upload(site, { "sw.js": `${readFileSync(join(site, "sw.js"), "utf8")}\n// The same version.\n` }, ["sw.js"]);
    const gone = named(site, "icons/hatchlex-128.png");
    tabs.hostFails((path) => (path === gone ? { missing: true } : undefined));
    await tabs.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update().catch(() => {});
      while (registration.installing) await new Promise((resolve) => setTimeout(resolve, 50));
    });
    assert.ok(await tabs.page.evaluate(versionBKept, cache), "the version waiting lost its files");
    assert.deepEqual(await visit(tabs), ["B", "B", "B"]);
    tabs.stopServing();
    assert.deepEqual(await visit(tabs), ["B", "B", "B"]);
  } finally {
    await tabs.close();
  }
});
