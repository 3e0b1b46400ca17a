// What the page says of its own files as they load, at a first visit, from
// a host and a link made to fail: a file that fails (a 404, another
// version's bytes, a connection cut) is told at once, in every language
// where the page's script may not have come and in the page's own where it
// has; a file still coming is not told, however long it takes; one that
// stops coming is given up after a while and told; nothing that needs the
// egg logic or the pictures is enabled before they are there; and a browser
// that will not keep the page for offline use (a file of it missing, its
// storage too small) says so, and keeps nothing of it.
//   node --test loading_test.mjs   with HATCHLEX_SITE set
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { named, openSite } from "./browser.mjs";
import { deploy } from "./deployment.mjs";
import { geneticsBytes, giveFiles } from "./fixtures.mjs";

const site = process.env.HATCHLEX_SITE;
const file = (name) => named(site, name);
const bytesOf = (name) => readFileSync(join(site, file(name)));
const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });
const noticeShown = (page) => page.$eval("#not-arrived", (notice) => !notice.hidden);
const text = (page, id) => page.$eval(`#${id}`, (element) => element.textContent);

// Each case in a browser of its own, a few at a time, so that the long
// waits run side by side.
async function eachInItsOwnBrowser(cases, check) {
  const waiting = [...cases];
  const failures = [];
  await Promise.all(Array.from({ length: 4 }, async () => {
    for (let one = waiting.shift(); one; one = waiting.shift()) {
      const opened = await openSite(one.site ?? site, one.options);
      try {
        if (one.language) await opened.page.evaluateOnNewDocument((code) => localStorage.setItem("hatchlex-language", code), one.language);
        if (one.insecure) await opened.page.evaluateOnNewDocument(() => Object.defineProperty(crypto, "subtle", { value: undefined }));
        opened.hostFails((path) => one.faults?.[path]);
        await opened.page.goto(opened.address, { waitUntil: "domcontentloaded" });
        await check(opened, one);
      } catch (error) {
        failures.push(`${one.name}: ${error.message}`);
      } finally {
        await opened.close();
      }
    }
  }));
  assert.deepEqual(failures, []);
}

test("a file that fails to arrive is told at once: the page's own in every language, one it fetches in its own", async () => {
  const script = file("page/main.js");
  const other = Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]);
  const cases = [
    { name: "the script missing", faults: { [script]: { missing: true } } },
    { name: "the script and the style missing", faults: { [script]: { missing: true },
      [file("style.css")]: { missing: true } } },
    { name: "another version's script", faults: { [script]: { bytes: Buffer.concat([bytesOf("page/main.js"),
      Buffer.from("\n")]) } } },
    { name: "the script cut off", faults: { [script]: { cut: 1000 } } },
    { name: "another version's style", faults: { [file("style.css")]: { bytes: Buffer.from(":root { --version: B; }") } } },
    { name: "another version's egg logic", language: "de", faults: { [file("egg_logic.wasm")]: { bytes: other } } },
    { name: "another version's worker", language: "de", faults: { [file("worker.js")]: { bytes: Buffer.from("\n") } } },
  ];
  await eachInItsOwnBrowser(cases, async ({ page }, { language }) => {
    if (language) {
      await page.waitForFunction(() => document.getElementById("messages").textContent !== "", { timeout: 3000 });
      assert.match(await text(page, "messages"), /^Die Dateien der Seite sind nicht alle angekommen/);
      assert.ok(await page.$("#make-egg[disabled]"));
      return;
    }
    const said = await page.waitForSelector("#not-arrived:not([hidden])", { timeout: 3000 });
    assert.deepEqual(await said.$$eval("p", (lines) => lines.map((line) => line.lang)), ["en", "de", "es", "fr", "it", "nl"]);
    assert.match(await text(page, "not-arrived"), /^The page's files did not all arrive: reload the page\./);
  });
});

test("over plain HTTP, where the browser gives a page no digests, the page works, and refuses another version's files", async () => {
  const cases = [
    { name: "its own files", insecure: true },
    { name: "another version's egg logic", insecure: true,
      faults: { [file("egg_logic.wasm")]: { bytes: Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]) } } },
  ];
  await eachInItsOwnBrowser(cases, async ({ page }, { faults }) => {
    if (!faults) {
      await page.waitForSelector("body[data-ready=true]");
      return;
    }
    await page.waitForFunction(() => document.getElementById("messages").textContent !== "", { timeout: 3000 });
    assert.equal(await text(page, "messages"), "The page's files did not all arrive: reload the page.");
  });
});

