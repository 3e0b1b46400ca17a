// The page against what a player or a stranger's egg can do to it: a
// description no browser lays out quickly, choices changed while they are
// checked, a worker that dies, a language it does not have, files given
// together, dropped or opened from the system, a paste past the limit.
//   node --test robustness_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { openSite } from "./browser.mjs";
import { dropOnHeading, eggBytes, files, geneticsBytes, giveFiles } from "./fixtures.mjs";

const firefox = process.env.HATCHLEX_BROWSER === "firefox";

let it;

before(async () => {
  it = await openSite(process.env.HATCHLEX_SITE);
});
after(async () => it?.close());

const text = (id) => it.page.$eval(`#${id}`, (element) => element.textContent);
const viewShown = () => it.page.$eval("#egg-view", (view) => !view.hidden);

// Gives the page's files to a field, as a chooser would, all in one task.
async function choose(field, ...indexes) {
  await it.page.evaluate((id, picked) => {
    for (const index of picked) {
      const list = new DataTransfer();
      list.items.add(window.given[index]);
      document.getElementById(id).files = list.files;
      document.getElementById(id).dispatchEvent(new Event("change"));
    }
  }, field, indexes);
}

test("a megabyte of description without a space shows at once, in a box of its own height", async () => {
  await it.load();
  await giveFiles(it.page, [["long.egg", eggBytes({ description: "x".repeat(1 << 20) })]]);
  const took = await it.page.evaluate(async () => {
    const started = performance.now();
    const list = new DataTransfer();
    list.items.add(window.given[0]);
    document.getElementById("egg").files = list.files;
    document.getElementById("egg").dispatchEvent(new Event("change"));
    while (document.getElementById("egg-view").hidden) await new Promise((resolve) => setTimeout(resolve, 5));
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    return performance.now() - started;
  });
  assert.ok(took < 1000, `shown after ${took} ms`);
  assert.match(await text("view-description"), /1046576 more characters are not shown\.$/);
  assert.ok(await it.page.$eval("#view-description", (box) => box.getBoundingClientRect().height) < 400);
});

test("the last choice wins: a father unticked while checked, an egg opened over another", async () => {
  await it.load();
  await giveFiles(it.page, [["mother.gen", geneticsBytes(100)], ["notes.gen", Buffer.from("not genetics")],
    ["whole.egg", eggBytes({})], ["cut.egg", eggBytes({}).subarray(0, 20)]]);
  await choose("mother", 0);
  await it.page.waitForSelector("#make-egg:not([disabled])");
  await it.page.evaluate(() => {
    document.getElementById("father-wanted").click();
    const list = new DataTransfer();
    list.items.add(window.given[1]);
    document.getElementById("father").files = list.files;
    document.getElementById("father").dispatchEvent(new Event("change"));
    document.getElementById("father-wanted").click();
  });
  await it.page.waitForSelector("#make-egg:not([disabled])");
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await text("why-waiting"), "");

  await choose("egg", 2, 3);
  await it.page.waitForFunction(() => document.getElementById("egg-answer").textContent !== "");
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.match(await text("egg-answer"), /^cut\.egg: /);
  assert.equal(await viewShown(), false);
  assert.ok(await it.page.$("#unpack[disabled]"));
});

test("a worker that stops is told, and leaves nothing waiting for it", async () => {
  await it.load("de");
  await it.page.evaluate(() => {
    // The page's worker, made to fail as a crashed one does.
    const post = Worker.prototype.postMessage;
    Worker.prototype.postMessage = function failing(...message) {
      this.dispatchEvent(new ErrorEvent("error", { message: "crashed" }));
      return post.apply(this, message);
    };
  });
  await giveFiles(it.page, [["mother.gen", geneticsBytes(100)]]);
  await choose("mother", 0);
  await it.page.waitForFunction(() => document.getElementById("mother-answer").textContent !== "");
  assert.match(await text("mother-answer"), /^mother\.gen: .*Seite neu/);
  assert.doesNotMatch(await text("why-waiting"), /Prüfe|Checking/);
});

test("a saved language the page does not have gives way to the browser's", async () => {
  await it.load("xx");
  assert.equal(await it.page.$eval("html", (html) => html.lang), "en");
  assert.equal(await it.page.$eval("#language", (menu) => menu.value), "en");
});

