// The web page, timed in headless Chromium on localhost:
//   node bench/web_page_bench.mjs [build-web/site]
// - the page ready (WebAssembly loaded, pictures drawn) after navigation, at
//   the first visit and at later ones, and the first visit against the
//   floor: a page whose module script starts a worker that instantiates a
//   tiny WebAssembly module, served the same way, visited in turn with the
//   page, each in a fresh browser;
// - its own files' size, each compressed as a host compresses it (gzip -9);
// - eggs of two 25 MB genetics files (copied at Make Egg) and of two 50 MB
//   ones (read from the files as they are saved), made and read through, against the
//   floor: the same browser copying the same bytes into one Blob and reading
//   that through;
// - the longest task the page's thread ran while Make Egg made and saved
//   that egg;
// - an egg whose description is a megabyte without a space, opened: the
//   time until it is shown and laid out, and the longest task meanwhile.
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { openSite } from "../tests/web/browser.mjs";
import { eggBytes, giveFiles } from "../tests/web/fixtures.mjs";

const site = process.argv[2] ?? new URL("../build-web/site", import.meta.url).pathname;
const files = (folder) => readdirSync(folder).flatMap((name) => {
  const path = join(folder, name);
  return statSync(path).isDirectory() ? files(path) : [path];
});
let compressed = 0;
for (const path of files(site)) compressed += gzipSync(readFileSync(path), { level: 9 }).length;
console.log(`page files: ${files(site).length}, ${(compressed / 1024).toFixed(1)} KiB compressed`);

// A first visit is timed in a browser of its own with nothing kept from
// before, started and then left idle, as a player's browser is when they
// type the address; later visits come from the service worker's cache.
const readyAt = async (opened) => {
  await opened.load();
  return opened.page.evaluate(() => performance.getEntriesByName("hatchlex-ready")[0].startTime);
};
const floorSite = mkdtempSync(join(tmpdir(), "hatchlex-floor-"));
writeFileSync(join(floorSite, "index.html"), '<!doctype html><meta charset="utf-8"><title>Floor</title>'
  + '<script type="module" src="floor.js"></script><body></body>');
writeFileSync(join(floorSite, "floor.js"), 'new Worker("worker.js", { type: "module" }).onmessage = () => {\n'
  + '  document.body.dataset.ready = "true";\n  performance.mark("hatchlex-ready");\n};\n');
writeFileSync(join(floorSite, "worker.js"),
  'await WebAssembly.instantiateStreaming(fetch("tiny.wasm"));\npostMessage("ready");\n');
writeFileSync(join(floorSite, "tiny.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
const firstVisit = async (folder, later = []) => {
  const fresh = await openSite(folder);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const time = await readyAt(fresh);
  for (let visit = 0; visit < later.length; visit++) later[visit] = await readyAt(fresh);
  await fresh.close();
  return time;
};
const first = [];
const floor = [];
const later = [];
for (let round = 0; round < 7; round++) {
  floor.push(await firstVisit(floorSite));
  const twoLater = [0, 0];
  first.push(await firstVisit(site, twoLater));
  later.push(...twoLater);
}
rmSync(floorSite, { recursive: true });
const median = (times) => times.toSorted((a, b) => a - b)[times.length >> 1];
const spread = (times) => {
  const sorted = times.toSorted((a, b) => a - b);
  return `median ${median(times).toFixed(0)} ms (${sorted[0].toFixed(0)}–${sorted.at(-1).toFixed(0)})`;
};
console.log(`ready after navigation: first visit ${spread(first)}, later visits ${spread(later)}`);
console.log(`floor's first visit ${spread(floor)}; the page's first visit ${(median(first) / median(floor)).toFixed(2)} × the floor`);

const it = await openSite(site);
const scratch = mkdtempSync(join(tmpdir(), "hatchlex-bench-"));
// Two sizes: eggs up to 64 MiB of genetics are copied at Make Egg, larger
// ones read from the files as they are saved.
async function makeAndRead(size) {
  for (const name of ["mother.gen", "father.gen"]) {
    const bytes = Buffer.alloc(size, 7);
    bytes.write("dna2");
    writeFileSync(join(scratch, name), bytes);
  }
  await it.load();
  await (await it.page.$("#mother")).uploadFile(join(scratch, "mother.gen"));
  await it.page.click("#father-wanted");
  await (await it.page.$("#father")).uploadFile(join(scratch, "father.gen"));
  await it.page.waitForSelector("#make-egg:not([disabled])");
  return it.page.evaluate(async () => {
    const worker = new Worker("worker.js", { type: "module" });
    const ask = (task, input) => new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => (data.failure === undefined ? resolve(data.output) : reject(new Error(data.failure)));
      worker.postMessage({ id: 0, task, input });
    });
    const [mother, father] = ["mother", "father"].map((id) => document.getElementById(id).files[0]);
    const best = { egg: Infinity, floor: Infinity };
    for (let run = 0; run < 5; run++) {
      let start = performance.now();
      const { blob } = await ask("make", { mother, father, gender: 0, eggPicture: 0, description: "" });
      await blob.arrayBuffer();
      best.egg = Math.min(best.egg, performance.now() - start);
      start = performance.now();
      await new Blob([mother, father]).arrayBuffer();
      best.floor = Math.min(best.floor, performance.now() - start);
    }
    return best;
  });
}
const copied = await makeAndRead(25 * 1000 * 1000);
console.log(`egg of two 25 MB genetics files (copied at Make Egg): ${copied.egg.toFixed(0)} ms; `
  + `floor ${copied.floor.toFixed(0)} ms; ratio ${(copied.egg / copied.floor).toFixed(2)}`);
const timings = await makeAndRead(50 * 1000 * 1000);
// The page's own work, as a player starts it: Make Egg, the egg saved.
await it.page.evaluate(() => {
  window.longestTask = 0;
  new PerformanceObserver((list) => list.getEntries().forEach((task) => {
    window.longestTask = Math.max(window.longestTask, task.duration);
  })).observe({ type: "longtask" });
});
await it.page.$eval("#egg-name", (field) => { field.value = "bench.egg"; });
await it.page.click("#make-egg");
await it.downloaded("bench.egg");
timings.longest = await it.page.evaluate(() => window.longestTask);
console.log(`egg of two 50 MB genetics files: ${timings.egg.toFixed(0)} ms; floor ${timings.floor.toFixed(0)} ms; `
  + `ratio ${(timings.egg / timings.floor).toFixed(2)}`);
console.log(`longest task on the page's thread while Make Egg made and saved it: ${timings.longest.toFixed(0)} ms`);

await it.load();
await giveFiles(it.page, [["long.egg", eggBytes({ description: "x".repeat(1 << 20) })]]);
const hostile = await it.page.evaluate(async () => {
  let longest = 0;
  new PerformanceObserver((list) => list.getEntries().forEach((task) => {
    longest = Math.max(longest, task.duration);
  })).observe({ type: "longtask" });
  const start = performance.now();
  const list = new DataTransfer();
  list.items.add(window.given[0]);
  document.getElementById("egg").files = list.files;
  document.getElementById("egg").dispatchEvent(new Event("change"));
  while (document.getElementById("egg-view").hidden) await new Promise((resolve) => setTimeout(resolve));
  await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
  const shown = performance.now() - start;
  await new Promise((resolve) => setTimeout(resolve, 200));
  return { shown, longest };
});
console.log(`egg with a 1 MiB description without a space: shown and laid out in ${hostile.shown.toFixed(0)} ms; `
  + `longest task ${hostile.longest.toFixed(0)} ms`);
await it.close();
rmSync(scratch, { recursive: true });
