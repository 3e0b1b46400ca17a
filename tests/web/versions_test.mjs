// A new version of the site, deployed over the one a player has seen,
// reaches that player by the second visit, from a host that serves files
// with Last-Modified as most do; no visit mixes the two versions' files; and
// the new one works offline.
//   node --test versions_test.mjs   with HATCHLEX_SITE set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { cpSync, readdirSync, readFileSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { openSite } from "./browser.mjs";
import { files } from "./fixtures.mjs";

const deployed = join(files, "deployed site");
let it;

before(async () => {
  cpSync(process.env.HATCHLEX_SITE, deployed, { recursive: true });
  // Deployed a day ago: a browser's HTTP cache takes such files for fresh a while.
  const dayAgo = new Date(Date.now() - 86_400_000);
  for (const name of readdirSync(deployed, { recursive: true })) utimesSync(join(deployed, name), dayAgo, dayAgo);
  it = await openSite(deployed);
});
after(async () => it?.close());

// Version B changes the page and its style, and so the version the site's
// build writes into both.
function deployVersionB() {
  const [, version] = readFileSync(join(deployed, "sw.js"), "utf8").match(/hatchlex-([0-9a-f]+)/);
  const change = (name, edit) => {
    const path = join(deployed, name);
    writeFileSync(path, edit(readFileSync(path, "utf8")).replaceAll(version, `${version}b`));
    const later = new Date(Date.now() + 60_000);
    utimesSync(path, later, later);
  };
  change("index.html", (page) => page.replace('<html lang="en">', '<html lang="en" data-version="B">'));
  change("style.css", (style) => `${style}\n:root { --version: B; }\n`);
  change("sw.js", (worker) => worker);
}

// The version of the page's own file and of its style, in this visit.
const versions = () => it.page.evaluate(() => [document.documentElement.dataset.version ?? "A",
  getComputedStyle(document.documentElement).getPropertyValue("--version").trim() || "A"]);

async function visit() {
  await it.page.reload();
  await it.page.waitForSelector("body[data-ready=true]");
  return versions();
}

test("a new version reaches a returning player by the second visit, never mixed with the one before", async () => {
  await it.load();
  await it.page.evaluate(() => navigator.serviceWorker.ready);
  assert.deepEqual(await visit(), ["A", "A"]);
  deployVersionB();
  const first = await visit();
  assert.equal(first[0], first[1], "the first visit after the new version mixes the two");
  // The new version is kept, whatever its worker does next.
  await it.page.waitForFunction(async () => !(await navigator.serviceWorker.getRegistration()).installing
    && (await caches.keys()).some((name) => name.endsWith("b")));
  assert.deepEqual(await visit(), ["B", "B"]);
  it.stopServing();
  assert.deepEqual(await visit(), ["B", "B"]);
});