// The cases of files given together, which the window's tests run too.
const givenCases = JSON.parse(readFileSync(new URL("../given_files_cases.json", import.meta.url), "utf8"));

// The page's words for what a case says, each kind with the files it names.
const pageWords = {
  NotGenName: "Unable to use file %1 it is not a .gen file",
  NotGenetics: "Unable to use file %1 it is not a Vivlings 2 .gen file",
  Neither: "%1: it is neither a Vivlings 2 egg nor a genetics file",
  CannotOpen: "%1: Unable to open the file",
  NotOpened: "%1 was not opened: the page shows one egg at a time.",
  TooManyDropped: "Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: \nMother: %1\nFather: %2",
  TooManyOpened: "Only two genetics files can be used at any one time. Only the following files will be used: \nMother: %1\nFather: %2",
  AwayFromFields: "Please drop your genetics file in the vicinity of one or other of the file boxes.",
};
const together = ["TooManyDropped", "TooManyOpened", "AwayFromFields"];
const worded = ([kind, ...names]) => pageWords[kind].replace(/%(\d)/g, (_, n) => names[n - 1]);

// All the page says of a case's files, in one message: of each file in the
// order given, each egg past the first not opened; then of the files
// together. The viewer says what it says of a damaged egg beside itself.
function pageSays({ given, viewed: [, ...notShown], said }) {
  const ofEach = [...said.filter(([kind]) => !together.includes(kind)), ...notShown.map((name) => ["NotOpened", name])]
    .sort(([, a], [, b]) => given.indexOf(a) - given.indexOf(b));
  return [...ofEach, ...said.filter(([kind]) => together.includes(kind))].map(worded).join("\n");
}

// What the viewer says of the first egg of a case, where it is damaged.
function viewerSays({ viewed: [shown] }) {
  return shown && !givenCases.files[shown].startsWith("eggf")
    ? `${shown}: It is not a Vivlings 2 egg: it does not start with "eggf".` : "";
}

async function giveCaseFiles(names) {
  await giveFiles(it.page, names.map((name) => [name, Buffer.from(givenCases.files[name], "latin1")]));
}

// Dropped as the system drops files, on an element of the page.
async function drop(target, count) {
  await it.page.evaluate((selector, picked) => {
    const dropped = new DataTransfer();
    for (const file of window.given.slice(0, picked)) dropped.items.add(file);
    for (const type of ["dragover", "drop"]) {
      document.querySelector(selector).dispatchEvent(new DragEvent(type, { dataTransfer: dropped, bubbles: true,
        cancelable: true }));
    }
  }, target, count);
}

// Opened as the system opens files with the installed page: handles of the
// page's private storage, one there no longer where the case has no file.
async function launch(names) {
  await it.page.evaluate(async (files) => {
    const folder = await navigator.storage.getDirectory();
    const handles = [];
    for (const [name, base64] of files) {
      const handle = await folder.getFileHandle(name, { create: true });
      const writable = await handle.createWritable();
      await writable.write(Uint8Array.from(atob(base64 ?? ""), (c) => c.charCodeAt(0)));
      await writable.close();
      if (base64 === null) await folder.removeEntry(name);
      handles.push(handle);
    }
    window.launched({ files: handles });
  }, names.map((name) => [name, givenCases.files[name] === null ? null
    : Buffer.from(givenCases.files[name], "latin1").toString("base64")]));
}

