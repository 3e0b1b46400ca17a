// The egg pictures on the page, in a real browser: each is the desktop's
// thumbnail at the device's pixels, pixel for pixel, drawn anew on a screen
// of other pixels, and only the sets of drawings they take are fetched; a
// set that did not arrive is told, and fetched again when next needed.
//   node --test pictures_test.mjs   with HATCHLEX_SITE and HATCHLEX_THUMBNAILER set,
//                                   and HATCHLEX_BROWSER=firefox for Firefox
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { openSite } from "./browser.mjs";
import { eggBytes, files, openEgg } from "./fixtures.mjs";

const site = process.env.HATCHLEX_SITE;
const firefox = process.env.HATCHLEX_BROWSER === "firefox";
const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });
let it;

// The site in a browser whose page is told of a new pixel ratio: Chromium's driver changes it without
// telling the page's media queries, as a browser does.
async function openTold(options) {
  const opened = await openSite(site, options);
  await opened.page.evaluateOnNewDocument(() => {
    const watching = [];
    const matchMedia = window.matchMedia.bind(window);
    window.matchMedia = (query) => watching[watching.push(matchMedia(query)) - 1];
    window.tellRatioChanged = () => watching.splice(0).forEach((list) => list.dispatchEvent(new Event("change")));
  });
  return opened;
}
// Where a test makes the host fail: no service worker, whose copies would answer in its place.
const withoutServiceWorker = firefox ? { serviceWorkers: false } : { storage: false };

before(async () => {
  it = await openTold();
});
after(async () => it?.close());

async function setRatio(page, ratio) {
  await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: ratio });
  if (!firefox) await page.evaluate(() => window.tellRatioChanged());
}

// The desktop's thumbnail of an egg showing picture, at size pixels: a PNG, as base 64.
function desktopThumbnail(picture, size) {
  const egg = join(files, `picture${picture}.egg`);
  writeFileSync(egg, eggBytes({ picture }));
  const png = join(files, `picture${picture}-${size}.png`);
  execFileSync(process.env.HATCHLEX_THUMBNAILER, ["-s", String(size), egg, png]);
  return readFileSync(png).toString("base64");
}

// Which of the canvases (a selector) are not the desktop's thumbnails (base 64 PNGs), pixel for
// pixel, each shown at its size in device pixels.
async function notAsTheDesktop(page, selector, thumbnails) {
  return page.$$eval(selector, async (canvases, pngs) => {
    const pixels = (canvas) => canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data.join();
    const differing = [];
    for (const [index, canvas] of canvases.entries()) {
      const picture = await createImageBitmap(new Blob([Uint8Array.from(atob(pngs[index]), (c) => c.charCodeAt(0))]));
      const expected = Object.assign(document.createElement("canvas"), { width: picture.width, height: picture.height });
      expected.getContext("2d").drawImage(picture, 0, 0);
      if (pixels(canvas) !== pixels(expected)
        || canvas.getBoundingClientRect().width * devicePixelRatio !== picture.width) differing.push(index);
    }
    return differing;
  }, thumbnails);
}

// The sets of drawings the page fetched since it loaded.
const fetchedPictures = (page) => page.evaluate(() => performance.getEntriesByType("resource")
  .map(({ name }) => name.match(/\/pictures\/(\w+)\./)?.[1]).filter(Boolean).sort());

const choice = (ratio) => [...Array(17).keys()].map((picture) => desktopThumbnail(picture, 48 * ratio));

test("the pictures are the desktop's at the device's pixels, and only the drawings they take are fetched", async () => {
  try {
    await it.page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1 });
    await it.load();
    assert.deepEqual(await notAsTheDesktop(it.page, "#pictures canvas", choice(1)), []);
    assert.deepEqual(await fetchedPictures(it.page), ["plain"]);
    // At 96 pixels the first picture takes its fine drawing.
    await openEgg(it.page, join(files, "picture0.egg"));
    assert.deepEqual(await notAsTheDesktop(it.page, "#egg-picture", [desktopThumbnail(0, 96)]), []);
    assert.deepEqual(await fetchedPictures(it.page), ["fine", "plain"]);
    // Moved to a screen of twice the pixels: drawn anew.
    await setRatio(it.page, 2);
    await it.page.waitForFunction(() => document.querySelector("#pictures canvas").width === 46);
    assert.deepEqual(await notAsTheDesktop(it.page, "#pictures canvas", choice(2)), []);
    await it.load();
    assert.deepEqual(await notAsTheDesktop(it.page, "#pictures canvas", choice(2)), []);
    await openEgg(it.page, join(files, "picture8.egg"));
    assert.deepEqual(await notAsTheDesktop(it.page, "#egg-picture", [desktopThumbnail(8, 192)]), []);
  } finally {
    await it.page.setViewport({ width: 800, height: 600, deviceScaleFactor: 1 });
  }
});

test("moved back before the drawings for the other screen came, the pictures are the first screen's", async () => {
  const fresh = await openTold(withoutServiceWorker);
  try {
    await fresh.page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1 });
    await fresh.load();
    let fineAsked = false;
    fresh.hostFails((path) => {
      if (!path.startsWith("pictures/fine.")) return undefined;
      fineAsked = true;
      return { delay: 1500 };
    });
    await setRatio(fresh.page, 2);
    for (let waited = 0; !fineAsked; waited += 20) {
      assert.ok(waited < 10_000, "the drawings for twice the pixels were never asked for");
      await pause(20);
    }
    await setRatio(fresh.page, 1);
    await fresh.page.waitForFunction(() => performance.getEntriesByType("resource")
      .some(({ name }) => /\/pictures\/fine\./.test(name)));
    // The drawings for twice the pixels have come, and had a second to be painted.
    await pause(1000);
    assert.deepEqual(await notAsTheDesktop(fresh.page, "#pictures canvas", choice(1)), []);
  } finally {
    await fresh.close();
  }
});

test("a set of drawings that did not arrive is told, and fetched again when next needed", async () => {
  const fresh = await openTold(withoutServiceWorker);
  try {
    fresh.hostFails((path) => (path.startsWith("pictures/fine.") ? { missing: true } : undefined));
    await fresh.page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 1 });
    await fresh.load();
    // The viewer's 96 pixels take the fine drawings.
    await openEgg(fresh.page, join(files, "picture0.egg"));
    assert.match(await fresh.page.$eval("#egg-answer", (box) => box.textContent), /did not all arrive/);
    fresh.hostFails(() => undefined);
    await openEgg(fresh.page, join(files, "picture0.egg"));
    assert.equal(await fresh.page.$eval("#egg-answer", (box) => box.textContent), "");
    assert.deepEqual(await notAsTheDesktop(fresh.page, "#egg-picture", [desktopThumbnail(0, 96)]), []);
  } finally {
    await fresh.close();
  }
});
