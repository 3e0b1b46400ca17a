// The web page in WebKit, Safari's engine, as far as its driver goes: eggs
// made there are the command line's, byte for byte, under the name the page
// says; any egg of the fuzz corpus opens without breaking it, a megabyte of
// description at once; unpacking hands over both genetics whole; a new
// version reaches a returning player unmixed, and works offline; a file of
// the page that fails is told at once, and one that stops is given up and
// told. WebKit has
// no save or folder picker: everything is saved as downloads, which the test
// takes from the page as the browser would be handed them.
//   tests/on_display.sh node --test webkit_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import { basename, join } from "node:path";
import { openWebKit } from "./webkit.mjs";
import { named } from "./browser.mjs";
import { commandLineEgg, eggBytes, files, genetics } from "./fixtures.mjs";
import { deploy, deployVersionB, versionBKept, versionsShown } from "./deployment.mjs";

const corpus = new URL("../../fuzz/corpus/", import.meta.url).pathname;
const mother = genetics("Mömmy.gen", 70_000);
const father = genetics("Dad.gen", 1234);
let it;

before(async () => {
  it = await openWebKit(process.env.HATCHLEX_SITE);
});
after(async () => it?.close());

// Every download the page starts, kept as its name and bytes (base 64).
async function keepDownloads() {
  await it.run(() => {
    window.downloads = [];
    // The page's policy keeps even its own blob: addresses from fetch: the Blob is taken as made.
    const blobs = new Map();
    const createObjectURL = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      const address = createObjectURL(blob);
      blobs.set(address, blob);
      return address;
    };
    // An egg to download is made at the worker's own address, out of the
    // page's reach: the worker is asked for the same egg as a Blob ("make",
    // the same code), which the page's download then takes from here.
    const post = Worker.prototype.postMessage;
    const asked = new Set();
    Worker.prototype.postMessage = function asBlob(message, ...rest) {
      if (message?.task !== "makeDownload") return post.call(this, message, ...rest);
      if (!this.answersAsBlobs) {
        this.answersAsBlobs = true;
        const answer = this.onmessage;
        this.onmessage = ({ data }) => answer({ data: !asked.delete(data.id) || !data.output?.blob ? data
          : { ...data, output: { address: URL.createObjectURL(data.output.blob), whole: data.output.whole } } });
      }
      asked.add(message.id);
      return post.call(this, { ...message, task: "make" }, ...rest);
    };
    HTMLAnchorElement.prototype.click = function kept() {
      const { download: name, href } = this;
      window.downloads.push(blobs.get(href).arrayBuffer().then((buffer) => {
        let text = "";
        const bytes = new Uint8Array(buffer);
        for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
        return { name, bytes: btoa(text) };
      }));
    };
  });
}

async function downloads(count) {
  await it.waitFor((wanted) => window.downloads.length >= wanted, count);
  const kept = await it.run(() => Promise.all(window.downloads.splice(0)));
  return kept.map(({ name, bytes }) => [name, Buffer.from(bytes, "base64")]);
}

async function failures() {
  return it.run(() => window.failures);
}

test("eggs made in WebKit are the command line's, byte for byte, under the name the page says", async () => {
  const cases = [
    { father: null, gender: 0, picture: 0, description: "" },
    { father, gender: 2, picture: 16, description: "Crème brûlée ☃" },
  ];
  for (const [index, wanted] of cases.entries()) {
    await it.load();
    await keepDownloads();
    await it.choose("#mother", mother);
    if (wanted.father) {
      await it.run(() => document.getElementById("father-wanted").click());
      await it.choose("#father", father);
    }
    await it.waitFor(() => !document.getElementById("make-egg").disabled);
    await it.run((fields) => {
      document.querySelector(`input[name=gender][value="${fields.gender}"]`).click();
      document.querySelector(`input[name=picture][value="${fields.picture}"]`).click();
      const description = document.getElementById("description");
      description.value = fields.description;
      description.dispatchEvent(new Event("input"));
    }, wanted);
    await it.waitFor((length) => document.getElementById("description-count").textContent.startsWith(
      `${length} `), [...wanted.description].length);
    await it.run(() => document.getElementById("make-egg").click());
    const [[name, bytes]] = await downloads(1);
    assert.equal(name, "Mömmy.egg");
    assert.equal(await it.run(() => document.getElementById("make-answer").textContent),
      "Your browser is saving Mömmy.egg in its downloads.");
    assert.deepEqual(bytes, commandLineEgg({ mother, ...wanted }, join(files, `webkit${index}.egg`)));
  }
});

