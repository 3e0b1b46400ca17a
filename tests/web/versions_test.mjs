// A new version of the site, deployed over the one a player has seen,
// reaches that player by the second visit, from a host that serves files
// with Last-Modified as most do; no visit mixes the two versions' files,
// with a service worker or without, nor takes a version whose files are
// still on their way; the new one works offline; and a page whose files did
// not all arrive says so.
//   node --test versions_test.mjs   with HATCHLEX_SITE set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openSite } from "./browser.mjs";
import { rmSync } from "node:fs";
import { join } from "node:path";
import { deploy, deployVersionB, upload, versionB, versionBKept, versionsShown } from "./deployment.mjs";

const firefox = process.env.HATCHLEX_BROWSER === "firefox";

const deployed = deploy(process.env.HATCHLEX_SITE, "deployed site");
let it;

before(async () => {
  it = await openSite(deployed);
});
after(async () => it?.close());

async function visit() {
  await it.page.reload();
  await it.page.waitForSelector("body[data-ready=true]");
  return it.page.evaluate(versionsShown);
}

test("a new version reaches a returning player by the second visit, never mixed with the one before", async () => {
  await it.load();
  await it.page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await visit(), ["A", "A", "A"]);
  deployVersionB(deployed);
  const first = await visit();
  assert.ok(first.every((version) => version === first[0]), `the first visit after the new version mixes them: ${first}`);
  await it.page.waitForFunction(versionBKept);
  assert.deepEqual(await visit(), ["B", "B", "B"]);
  it.stopServing();
  assert.deepEqual(await visit(), ["B", "B", "B"]);
});

test("a new version waits while another page of the site is open, and takes over once that one is alone", async () => {
  const site = deploy(process.env.HATCHLEX_SITE, "two tabs site");
  const tabs = await openSite(site);
  try {
    await tabs.load();
    await tabs.page.evaluate(() => navigator.serviceWorker.ready);
    deployVersionB(site);
    await tabs.page.reload();
    await tabs.page.waitForFunction(versionBKept);
    const second = await tabs.page.browser().newPage();
    await second.goto(tabs.address);
    await second.waitForSelector("body[data-ready=true]");
    assert.deepEqual(await second.evaluate(versionsShown), ["A", "A", "A"]);
    const waitingAndKept = () => tabs.page.evaluate(async () => [
      Boolean((await navigator.serviceWorker.getRegistration()).waiting), (await caches.keys()).length]);
    assert.deepEqual(await waitingAndKept(), [true, 2], "the first page's files were let go while it is open");
    await second.close();
    await tabs.page.reload();
    await tabs.page.waitForSelector("body[data-ready=true]");
    assert.deepEqual(await tabs.page.evaluate(versionsShown), ["B", "B", "B"]);
  } finally {
    await tabs.close();
  }
});

test("without a service worker, a reload after a deployment runs the new version's files only", { skip: !firefox },
  async () => {
    const site = deploy(process.env.HATCHLEX_SITE, "site without a worker");
    const plain = await openSite(site, { serviceWorkers: false });
    try {
      await plain.load();
      assert.deepEqual(await plain.page.evaluate(versionsShown), ["A", "A", "A"]);
      deployVersionB(site);
      for (let reload = 0; reload < 2; reload++) {
        await plain.page.reload();
        await plain.page.waitForSelector("body[data-ready=true]");
        assert.deepEqual(await plain.page.evaluate(versionsShown), ["B", "B", "B"]);
      }
    } finally {
      await plain.close();
    }
  });

test("a version whose files are still arriving is not taken, and is once they are all there", async () => {
  const site = deploy(process.env.HATCHLEX_SITE, "half uploaded site");
  const tabs = await openSite(site);
  try {
    await tabs.load("de");
    await tabs.page.evaluate(() => navigator.serviceWorker.ready);
    // The host has B's service worker, and A's files still.
    const made = versionB(site);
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
    upload(site, made);
    await tabs.page.reload();
    await tabs.page.waitForFunction(versionBKept);
    await tabs.page.reload();
    await tabs.page.waitForSelector("body[data-ready=true]");
    assert.deepEqual(await tabs.page.evaluate(versionsShown), ["B", "B", "B"]);
    assert.equal(await tabs.page.$eval("#language-label", (label) => label.textContent), "Sprache B");
  } finally {
    await tabs.close();
  }
});

test("a first visit to a site whose files did not all arrive says so, in every language", async () => {
  for (const [missing, within] of [[["page/main.js", "style.css"], 1000], [["page/main.js"], 12_000]]) {
    const site = deploy(process.env.HATCHLEX_SITE, `site without ${missing.join(" and ")}`);
    for (const name of missing) rmSync(join(site, name));
    const fresh = await openSite(site);
    try {
      await fresh.page.goto(fresh.address);
      const said = await fresh.page.waitForSelector("#not-arrived", { visible: true, timeout: within });
      const words = await said.$$eval("p", (all) => all.map((line) => [line.lang, line.textContent]));
      assert.deepEqual(words.map(([language]) => language), ["en", "de", "es", "fr", "it", "nl"]);
      assert.equal(words[0][1], "The page's files did not all arrive: reload the page.");
    } finally {
      await fresh.close();
    }
  }
});
