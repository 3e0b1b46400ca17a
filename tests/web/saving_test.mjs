// Saving on the page: a download lands under the name the page names; one
// save at a time; an egg whose genetics change while the browser saves it is
// whole all the same.
//   node --test saving_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { truncateSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { openSite } from "./browser.mjs";
import { commandLineEgg, files, genetics } from "./fixtures.mjs";

const alpha = genetics("alpha.gen", 5000);
const beta = genetics("beta.gen", 3000);
let it;

before(async () => {
  it = await openSite(process.env.HATCHLEX_SITE);
});
after(async () => it?.close());

// What the page answered beside Make Egg, or beside Unpack.
const said = (action) => it.page.$eval(`#${action}-answer`, (box) => box.textContent);
const eggName = () => it.page.$eval("#egg-name", (field) => field.value);

async function chooseMother(path) {
  await (await it.page.$("#mother")).uploadFile(path);
  await it.page.waitForSelector("#make-egg:not([disabled])");
}

async function typeEggName(name) {
  await it.page.$eval("#egg-name", (field, typed) => {
    field.value = typed;
    field.dispatchEvent(new Event("input"));
  }, name);
}

test("a download lands under the name the page names, made safe for every system", async () => {
  await it.load();
  await chooseMother(alpha);
  const cases = [
    ["../evil.egg", "_evil.egg"],
    ["a/b\\c:d*?.egg", "a_b_c_d__.egg"],
    [" .egg", "alpha.egg"],
    ["noext", "noext.egg"],
    ["CON", "_CON.egg"],
    ["trailing dots. . ", "trailing dots.egg"],
    ["é".repeat(300), `${"é".repeat(118)}.egg`],
  ];
  for (const [typed, landing] of cases) {
    await typeEggName(typed);
    await it.page.click("#make-egg");
    await it.page.waitForFunction((name) => document.getElementById("make-answer").textContent.includes(name), {},
      landing);
    assert.equal(await said("make"), `Your browser is saving ${landing} in its downloads.`, typed);
    assert.equal(await eggName(), landing);
    assert.deepEqual(await it.downloaded(landing), commandLineEgg({ mother: alpha }, join(files, "alpha.egg")));
  }
});

test("the egg's name follows the newest mother until the player types one", async () => {
  await it.load();
  await chooseMother(alpha);
  assert.equal(await eggName(), "alpha.egg");
  await chooseMother(beta);
  assert.equal(await eggName(), "beta.egg");
  await typeEggName("mine.egg");
  await chooseMother(alpha);
  assert.equal(await eggName(), "mine.egg");
});

test("a double click on Make Egg saves one egg", async () => {
  await it.load();
  await chooseMother(alpha);
  await it.page.$eval("#make-egg", (button) => { button.click(); button.click(); });
  await it.downloaded("alpha.egg");
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepEqual(await it.downloadedNames(), []);
  assert.doesNotMatch(await said("make"), /not saved/);
});

// The browser's save is held until the mother has shrunk.
const holdingTheSave = {
  download: () => {
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function held() {
      window.release = () => click.call(this);
    };
  },
  picker: () => {
    const pick = window.showSaveFilePicker;
    window.showSaveFilePicker = (options) => new Promise((resolve) => {
      window.release = () => resolve(pick(options));
    });
  },
};

test("an egg is whole though its mother shrinks while the browser saves it", async () => {
  for (const [way, hold] of Object.entries(holdingTheSave)) {
    const shrinking = genetics(`shrinking-${way}.gen`, 3_000_000);
    const whole = commandLineEgg({ mother: shrinking }, join(files, `shrinking-${way}.egg`));
    await it.load("en", { pickers: way === "picker" });
    await it.page.evaluate(hold);
    await chooseMother(shrinking);
    await it.page.click("#make-egg");
    await it.page.waitForFunction(() => typeof window.release === "function");
    truncateSync(shrinking, 1000);
    await it.page.evaluate(() => window.release());
    const name = `shrinking-${way}.egg`;
    await it.page.waitForFunction(() => document.getElementById("make-answer").textContent !== "");
    assert.deepEqual(way === "picker" ? await it.stored(name) : await it.downloaded(name), whole, way);
  }
});

test("Make Egg writes the description the field shows, pressed in the same task as the typing", async () => {
  await it.load();
  await chooseMother(alpha);
  await typeEggName("described.egg");
  await it.page.evaluate(() => {
    const field = document.getElementById("description");
    field.value = "what the field shows";
    field.dispatchEvent(new Event("input"));
    document.getElementById("make-egg").click();
  });
  assert.deepEqual(await it.downloaded("described.egg"),
    commandLineEgg({ mother: alpha, description: "what the field shows" }, join(files, "described.egg")));
});

test("a mother chosen while an egg is made changes neither that egg nor its name", async () => {
  const large = genetics("large.gen", 40_000_000);
  await it.load("en", { pickers: true });
  await chooseMother(large);
  await it.page.evaluate(() => {
    document.getElementById("make-egg").click();
    const list = new DataTransfer();
    list.items.add(new File(["dna2 another mother"], "other.gen"));
    document.getElementById("mother").files = list.files;
    document.getElementById("mother").dispatchEvent(new Event("change"));
  });
  await it.page.waitForFunction(() => /saved as/.test(document.getElementById("make-answer").textContent));
  assert.equal(await said("make"), "The egg is saved as large.egg.");
  assert.deepEqual(await it.stored("large.egg"), commandLineEgg({ mother: large }, join(files, "large.egg")));
});

test("an egg read from its files as it is saved, whose mother is cut meanwhile, is never called saved", async () => {
  const cut = genetics("cut-while-saved.gen", 70 * 1024 * 1024);
  await it.load("en", { pickers: true });
  await it.page.evaluate(holdingTheSave.picker);
  await chooseMother(cut);
  await it.page.click("#make-egg");
  await it.page.waitForFunction(() => typeof window.release === "function");
  truncateSync(cut, 1000);
  await it.page.evaluate(() => window.release());
  await it.page.waitForFunction(() => document.getElementById("make-answer").textContent !== "");
  assert.match(await said("make"), /^cut-while-saved\.egg was not saved: a file it is made from was moved, changed or removed/);
  // The empty file the picker made goes again where the browser can remove one (Chromium).
  if (process.env.HATCHLEX_BROWSER === "firefox") assert.equal((await it.stored("cut-while-saved.egg")).length, 0);
  else assert.ok(!(await it.storedNames()).includes("cut-while-saved.egg"), "the picker's empty file is left");
});

test("a mother changed since she was taken is refused at Make Egg, beside it, and given up", async () => {
  const changing = genetics("changing.gen", 100);
  await it.load();
  await chooseMother(changing);
  writeFileSync(changing, "no longer genetics");
  await it.page.click("#make-egg");
  await it.page.waitForFunction(() => document.getElementById("make-answer").textContent !== "");
  assert.match(await said("make"), /^changing\.gen: The mother file /);
  assert.equal(await it.page.$eval("#mother-name", (name) => name.textContent), "[None]");
  assert.ok(await it.page.$("#make-egg[disabled]"));
  assert.deepEqual(await it.downloadedNames(), []);
});
