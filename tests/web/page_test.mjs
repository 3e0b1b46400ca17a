// The web page in a real browser: eggs made there are the command line's,
// byte for byte; any egg opens without breaking it; the keyboard alone does
// the whole job; each language shows no English; axe finds nothing; it
// works offline once seen, and asks nothing of any other address.
//   node --test page_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set, and
//                               HATCHLEX_BROWSER=firefox for Firefox
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { named, openSite } from "./browser.mjs";
import { commandLineEgg as madeByCommandLine, eggBytes, files, genetics, openEgg } from "./fixtures.mjs";

const site = process.env.HATCHLEX_SITE;
// Firefox's driver asks for no colour scheme.
const firefox = process.env.HATCHLEX_BROWSER === "firefox";
const corpus = new URL("../../fuzz/corpus/", import.meta.url).pathname;
const axeSource = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
const mother = genetics("Mömmy.gen", 70_000);
const father = genetics("Dad.gen", 1234);
const notGenetics = join(files, "notes.gen");
writeFileSync(notGenetics, "dna1 is not it");
let it;

before(async () => {
  it = await openSite(site);
});
after(async () => it?.close());

async function chooseFiles(page, { withFather }) {
  await (await page.$("#mother")).uploadFile(mother);
  if (withFather) {
    await page.click("#father-wanted");
    await (await page.$("#father")).uploadFile(father);
  }
  await page.waitForSelector("#make-egg:not([disabled])");
}

function commandLineEgg({ withFather, ...fields }, output) {
  return madeByCommandLine({ mother, father: withFather ? father : null, ...fields }, output);
}

async function describe(page, text) {
  await page.$eval("#description", (field) => { field.value = ""; });
  await page.type("#description", text);
  await page.waitForFunction((wanted) => document.getElementById("description-count").textContent.startsWith(
    String(wanted)), {}, text.replace(/\n/g, "\r\n").length);
}

test("eggs made on the page are the command line's, byte for byte", async () => {
  const cases = [
    { withFather: false, gender: 0, picture: 0, description: "" },
    { withFather: true, gender: 1, picture: 7, description: "Crème brûlée, née à Noël\nline two" },
    { withFather: true, gender: 2, picture: 16, description: "Ωmega ☃ snow: kept as ?" },
    { withFather: false, gender: 2, picture: 3, description: "x".repeat(100) },
  ];
  for (const [index, wanted] of cases.entries()) {
    await it.load();
    await chooseFiles(it.page, wanted);
    await it.page.click(`input[name=gender][value="${wanted.gender}"]`);
    await it.page.click(`input[name=picture][value="${wanted.picture}"]`);
    await describe(it.page, wanted.description);
    await it.page.$eval("#egg-name", (field, name) => { field.value = name; }, `made${index}.egg`);
    await it.page.click("#make-egg");
    const made = await it.downloaded(`made${index}.egg`);
    assert.deepEqual(made, commandLineEgg(wanted, join(files, `cli${index}.egg`)), JSON.stringify(wanted));
  }
});

test("the description keeps to 100 characters as the egg counts them, and names what it cannot hold", async () => {
  await it.load();
  await describe(it.page, "é".repeat(100));
  await it.page.type("#description", "more");
  await it.page.waitForFunction(() => document.getElementById("description").value === "é".repeat(100));
  await describe(it.page, "snow ☃");
  assert.match(await it.page.$eval("#description-lost", (p) => (p.hidden ? "" : p.textContent)), /☃/);
});