test("files still coming are not told, however long they take, and the page waits for them before Make Egg", async () => {
  const words = file("texts/de.json");
  const cases = [{
    name: "a slow script and slower words", language: "de",
    // The words take twice as long as the page gives a file that stops.
    faults: { [file("page/main.js")]: { rate: bytesOf("page/main.js").length / 6 },
      [words]: { rate: bytesOf("texts/de.json").length / 30 } },
  }];
  await eachInItsOwnBrowser(cases, async ({ page }) => {
    await page.waitForSelector("#mother", { timeout: 20_000 });
    await page.waitForFunction(() => document.getElementById("why-waiting").textContent !== "");
    await giveFiles(page, [["mother.gen", geneticsBytes(100)]]);
    await page.evaluate(() => {
      const list = new DataTransfer();
      list.items.add(window.given[0]);
      document.getElementById("mother").files = list.files;
      document.getElementById("mother").dispatchEvent(new Event("change"));
    });
    await pause(3000);
    assert.ok(await page.$("#make-egg[disabled]"), "Make Egg enabled before the pictures are there");
    assert.equal(await text(page, "why-waiting"), "The page is still loading…");
    await page.waitForSelector("body[data-ready=true]", { timeout: 60_000 });
    assert.equal(await noticeShown(page), false);
    assert.equal(await text(page, "language-label"), "Sprache");
    assert.equal(await text(page, "messages"), "");
    await page.waitForSelector("#make-egg:not([disabled])");
  });
});

test("a file that stops coming is given up and told, and nothing waits on it for ever", async () => {
  const stalled = (name) => ({ [file(name)]: { stall: true } });
  const cases = [
    { name: "the script", faults: stalled("page/main.js"), before: 10_000, within: 40_000,
      check: async (page) => assert.ok(await noticeShown(page)) },
    // Not shown unstyled from the start, as Firefox would paint it; given up as the script is (Firefox
    // holds the page's own requests behind it, and they are given up first).
    { name: "the style", faults: stalled("style.css"), before: 3000, within: 40_000,
      check: async (page) => {
        await page.waitForFunction(() => !document.getElementById("not-arrived").hidden, { polling: 250, timeout: 30_000 });
        // And shown: Chromium paints nothing while a style sheet is on its way.
        if (process.env.HATCHLEX_BROWSER !== "firefox") {
          await page.waitForFunction(() => new Promise((resolve) => { requestAnimationFrame(() => resolve(true)); }),
            { polling: 250, timeout: 2000 });
        }
      } },
    { name: "the egg logic", faults: stalled("egg_logic.wasm"), language: "de", before: 8000, within: 30_000,
      check: async (page) => {
        assert.match(await text(page, "messages"), /^Die Dateien der Seite sind nicht alle angekommen/);
        assert.match(await text(page, "why-waiting"), /^Die Dateien der Seite sind nicht alle angekommen/);
        assert.ok(await page.$("#make-egg[disabled]"));
      } },
    { name: "the words", faults: stalled("texts/de.json"), language: "de", before: 8000, within: 30_000,
      check: async (page) => {
        await page.waitForSelector("body[data-ready=true]");
        assert.match(await text(page, "messages"), /^The words of that language did not arrive/);
        assert.equal(await page.$$eval("#pictures input[type=radio]", (choices) => choices.length), 17);
      } },
  ];
  await eachInItsOwnBrowser(cases, async ({ page }, { before, within, check }) => {
    const started = Date.now();
    const told = () => !document.getElementById("not-arrived").hidden
      || document.getElementById("messages").textContent !== "";
    await pause(before);
    assert.equal(await page.evaluate(told), false, `told after ${before} ms`);
    // Polled on a timer: a page with its style sheet on the way may paint no frame.
    await page.waitForFunction(told, { polling: 250, timeout: within - (Date.now() - started) });
    await check(page);
  });
});

test("a browser that will not keep the page for offline use says so, and keeps nothing of it", async () => {
  const incomplete = deploy(site, "site without an icon");
  rmSync(join(incomplete, named(incomplete, "icons/hatchlex-256.png")));
  const cases = [
    { name: "a file of it missing", site: incomplete },
    { name: "a file of it that stops coming", faults: { [file("icons/hatchlex-128.png")]: { stall: true } } },
    // Room for the page's largest file, not for them all.
    { name: "its storage too small", options: { quota: 250_000 } },
  ];
  await eachInItsOwnBrowser(cases, async ({ page }) => {
    await page.waitForSelector("body[data-ready=true]");
    await page.waitForFunction(() => /did not keep the page's files/.test(document.getElementById("messages").textContent),
      { timeout: 45_000 });
    assert.deepEqual(await page.evaluate(async () => [await caches.keys(),
      Boolean((await navigator.serviceWorker.getRegistration())?.active)]), [[], false]);
  });
});
