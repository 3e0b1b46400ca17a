// Unpacking on the page, case by case from the table the desktop's test
// reads too (tests/formats/unpack_cases.tsv): each step failing, a father of
// an earlier egg, a crash's marker, a folder in the way; and one unpack at
// a time.
//   node --test unpacking_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { openSite } from "./browser.mjs";
import { commandLineEgg, files, genetics, geneticsBytes } from "./fixtures.mjs";

let it;

before(async () => {
  it = await openSite(process.env.HATCHLEX_SITE);
});
after(async () => it?.close());

// What the last unpack said, beside Unpack, under the name of its egg.
const message = () => it.page.$eval("#unpack-answer", (box) => box.textContent);

const emptyFolder = () => it.page.evaluate(async () => {
  const folder = await navigator.storage.getDirectory();
  for await (const name of folder.keys()) await folder.removeEntry(name, { recursive: true });
});

async function openEgg(path) {
  await (await it.page.$("#egg")).uploadFile(path);
  await it.page.waitForFunction((name) => document.getElementById("egg-name-shown").textContent === name, {},
    basename(path));
  await it.page.waitForSelector("#unpack:not([disabled])");
}

// Presses Unpack, answering the page's question, if it comes, so; the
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
  // Whatever the answer, the unpack says what it did, No included.
  await it.page.waitForFunction(() => document.getElementById("unpack-answer").textContent !== "");
  return question === null ? [] : [question];
}

const table = readFileSync(new URL("../formats/unpack_cases.tsv", import.meta.url), "utf8").split("\n")
  .filter((line) => line !== "" && !line.startsWith("#")).map((line) => line.split("\t"));

// What the folder the picker hands over holds, in the table's notation.
const holds = () => it.page.evaluate(async () => {
  const entries = [];
  for await (const [name, handle] of (await navigator.storage.getDirectory()).entries()) {
    entries.push(handle.kind === "directory" ? `${name}/` : `${name}=${await (await handle.getFile()).text()}`);
  }
  return entries;
});
const entries = (notation) => (notation === "-" ? [] : notation.split(", "));