test("Make Egg waits, saying why, until both files are genetics; a file refused is not taken", async () => {
  await it.load();
  const fixed = join(files, "fixed.gen");
  writeFileSync(fixed, "not yet");
  const text = (id) => it.page.$eval(`#${id}`, (element) => element.textContent);
  assert.equal(await text("why-waiting"), "Choose a mother genetics file.");
  await (await it.page.$("#mother")).uploadFile(notGenetics);
  await it.page.waitForFunction(() => /dna2/.test(document.getElementById("mother-answer").textContent));
  assert.match(await text("mother-answer"), /^notes\.gen: The mother file is not a Vivlings 2 genetics file/);
  assert.deepEqual([await text("mother-name"), await text("why-waiting")], ["[None]", "Choose a mother genetics file."]);
  assert.ok(await it.page.$("#make-egg[disabled]"));
  await (await it.page.$("#mother")).uploadFile(mother);
  await it.page.waitForSelector("#make-egg:not([disabled])");
  assert.equal(await text("mother-answer"), "");
  // Refused, a file leaves the one taken before, as on the desktop.
  await (await it.page.$("#mother")).uploadFile(fixed);
  await it.page.waitForFunction(() => /dna2/.test(document.getElementById("mother-answer").textContent));
  assert.equal(await text("mother-name"), "Mömmy.gen");
  assert.ok(await it.page.$("#make-egg:not([disabled])"));
  await it.page.click("#father-wanted");
  assert.equal(await text("why-waiting"), "Choose a father genetics file, or untick Father file.");
  assert.ok(await it.page.$("#make-egg[disabled]"));
  // Unticked, the father is given up, as on the desktop.
  await (await it.page.$("#father")).uploadFile(father);
  await it.page.waitForSelector("#make-egg:not([disabled])");
  await it.page.click("#father-wanted");
  await it.page.click("#father-wanted");
  assert.equal(await text("father-name"), "[None]");
  // The same file chosen again, now genetics, is taken.
  writeFileSync(fixed, "dna2 now");
  await (await it.page.$("#mother")).uploadFile(fixed);
  await it.page.waitForFunction(() => document.getElementById("mother-name").textContent === "fixed.gen");
});

test("through the browser's pickers, the egg and its unpacked genetics are written whole", async () => {
  await it.load("en", { pickers: true });
  // The picker names the egg: the page's own name field is not shown.
  assert.equal(await it.page.$eval("#egg-name-row", (row) => getComputedStyle(row).display), "none");
  await chooseFiles(it.page, { withFather: true });
  await it.page.click("#make-egg");
  await it.page.waitForFunction(() => /saved as Mömmy\.egg/.test(document.getElementById("make-answer").textContent));
  const made = await it.stored("Mömmy.egg");
  assert.deepEqual(made, commandLineEgg({ withFather: true, gender: 0, picture: 0, description: "" },
    join(files, "picked.egg")));
  await (await it.page.$("#egg")).uploadFile(join(files, "picked.egg"));
  await it.page.waitForSelector("#unpack:not([disabled])");
  await it.page.click("#unpack");
  // Into a folder without genetics, nothing is asked.
  await it.page.waitForFunction(() => /^picked\.egg: .*mother\.gen and father\.gen\.$/.test(
    document.getElementById("unpack-answer").textContent));
  assert.deepEqual(await it.stored("mother.gen"), readFileSync(mother));
  assert.deepEqual(await it.stored("father.gen"), readFileSync(father));
});

// The replace question as the keyboard and a screen reader have it: who has
// the focus, the question's name as axe computes it, and what axe finds.
const replaceQuestion = () => it.page.evaluate(() => {
  const question = document.getElementById("replace-question");
  window.axe.setup();
  const name = window.axe.commons.text.accessibleText(question);
  window.axe.teardown();
  return { open: question.open, focused: document.activeElement.id, name };
});

// The keys a player presses, in turn: Escape after a Yes is still No.
const answering = {
  enter: async () => it.page.keyboard.press("Enter"),
  yes: async () => {
    await it.page.keyboard.down("Shift");
    await it.page.keyboard.press("Tab");
    await it.page.keyboard.up("Shift");
    assert.equal((await replaceQuestion()).focused, "replace-yes");
    await it.page.keyboard.press("Enter");
  },
  escape: async () => it.page.keyboard.press("Escape"),
};