test("files given together are taken as the window takes them, and the page stays", async () => {
  // The system's queue of files, as the installed page has it.
  const queue = await it.page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, "launchQueue", { value: { setConsumer: (take) => { window.launched = take; } } });
  });
  const zones = { mother: "#mother-zone", father: "#father-zone", neither: "h1" };
  // What is said goes beside the field dropped on, or into the page's bar.
  const places = { mother: "mother-answer", father: "father-answer", neither: "messages" };
  const shown = (place) => it.page.evaluate((box) => ({
    mother: document.getElementById("mother-name").textContent,
    father: document.getElementById("father-name").textContent,
    fatherWanted: document.getElementById("father-wanted").checked,
    egg: document.getElementById("egg-view").hidden ? null : document.getElementById("egg-name-shown").textContent,
    said: document.getElementById(box).textContent,
    viewerSaid: document.getElementById("egg-answer").textContent,
  }), place);
  for (const c of givenCases.cases) {
    await it.load();
    const address = it.page.url();
    if (c.how === "dropped") {
      await giveCaseFiles(c.given);
      await drop(zones[c.zone], c.given.length);
    } else {
      await launch(c.given);
    }
    const place = c.how === "dropped" ? places[c.zone] : "messages";
    const wanted = { mother: c.mother ?? "[None]", father: c.father ?? "[None]", fatherWanted: c.father !== null,
      egg: c.viewed.length > 0 && givenCases.files[c.viewed[0]].startsWith("eggf") ? c.viewed[0] : null,
      said: pageSays(c), viewerSaid: viewerSays(c) };
    await it.page.waitForFunction((expected, box) => document.getElementById(box).textContent === expected.said
      && document.getElementById("egg-answer").textContent === expected.viewerSaid
      && document.getElementById("mother-name").textContent === expected.mother
      && document.getElementById("father-name").textContent === expected.father
      && document.getElementById("egg-view").hidden === (expected.egg === null), { timeout: 5000 }, wanted, place)
      .catch(() => {});
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(await shown(place), wanted, c.name);
    assert.equal(it.page.url(), address, c.name);
  }
  await it.page.removeScriptToEvaluateOnNewDocument(queue.identifier);
});

test("many files that cannot be used are said in one message, the last of them counted", async () => {
  await it.load();
  const names = Array.from({ length: 12 }, (_, index) => `notes${index}.txt`);
  await giveFiles(it.page, names.map((name) => [name, Buffer.from("notes")]));
  await drop("h1", names.length);
  await it.page.waitForFunction(() => document.getElementById("messages").textContent !== "");
  assert.equal(await text("messages"), [...names.slice(0, 8).map((name) => worded(["NotGenName", name])),
    "And 4 more."].join("\n"));
});

test("files dropped on the viewer are told beside it, after what it says of the egg", async () => {
  await it.load();
  await giveCaseFiles(["damaged.egg", "notes.txt"]);
  await drop("#egg-zone", 2);
  await it.page.waitForFunction(() => document.getElementById("egg-answer").innerText.includes("notes.txt"));
  assert.equal(await it.page.$eval("#egg-answer", (box) => box.innerText),
    `${viewerSays({ viewed: ["damaged.egg"] })}\n${worded(["NotGenName", "notes.txt"])}`);
  assert.equal(await text("messages"), "");
});

const dropAway = (...indexes) => dropOnHeading(it.page, ...indexes);

test("what is said of files dropped away from the fields is kept in the page's bar, newest first", async () => {
  await it.load();
  await giveFiles(it.page, [["a.gen", geneticsBytes(10)], ["b.gen", geneticsBytes(20)], ["look.egg", eggBytes({})],
    ["notes.txt", Buffer.from("plain")], ["c.gen", geneticsBytes(30)]]);
  const address = it.page.url();
  await dropAway(2);
  await it.page.waitForFunction(() => !document.getElementById("egg-view").hidden);
  await dropAway(0, 1);
  await it.page.waitForSelector("#make-egg:not([disabled])");
  assert.equal(await text("mother-name"), "a.gen");
  assert.equal(await text("father-name"), "b.gen");
  assert.ok(await it.page.$eval("#father-wanted", (box) => box.checked));
  for (const [indexes, said] of [[[0], /in the vicinity/], [[3], /Unable to use file notes\.txt it is not a \.gen file/], [[0], /in the vicinity/],
    [[4, 1, 0], /Only the following files will be used: ?\nMother: c\.gen\nFather: b\.gen$/]]) {
    await dropAway(...indexes);
    // The newest first.
    await it.page.waitForFunction((wanted) => new RegExp(wanted).test(document.querySelector("#messages p")
      .innerText), {}, said.source);
  }
  assert.deepEqual([await text("mother-name"), await text("father-name")], ["c.gen", "b.gen"]);
  assert.equal(it.page.url(), address);
  // The bar keeps the latest three until the player closes it.
  assert.equal(await it.page.$eval("#messages", (bar) => bar.childElementCount), 3);
  // Closed with the keyboard, the bar gives the keyboard back to where the player was.
  await it.page.focus("#mother-button");
  await it.page.focus("#messages-close");
  await it.page.keyboard.press("Enter");
  assert.equal(await it.page.evaluate(() => document.activeElement?.id), "mother-button");
  assert.deepEqual(await it.page.$eval("#message-bar", (bar) => [bar.innerText, bar.getBoundingClientRect().height]),
    ["", 0]);
});