// How the page ended an unpack, in the table's words.
async function outcome(answer) {
  const asked = await unpackAnswering(answer);
  if (asked.length > 0 && !answer) return /cut short/.test(asked[0]) ? "cut short" : "already there";
  const said = await message();
  if (/^[^:]*: The egg's genetics are in/.test(said)) return "unpacked";
  return /a folder named .* is in the way/.test(said) ? "in the way" : "failed";
}

// The browser call each step makes, failing for the name the table gives;
// window.restore takes the failure back.
function failStep(kind, name) {
  const failing = () => Promise.reject(new DOMException("The step fails", "InvalidStateError"));
  const replace = (holder, method, fails) => {
    const real = holder.prototype[method];
    holder.prototype[method] = function maybe(...args) {
      return fails(this, ...args) ? failing() : real.apply(this, args);
    };
    return () => { holder.prototype[method] = real; };
  };
  const Folder = FileSystemDirectoryHandle;
  const File = FileSystemFileHandle;
  const faults = {
    mark: () => replace(Folder, "getFileHandle", (_, called, options) => called === name && options?.create),
    write: () => replace(File, "createWritable", (file) => file.name.startsWith(`${name}.`)),
    remove: () => replace(Folder, "removeEntry", (_, called) => called === name),
    place: () => replace(File, "move", (_, called) => called === name),
    unmark: () => replace(Folder, "removeEntry", (_, called) => called === name),
  };
  window.restore = faults[kind]();
}

test("every case of the unpacking's table ends as it says, and the next unpack as it says", async () => {
  const eggs = {
    pair: join(files, "table pair.egg"),
    mother: join(files, "table mother.egg"),
  };
  writeFileSync(join(files, "new mother.gen"), "dna2new mother");
  writeFileSync(join(files, "new father.gen"), "dna2new father");
  commandLineEgg({ mother: join(files, "new mother.gen"), father: join(files, "new father.gen") }, eggs.pair);
  commandLineEgg({ mother: join(files, "new mother.gen") }, eggs.mother);
  const [header, ...cases] = table;
  assert.deepEqual(header, ["case", "holds", "egg", "replace", "fails", "outcome", "leaves", "then"]);
  for (const [name, before, egg, replace, fails, ended, leaves, then] of cases) {
    await it.load("en", { pickers: true });
    await emptyFolder();
    await it.page.evaluate(async (made) => {
      const folder = await navigator.storage.getDirectory();
      for (const entry of made) {
        if (entry.endsWith("/")) {
          await folder.getDirectoryHandle(entry.slice(0, -1), { create: true });
          continue;
        }
        const [called, text] = [entry.slice(0, entry.indexOf("=")), entry.slice(entry.indexOf("=") + 1)];
        const writable = await (await folder.getFileHandle(called, { create: true })).createWritable();
        await writable.write(text);
        await writable.close();
      }
    }, entries(before));
    await openEgg(eggs[egg]);
    if (fails !== "-") await it.page.evaluate(failStep, ...fails.split(" "));
    assert.equal(await outcome(replace === "yes"), ended, name);
    assert.deepEqual((await holds()).sort(), entries(leaves).sort(), name);
    if (fails !== "-") await it.page.evaluate(() => window.restore());
    assert.equal(await outcome(false), then, `${name}, then`);
  }
});

test("whatever stands in an unpack's way, the message says what and that nothing was written", async () => {
  await it.load("en", { pickers: true });
  await emptyFolder();
  const egg = join(files, "in the way.egg");
  commandLineEgg({ mother: genetics("in the way.gen", 100) }, egg);
  await it.page.evaluate(async () => {
    await (await navigator.storage.getDirectory()).getDirectoryHandle("father.gen", { create: true });
  });
  await openEgg(egg);
  await unpackAnswering(true);
  assert.equal(await message(),
    "in the way.egg: The egg was not unpacked: a folder named father.gen is in the way. Nothing was written.");
  // A father the browser holds open, as another program of the player's may hold it, cannot be removed.
  await emptyFolder();
  await it.page.evaluate(async () => {
    const folder = await navigator.storage.getDirectory();
    const writable = await (await folder.getFileHandle("father.gen", { create: true })).createWritable();
    await writable.write("dna2old father");
    await writable.close();
    window.held = await (await folder.getFileHandle("father.gen")).createWritable({ keepExistingData: true });
  });
  const held = await it.storedNames();
  await unpackAnswering(true);
  assert.equal(await message(),
    "in the way.egg: The egg was not unpacked: father.gen is in the way and cannot be removed. Nothing was written.");
  assert.deepEqual(await it.storedNames(), held);
  await it.page.evaluate(() => window.held.abort());
});

test("Unpack waits for the unpack under way, and then takes the egg shown; what each action said stays, named", async () => {
  const alpha = genetics("alpha.gen", 5000);
  const beta = genetics("beta.gen", 3000);
  await it.load("en", { pickers: true });
  await emptyFolder();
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
  await (await it.page.$("#mother")).uploadFile(alpha);
  await it.page.waitForSelector("#make-egg:not([disabled])");
  await it.page.click("#make-egg");
  await it.page.waitForFunction(() => /saved as/.test(document.getElementById("make-answer").textContent));
  await openEgg(join(files, "second.egg"));
  await it.page.click("#unpack");
  await it.page.evaluate(() => window.release());
  await it.page.waitForFunction(() => /mother\.gen\./.test(document.getElementById("unpack-answer").textContent));
  assert.equal(await message(), "first.egg: The egg's genetics are in \"\": mother.gen.");
  assert.equal(await it.page.$eval("#make-answer", (box) => box.textContent), "The egg is saved as alpha.egg.");
  assert.equal(await it.page.evaluate(() => window.picked), 1);
  assert.deepEqual(await it.stored("mother.gen"), geneticsBytes(5000));
  assert.match((await unpackAnswering(true))[0], /already holds/);
  assert.deepEqual(await it.stored("mother.gen"), geneticsBytes(3000));
});