test("the replace question is the page's own, in its language, for the keyboard alone: No unless the player says Yes", async () => {
  await it.load("de", { pickers: true });
  const egg = join(files, "replacing.egg");
  commandLineEgg({ withFather: false, gender: 1, picture: 2, description: "" }, egg);
  await it.emptyFolder();
  await it.page.evaluate(async () => {
    const folder = await navigator.storage.getDirectory();
    const writable = await (await folder.getFileHandle("mother.gen", { create: true })).createWritable();
    await writable.write("dna2 kept");
    await writable.close();
  });
  await (await it.page.$("#egg")).uploadFile(egg);
  await it.page.waitForSelector("#unpack:not([disabled])");
  const unpackAnswer = () => it.page.$eval("#unpack-answer", (box) => box.textContent);
  let held = Buffer.from("dna2 kept");
  for (const [answer, press] of Object.entries(answering)) {
    const replaced = answer === "yes";
    if (replaced) held = readFileSync(mother);
    await it.page.waitForSelector("#unpack:not([aria-disabled])");
    await it.page.$eval("#unpack-answer", (box) => box.replaceChildren());
    await it.page.focus("#unpack");
    await it.page.keyboard.press("Enter");
    await it.page.waitForSelector("#replace-question[open]");
    assert.deepEqual(await axeViolations(it.page), [], "the question open");
    const asked = await replaceQuestion();
    assert.equal(asked.focused, "replace-no", "the default is No");
    assert.match(asked.name, /^Der Ordner „.*“ enthält schon eine mother\.gen oder father\.gen\./);
    // The page behind the question takes no focus while it is open.
    assert.equal(await it.page.evaluate(() => {
      document.getElementById("make-egg").focus();
      return document.activeElement.id;
    }), "replace-no");
    await press();
    await it.page.waitForFunction(() => document.getElementById("unpack-answer").textContent !== "");
    assert.deepEqual(await replaceQuestion().then(({ open, focused }) => [open, focused]), [false, "unpack"], answer);
    assert.equal(await unpackAnswer(), replaced ? "replacing.egg: Die Genetik des Eis liegt in „“: mother.gen."
      : "replacing.egg: Das Ei wurde nicht entpackt: In „“ wurde nichts geändert.", answer);
    assert.deepEqual(await it.stored("mother.gen"), held, answer);
  }
});

