// A new version of the site, deployed over the one a player has seen,
// reaches that player by the second visit, from a host that serves files
// with Last-Modified as most do; no visit mixes the two versions' files; and
// the new one works offline.
//   node --test versions_test.mjs   with HATCHLEX_SITE set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openSite } from "./browser.mjs";
import { deploy, deployVersionB, versionBKept, versionsShown } from "./deployment.mjs";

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
  assert.deepEqual(await visit(), ["A", "A"]);
  deployVersionB(deployed);
  const first = await visit();
  assert.equal(first[0], first[1], "the first visit after the new version mixes the two");
  await it.page.waitForFunction(versionBKept);
  assert.deepEqual(await visit(), ["B", "B"]);
  it.stopServing();
  assert.deepEqual(await visit(), ["B", "B"]);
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
    assert.deepEqual(await second.evaluate(versionsShown), ["A", "A"]);
    const waitingAndKept = () => tabs.page.evaluate(async () => [
      Boolean((await navigator.serviceWorker.getRegistration()).waiting), (await caches.keys()).length]);
    assert.deepEqual(await waitingAndKept(), [true, 2], "the first page's files were let go while it is open");
    await second.close();
    await tabs.page.reload();
    await tabs.page.waitForSelector("body[data-ready=true]");
    assert.deepEqual(await tabs.page.evaluate(versionsShown), ["B", "B"]);
  } finally {
    await tabs.close();
  }
});