// A real folder, as the system drags one: only Chromium's driver can.
test("a folder dropped, anywhere or on a field, is said to be a folder", { skip: firefox }, async () => {
  await it.load();
  const folder = join(files, "Folder.egg");
  mkdirSync(folder, { recursive: true });
  // Beside the field it was dropped on, or in the page's bar.
  for (const [target, place] of [["h1", "messages"], ["#egg-zone", "egg-answer"], ["#mother-zone", "mother-answer"]]) {
    const box = await (await it.page.$(target)).boundingBox();
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const data = { items: [], files: [folder], dragOperationsMask: 1 };
    await it.page.mouse.dragEnter(at, data);
    await it.page.mouse.dragOver(at, data);
    await it.page.mouse.drop(at, data);
    await it.page.waitForFunction((id) => document.getElementById(id).textContent !== "", {}, place);
    assert.equal(await text(place), "Folder.egg: it is a folder, not a file", target);
  }
  assert.equal(await text("mother-name"), "[None]");
});

test("a paste past the limit keeps what fits, and says the rest did not", async () => {
  await it.load();
  await it.page.focus("#description");
  await it.page.keyboard.type("Hello ");
  await it.page.evaluate(() => document.execCommand("insertText", false, "p".repeat(150)));
  await it.page.waitForFunction(() => /did not fit/.test(document.getElementById("description-answer").textContent));
  assert.equal(await it.page.$eval("#description", (field) => field.value), `Hello ${"p".repeat(94)}`);
  assert.equal(await text("description-count"), "100 of 100 characters");
  // Said until the text fits again.
  await it.page.keyboard.press("Backspace");
  await it.page.waitForFunction(() => document.getElementById("description-answer").textContent === "");
});

// A paste's cost to the page, apart from the browser's own work of putting
// the text in: how long until the field holds what it keeps, and the longest
// the page's thread was busy meanwhile (the longest gap between timer ticks).
const pasteInto = (field, length) => it.page.evaluate(async (id, size) => {
  const element = document.getElementById(id);
  element.focus();
  let pasted = 0;
  addEventListener("input", () => { pasted = performance.now(); }, { capture: true, once: true });
  document.execCommand("insertText", false, "é".repeat(size));
  let last = performance.now();
  let longest = 0;
  const ticking = setInterval(() => {
    longest = Math.max(longest, performance.now() - last);
    last = performance.now();
  }, 0);
  element.blur();  // the name is made safe as the player leaves it
  while (element.value.length > 300) await new Promise((resolve) => setTimeout(resolve, 1));
  const kept = performance.now() - pasted;
  await new Promise((resolve) => setTimeout(resolve, 50));
  clearInterval(ticking);
  return { kept, longest, length: element.value.length };
}, field, length);

test("a paste of a megabyte into the description or the egg's name costs the page what the field keeps", async () => {
  await it.load();
  for (const [field, length, kept] of [["egg-name", 30_000, 122], ["description", 1 << 20, 100]]) {
    const cost = await pasteInto(field, length);
    assert.equal(cost.length, kept, field);
    // Kept in a few milliseconds (seconds before); the bound on the longest
    // task leaves room for a busy machine's garbage collection.
    assert.ok(cost.kept < 100 && cost.longest < 250, `${field}: ${JSON.stringify(cost)}`);
  }
});

test("a name that turns text round stays within itself in a message", async () => {
  await it.load();
  const name = "\u202egge.evil.egg";
  await giveFiles(it.page, [[name, Buffer.from("not an egg")]]);
  await choose("egg", 0);
  await it.page.waitForFunction(() => document.getElementById("egg-answer").textContent !== "");
  assert.deepEqual(await it.page.$$eval("#egg-answer bdi", (isolated) => isolated.map((element) => element.textContent)),
    [name, "It is not a Vivlings 2 egg: it does not start with \"eggf\"."]);
});