test("any egg of the fuzz corpus opens in WebKit without breaking it, and a whole one unpacks", async () => {
  await it.load();
  await keepDownloads();
  // Waits until the viewer shows the egg or says why not.
  const open = async (path) => {
    await it.run(() => document.getElementById("egg-answer").replaceChildren());
    await it.choose("#egg", path);
    await it.waitFor((name) => document.getElementById("egg-name-shown").textContent === name
      || document.getElementById("egg-answer").textContent !== "", basename(path));
  };
  for (const name of readdirSync(corpus)) await open(join(corpus, name));
  const long = join(files, "long.egg");
  writeFileSync(long, eggBytes({ description: "x".repeat(1 << 20) }));
  const started = Date.now();
  await open(long);
  assert.ok(Date.now() - started < 2000, `a megabyte of description shown after ${Date.now() - started} ms`);
  const whole = join(files, "whole.egg");
  commandLineEgg({ mother, father, gender: 1, picture: 5, description: "Hi" }, whole);
  await open(whole);
  // One file a click: a browser holds a second download no click started.
  await it.run(() => document.getElementById("unpack").click());
  await it.waitFor(() => /^whole\.egg: .*Press Unpack again for father\.gen/.test(document.getElementById("unpack-answer").textContent));
  await it.run(() => document.getElementById("unpack").click());
  assert.deepEqual(await downloads(2), [["mother.gen", readFileSync(mother)], ["father.gen", readFileSync(father)]]);
  assert.deepEqual(await failures(), []);
});

test("in WebKit a new version reaches a returning player by the second visit, unmixed, and works offline", async () => {
  const deployed = deploy(process.env.HATCHLEX_SITE, "deployed for WebKit");
  const site = await openWebKit(deployed);
  const visit = async () => {
    await site.reload();
    await site.waitFor(() => document.body.dataset.ready === "true");
    return site.run(versionsShown);
  };
  try {
    await site.load();
    await site.run(() => navigator.serviceWorker.ready.then(() => true));
    assert.deepEqual(await visit(), ["A", "A", "A"]);
    const cache = deployVersionB(deployed);
    const first = await visit();
    assert.ok(first.every((version) => version === first[0]), `the first visit after the new version mixes them: ${first}`);
    await site.waitFor(versionBKept, cache);
    assert.deepEqual(await visit(), ["B", "B", "B"]);
    site.stopServing();
    assert.deepEqual(await visit(), ["B", "B", "B"]);
  } finally {
    await site.close();
  }
});

test("in WebKit a file of the page that fails is told at once, and one that stops coming is given up and told", async () => {
  const site = process.env.HATCHLEX_SITE;
  for (const [name, fault, told] of [
    ["page/main.js", { missing: true }, () => !document.getElementById("not-arrived").hidden],
    ["egg_logic.wasm", { stall: true }, () => /did not all arrive/.test(document.getElementById("messages").textContent)],
  ]) {
    const faulty = await openWebKit(site);
    try {
      const path = named(site, name);
      faulty.hostFails((asked) => (asked === path ? fault : undefined));
      await faulty.visit();
      // The egg logic is given up after 15 seconds without a byte.
      for (const until = Date.now() + 30_000; !(await faulty.run(told));) {
        assert.ok(Date.now() < until, `${name}: not told`);
        await new Promise((resolve) => { setTimeout(resolve, 200); });
      }
      assert.ok(await faulty.run(() => document.getElementById("make-egg").disabled), name);
    } finally {
      await faulty.close();
    }
  }
});
