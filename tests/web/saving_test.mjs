// Saving on the page: a download lands under the name the page names; one
// save at a time; an egg whose genetics change while the browser saves it is
// whole all the same; unpacking over an earlier pair never leaves a mix
// unsaid.
//   node --test saving_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { truncateSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { openSite } from "./browser.mjs";
import { commandLineEgg, files, genetics, geneticsBytes } from "./fixtures.mjs";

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

async function pairInFolder(mother, father) {
  await it.page.evaluate(async (pair) => {
    const folder = await navigator.storage.getDirectory();
    for (const [name, text] of pair) {
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      await writable.write(text);
      await writable.close();
    }
  }, [["mother.gen", mother], ["father.gen", father]]);
}

// Everything in the folder the picker hands over, unfinished files too.
const folderHolds = () => it.page.evaluate(async () => {
  const names = [];
  for await (const name of (await navigator.storage.getDirectory()).keys()) names.push(name);
  return names.sort();
});

// Unpacks the egg shown, answering the replace question if it comes; the
// questions asked (none or one).
async function unpackAnswering(answer) {
  await it.page.$eval("#unpack-answer", (box) => box.replaceChildren());
  // One unpack at a time: a click while the one before ends is not another.
  await it.page.waitForSelector("#unpack:not([aria-disabled])");
  await it.page.click("#unpack");
  const { question } = await (await it.page.waitForFunction(() => {
    if (document.getElementById("replace-question").open) return { question: document.getElementById("replace-text").textContent };
    return document.getElementById("unpack-answer").textContent !== "" && { question: null };
  })).jsonValue();
  if (question !== null) await it.page.click(answer ? "#replace-yes" : "#replace-no");
  await it.page.waitForFunction(() => document.getElementById("unpack-answer").textContent !== "");
  return question === null ? [] : [question];
}

async function openEgg(path) {
  await (await it.page.$("#egg")).uploadFile(path);
  await it.page.waitForFunction((name) => document.getElementById("egg-name-shown").textContent === name, {},
    basename(path));
}

test("unpacking over an earlier pair removes its father, and a failure half way is told and asked about", async () => {
  await it.load("en", { pickers: true });
  await it.emptyFolder();
  const motherOnly = commandLineEgg({ mother: alpha }, join(files, "mother-only.egg"));
  await pairInFolder("dna2old mother", "dna2old father");
  await openEgg(join(files, "mother-only.egg"));
  assert.match((await unpackAnswering(true))[0], /already holds a mother\.gen or father\.gen/);
  assert.deepEqual(await folderHolds(), ["mother.gen"]);
  assert.deepEqual(await it.stored("mother.gen"), motherOnly.subarray(-5000));

  // The mother cannot take her place once the father has his.
  await pairInFolder("dna2old mother", "dna2old father");
  commandLineEgg({ mother: alpha, father: beta }, join(files, "pair.egg"));
  await it.page.evaluate(() => {
    const move = FileSystemFileHandle.prototype.move;
    FileSystemFileHandle.prototype.move = async function failing(name) {
      if (name === "mother.gen") throw new DOMException("full", "QuotaExceededError");
      return move.call(this, name);
    };
  });
  await openEgg(join(files, "pair.egg"));
  await unpackAnswering(true);
  assert.match(await said("unpack"), /^pair\.egg: mother\.gen was not saved, so the genetics in ".*" may not belong together/);
  assert.deepEqual(await folderHolds(), [".hatchlex-unpacking", "father.gen", "mother.gen"]);
  assert.deepEqual(await it.stored("father.gen"), geneticsBytes(3000));
  assert.match((await unpackAnswering(false))[0], /an unpack that was cut short/);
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

test("whatever stands in an unpack's way, the folder is left as it was, and the message says what is in the way", async () => {
  await it.load("en", { pickers: true });
  commandLineEgg({ mother: alpha, father: beta }, join(files, "pair in the way.egg"));
  commandLineEgg({ mother: alpha }, join(files, "mother in the way.egg"));
  // A folder where the marker or a file goes; a father the browser holds
  // open, which an egg without a father would remove.
  const cases = [
    ["pair in the way.egg", "folder", ".hatchlex-unpacking", /a folder named \.hatchlex-unpacking is in the way/],
    ["mother in the way.egg", "folder", "father.gen", /a folder named father\.gen is in the way/],
    ["mother in the way.egg", "held", "father.gen", /father\.gen is in the way and cannot be removed/],
  ];
  for (const [egg, kind, name, why] of cases) {
    await it.emptyFolder();
    await it.page.evaluate(async (what, called) => {
      const folder = await navigator.storage.getDirectory();
      if (what === "folder") return void await folder.getDirectoryHandle(called, { create: true });
      const writable = await (await folder.getFileHandle(called, { create: true })).createWritable();
      await writable.write("dna2old father");
      await writable.close();
      // Held open, as another program of the player's may hold it.
      window.held = await (await folder.getFileHandle(called)).createWritable({ keepExistingData: true });
    }, kind, name);
    const held = await folderHolds();
    await openEgg(join(files, egg));
    await unpackAnswering(true);
    assert.match(await said("unpack"), new RegExp(`^${egg}: The egg was not unpacked: ${why.source}\\. Nothing was written\\.$`));
    assert.deepEqual(await folderHolds(), held, `${egg}, ${kind} ${name}`);
    await it.page.evaluate(() => window.held?.abort());
  }
});

test("Unpack waits for the unpack under way, and then takes the egg shown; what each action said stays, named", async () => {
  await it.load("en", { pickers: true });
  await it.emptyFolder();
  commandLineEgg({ mother: alpha }, join(files, "first.egg"));
  commandLineEgg({ mother: beta }, join(files, "second.egg"));
  await it.page.evaluate(() => {
    window.picked = 0;
    const pick = window.showDirectoryPicker;
    window.showDirectoryPicker = (options) => { window.picked++; return pick(options); };
    // The first file to take its place waits until the test lets it.
    const move = FileSystemFileHandle.prototype.move;
    FileSystemFileHandle.prototype.move = function held(name) {
      FileSystemFileHandle.prototype.move = move;
      return new Promise((resolve, reject) => { window.release = () => move.call(this, name).then(resolve, reject); });
    };
  });
  await openEgg(join(files, "first.egg"));
  await it.page.click("#unpack");
  await it.page.waitForFunction(() => typeof window.release === "function");
  // An egg made meanwhile, and another shown.
  await chooseMother(alpha);
  await it.page.click("#make-egg");
  await it.page.waitForFunction(() => /saved as/.test(document.getElementById("make-answer").textContent));
  await openEgg(join(files, "second.egg"));
  await it.page.click("#unpack");
  await it.page.evaluate(() => window.release());
  await it.page.waitForFunction(() => /mother\.gen\./.test(document.getElementById("unpack-answer").textContent));
  assert.equal(await said("unpack"), "first.egg: The egg's genetics are in \"\": mother.gen.");
  assert.equal(await said("make"), "The egg is saved as alpha.egg.");
  assert.equal(await it.page.evaluate(() => window.picked), 1);
  assert.deepEqual(await it.stored("mother.gen"), geneticsBytes(5000));
  assert.match((await unpackAnswering(true))[0], /already holds/);
  assert.deepEqual(await it.stored("mother.gen"), geneticsBytes(3000));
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
  else assert.ok(!(await folderHolds()).includes("cut-while-saved.egg"), "the picker's empty file is left");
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