test("any egg of the fuzz corpus opens without breaking the page, and a whole one unpacks", async () => {
  await it.load();
  // Every word of the egg logic's table the page shows has its translation there.
  const facts = await it.askWorker("facts");
  const german = JSON.parse(readFileSync(join(site, named(site, "texts/de.json")), "utf8"));
  for (const { context, english, disambiguation } of [...facts.kinds.warnings, ...facts.kinds.damage,
    ...Object.values(facts.sizeWords.units), facts.sizeWords.oneByte, ...facts.geneticsWords]) {
    assert.ok(german[context]?.[disambiguation ? `${english}\u0004${disambiguation}` : english], english);
  }
  for (const name of readdirSync(corpus)) await openEgg(it.page, join(corpus, name));
  assert.deepEqual(it.failures, []);
  const whole = join(files, "whole.egg");
  commandLineEgg({ withFather: true, gender: 1, picture: 5, description: "Hi" }, whole);
  const shown = await openEgg(it.page, whole);
  assert.match(shown, /6 of 17, orange and yellow egg/);
  assert.match(shown, /The egg is whole/);
  assert.match(shown, /68\.4 KiB \(70000 bytes\); its file's name begins "Mömm"/);
  // One file a click: a browser holds a second download no click started.
  await it.page.click("#unpack");
  assert.deepEqual(await it.downloaded("mother.gen"), readFileSync(mother));
  assert.match(await it.page.$eval("#unpack-answer", (box) => box.textContent),
    /^whole\.egg: .*mother\.gen in its downloads\. Press Unpack again for father\.gen/);
  await it.page.click("#unpack");
  assert.deepEqual(await it.downloaded("father.gen"), readFileSync(father));
  assert.deepEqual(await it.downloadedNames(), []);
  // A file refused leaves the egg shown.
  await openEgg(it.page, notGenetics);
  assert.match(await it.page.$eval("#egg-answer", (box) => box.textContent), /^notes\.gen: It is not a Vivlings 2 egg/);
  assert.deepEqual(await it.page.$eval("#viewer-section", (viewer) => [viewer.querySelector("#egg-name-shown").textContent,
    viewer.querySelector("#egg-view").hidden]), ["whole.egg", false]);
});

test("in German, the mother's file is hers and the father's his", async () => {
  await it.load("de");
  const egg = join(files, "parents.egg");
  commandLineEgg({ withFather: true, gender: 2, picture: 4, description: "" }, egg);
  await openEgg(it.page, egg);
  const text = (id) => it.page.$eval(`#${id}`, (element) => element.textContent);
  assert.equal(await text("view-mother"), "68,4 KiB (70000 Bytes); der Name ihrer Datei beginnt mit „Mömm“");
  assert.equal(await text("view-father"), "1,2 KiB (1234 Bytes); der Name seiner Datei beginnt mit „Dad.“");
});

test("the keyboard alone goes from the first field to the saved egg",
  async () => {
  await it.load();
  const { page } = it;
  const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.name);
  await page.keyboard.press("Tab");  // the language menu
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "mother-button");
  // Enter on the button must ask for the browser's file chooser; the chooser
  // is the browser's own window, so the file is then handed over directly.
  await page.$eval("#mother", (input) => { input.click = () => { window.chooserAsked = true; }; });
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => window.chooserAsked), true);
  await (await page.$("#mother")).uploadFile(mother);
  await page.waitForSelector("#make-egg:not([disabled])");
  await page.keyboard.press("Tab");  // Father file
  await page.keyboard.press("Tab");  // the gender, at Random
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Tab");  // the pictures, at the first
  assert.equal(await focused(), "picture");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  assert.equal(await page.$eval("#picture-chosen", (line) => line.textContent), "3 of 17, glossy golden-yellow egg");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "description");
  await page.keyboard.type("Keys");
  await page.keyboard.press("Tab");
  await page.keyboard.type("keys.egg");
  await page.keyboard.press("Tab");
  assert.equal(await focused(), "make-egg");
  await page.keyboard.press("Enter");
  const made = await it.downloaded("keys.egg");
  assert.deepEqual(made, commandLineEgg({ withFather: false, gender: 1, picture: 2, description: "Keys" },
    join(files, "keys.egg")));
  // The player's place is kept while the egg is made, and after.
  await page.waitForSelector("#make-egg:not([aria-disabled])");
  assert.equal(await focused(), "make-egg");
});

test("with service workers off, the page says it will not work offline", { skip: !firefox }, async () => {
  const without = await openSite(site, { serviceWorkers: false });
  try {
    await without.load();
    assert.equal(await without.page.$eval("#messages", (region) => region.textContent),
      "This browser does not let the page keep its files, so it will not work offline.");
  } finally {
    await without.close();
  }
});

test("with the site's data blocked, the page works and speaks the language chosen", async () => {
  const blocked = await openSite(site, { storage: false });
  try {
    await blocked.load();
    assert.equal(await blocked.page.evaluate(() => {
      try {
        return localStorage === null;
      } catch {
        return true;
      }
    }), true, "the browser keeps the site's data");
    await blocked.page.select("#language", "de");
    await blocked.page.waitForFunction(() => document.getElementById("make-egg").textContent === "Ei erstellen");
    await chooseFiles(blocked.page, { withFather: false });
    await blocked.page.click("#make-egg");
    assert.deepEqual(await blocked.downloaded("Mömmy.egg"), commandLineEgg({ withFather: false, gender: 0,
      picture: 0, description: "" }, join(files, "blocked.egg")));
    assert.deepEqual(blocked.failures, []);
  } finally {
    await blocked.close();
  }
});

// Every line the page shows in English with an egg open, a message given and
// Make Egg waiting; none of them may stay English in another language.
async function linesShown(language) {
  await it.load(language);
  await (await it.page.$("#mother")).uploadFile(notGenetics);
  await it.page.waitForFunction(() => /dna2/.test(document.getElementById("mother-answer").textContent));
  await describe(it.page, "☃");
  const egg = join(files, "languages.egg");
  commandLineEgg({ withFather: true, gender: 2, picture: 4, description: "" }, egg);
  await openEgg(it.page, egg);
  await openEgg(it.page, join(corpus, readdirSync(corpus)[0]));
  const text = await it.page.evaluate(() => `${document.title}\n${document.body.innerText}`);
  return new Set(text.split("\n").map((line) => line.trim()).filter((line) => /[a-z]{3}/.test(line)));
}

