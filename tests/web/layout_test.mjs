// What the player sees of the page, measured in a real browser at a phone's
// width and a desktop's, in every language: both jobs on the first screen,
// the maker within two screens of a phone, the viewer brought into view by
// an egg given to the page, every answer in view after the action that
// caused it, and nothing wider than the screen.
//   node --test layout_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { openSite } from "./browser.mjs";
import { commandLineEgg, dropOnHeading, eggBytes, files, genetics, giveFiles } from "./fixtures.mjs";

const screens = [{ width: 360, height: 640 }, { width: 1280, height: 900 }];
const mother = genetics("layout mother.gen", 2000);
const father = genetics("layout father.gen", 1000);
const notGenetics = join(files, "layout notes.gen");
writeFileSync(notGenetics, "no genetics");
const notAnEgg = join(files, "layout notes.egg");
writeFileSync(notAnEgg, "no egg");
const pair = join(files, "layout pair.egg");
commandLineEgg({ mother, father }, pair);
let it;
let languages;

before(async () => {
  it = await openSite(process.env.HATCHLEX_SITE);
  await it.load();
  languages = await it.page.$$eval("#language option", (options) => options.map(({ value }) => value));
});
after(async () => it?.close());

// An element's box in the viewport's coordinates, and the viewport's height
// above the page's bar.
const box = (selector) => it.page.$eval(selector, (element) => {
  const { top, bottom, left, right } = element.getBoundingClientRect();
  return { top, bottom, left, right, height: bottom - top, display: getComputedStyle(element).display,
    viewport: Math.min(window.innerHeight, document.getElementById("message-bar").getBoundingClientRect().top) };
});

// Within a pixel: the page scrolls by whole pixels, the boxes are laid out in fractions.
async function assertInView(selector, where) {
  const { top, bottom, height, viewport } = await box(selector);
  assert.ok(height > 0 && top > -1 && bottom < viewport + 1, `${where}: ${selector} at ${top}..${bottom} of ${viewport}`);
}

// Where the player may have a control before using it: at the foot of the
// screen, below which an answer is out of sight unless the page brings it.
const atTheFoot = (selector) => it.page.$eval(selector, (element) => element.scrollIntoView({ block: "end" }));

async function press(selector) {
  await atTheFoot(selector);
  await it.page.focus(selector);
  await it.page.keyboard.press("Enter");
}

async function giveTo(field, path) {
  await atTheFoot(`#${field}-button`);
  await (await it.page.$(`#${field}`)).uploadFile(path);
}

async function drop(file) {
  await giveFiles(it.page, [file]);
  await dropOnHeading(it.page, 0);
}

const answered = (selector) => it.page.waitForFunction((wanted) => document.querySelector(wanted).textContent !== "",
  {}, selector);

test("both jobs on the first screen, and on a phone the whole maker within two screens", async () => {
  for (const screen of screens) {
    await it.page.setViewport(screen);
    for (const language of languages) {
      const where = `${language} at ${screen.width}`;
      await it.load(language);
      const [maker, viewer, makeEgg] = [await box("#maker-section"), await box("#viewer-section"), await box("#make-egg")];
      if (screen.width > 800) {
        assert.ok(viewer.left >= maker.right && viewer.top < screen.height, `${where}: the two jobs side by side`);
        assert.equal((await box("#jobs")).display, "none", where);
        continue;
      }
      assert.ok(makeEgg.bottom - maker.top <= 2 * screen.height, `${where}: the maker is ${makeEgg.bottom - maker.top} px`);
      await assertInView("#jump-maker", where);
      await assertInView("#jump-viewer", where);
      await it.page.click("#jump-viewer");
      await assertInView("#egg-button", `${where}, the viewer's link followed`);
    }
  }
});

test("after each action its answer is in view, an egg given brings the viewer, and nothing is wider than the screen", async () => {
  for (const screen of screens) {
    await it.page.setViewport(screen);
    for (const language of languages) {
      const where = `${language} at ${screen.width}`;
      await it.load(language);
      // The page's bar holds a message throughout.
      await drop(["notes.txt", Buffer.from("no egg")]);
      await answered("#messages");
      await giveTo("mother", notGenetics);
      await answered("#mother-answer");
      await assertInView("#mother-answer", `${where}, a mother refused`);

      await giveTo("mother", mother);
      await it.page.waitForSelector("#make-egg:not([disabled])");
      await press("#make-egg");
      await answered("#make-answer");
      await assertInView("#make-answer", `${where}, an egg made`);
      await it.downloaded("layout mother.egg");

      await giveTo("egg", notAnEgg);
      await answered("#egg-answer");
      await assertInView("#egg-answer", `${where}, an egg refused`);

      // Dropped on the page's top while the viewer is out of sight.
      await it.page.evaluate(() => window.scrollTo(0, 0));
      await drop(["dropped.egg", eggBytes({})]);
      await it.page.waitForFunction(() => document.getElementById("egg-name-shown").textContent === "dropped.egg");
      await assertInView("#viewer-heading", `${where}, an egg dropped`);
      await assertInView("#egg-picture", `${where}, an egg dropped`);

      await giveTo("egg", pair);
      await it.page.waitForFunction(() => document.getElementById("egg-name-shown").textContent === "layout pair.egg");
      // Without a folder picker, the first of two downloads.
      await press("#unpack");
      await answered("#unpack-answer");
      await assertInView("#unpack-answer", `${where}, the mother of a pair unpacked`);
      await it.downloaded("mother.gen");

      const wider = await it.page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.ok(wider <= 0, `${where}: ${wider} px wider than the screen`);
    }
  }
});

test("an answer that comes while the player looks at another part of a phone's page waits where it is", async () => {
  await it.page.setViewport(screens[0]);
  await it.load("en", { pickers: true });
  await it.emptyFolder();
  await it.page.evaluate(() => {
    // The folder is picked once the test lets it.
    const pick = window.showDirectoryPicker;
    window.showDirectoryPicker = (options) => new Promise((resolve) => { window.release = () => resolve(pick(options)); });
  });
  await giveTo("egg", pair);
  await it.page.waitForSelector("#unpack:not([disabled])");
  await press("#unpack");
  await it.page.waitForFunction(() => typeof window.release === "function");
  await it.page.evaluate(() => window.scrollTo(0, 0));
  await it.page.evaluate(() => window.release());
  await answered("#unpack-answer");
  assert.equal(await it.page.evaluate(() => window.scrollY), 0);
});