test("each language the page offers shows none of the English texts", async () => {
  const english = await linesShown("en");
  const offered = await it.page.$$eval("#language option", (options) => options.map(({ value, text }) =>
    [value, text]));
  assert.ok(offered.length > 1);
  // Names are no English: the program's, the languages' own, the files'.
  const kept = new Set(["Hatchlex", ...offered.map(([, name]) => name), "notes.gen", "languages.egg",
    readdirSync(corpus)[0]]);
  for (const [language] of offered.slice(1)) {
    const left = [...await linesShown(language)].filter((line) => english.has(line) && !kept.has(line));
    assert.deepEqual(left, [], `${language} still shows English`);
  }
});

async function axeViolations(page) {
  if (!await page.evaluate(() => "axe" in window)) await page.evaluate(axeSource);
  // Targets of at least 24 by 24 pixels too, which phones need.
  const { violations } = await page.evaluate(() => window.axe.run(document, { rules: { "target-size": {
    enabled: true } } }));
  return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target).join(", ")}`);
}

test("axe finds no violation in any state of the page, light or dark, at a desktop's width and a phone's", async () => {
  for (const [scheme, width] of firefox ? [["light", 1280], ["light", 360]]
    : [["light", 1280], ["dark", 1280], ["dark", 360]]) {
    await it.page.setViewport({ width, height: 800 });
    if (!firefox) await it.page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    await it.load();
    assert.deepEqual(await axeViolations(it.page), [], `${scheme} at ${width}, at first`);
    await chooseFiles(it.page, { withFather: true });
    await describe(it.page, "☃");
    assert.deepEqual(await axeViolations(it.page), [], `${scheme} at ${width}, ready to make`);
    const egg = join(files, "axe.egg");
    writeFileSync(egg, eggBytes({ description: "Scroll me ".repeat(500) }));
    await openEgg(it.page, egg);
    assert.deepEqual(await axeViolations(it.page), [], `${scheme} at ${width}, an egg shown`);
    await openEgg(it.page, join(corpus, readdirSync(corpus)[0]));
    assert.deepEqual(await axeViolations(it.page), [], `${scheme} at ${width}, a message`);
  }
  if (!firefox) await it.page.emulateMediaFeatures([]);
  await it.page.setViewport({ width: 800, height: 600 });
});

test("a browser without WebAssembly is told so, in its language, and makes no egg", async () => {
  const broken = await openSite(process.env.HATCHLEX_SITE);
  try {
    await broken.page.evaluateOnNewDocument(() => {
      localStorage.setItem("hatchlex-language", "fr");
      delete window.WebAssembly;
    });
    await broken.page.goto(broken.address);
    await broken.page.waitForFunction(() => /ne peut pas faire fonctionner Hatchlex/.test(
      document.getElementById("messages").textContent));
    assert.ok(await broken.page.$("#make-egg[disabled]"));
  } finally {
    await broken.close();
  }
});

test("once seen, the page works with the network off, and it asks no other address", async () => {
  await it.load();
  await it.page.evaluate(() => navigator.serviceWorker.ready);
  it.stopServing();
  await it.page.reload();
  await it.page.waitForSelector("body[data-ready=true]");
  await chooseFiles(it.page, { withFather: false });
  // The viewer's picture takes the drawings the choice does not: kept too.
  const egg = join(files, "offline.egg");
  writeFileSync(egg, eggBytes({ picture: 0 }));
  await openEgg(it.page, egg);
  assert.deepEqual(await it.page.$eval("#egg-picture", (canvas) => [canvas.width, canvas.height]), [46, 66]);
  const elsewhere = it.requests.filter((url) => !url.startsWith(it.address) && !url.startsWith("blob:")
    && !url.startsWith("data:"));
  assert.deepEqual(elsewhere, []);
  assert.deepEqual(it.failures, []);
});
