// The web page, timed in headless Chromium on this machine:
//   node bench/web_page_bench.mjs [build-web/site] [another build's site]
//   (another build, such as the one before a change, has its first visits
//   timed in turn with this one's and the floors)
// - the page ready (WebAssembly loaded, pictures drawn) after navigation, at
//   the first visit and at later ones, against two floors visited in turn
//   with it, each in a fresh browser: the page's own (its HTML and style
//   sheet, whose script starts a worker that fetches and compiles the
//   page's WebAssembly) and the least any such page takes (a module script
//   that starts a worker instantiating 8 bytes of WebAssembly); on a fast
//   link and on a phone's (1.6 Mbit/s shared by every connection, 150 ms
//   before each answer), from a server of the bench's own that paces the
//   bytes and, as static hosts do, sends a file's brotli or gzip copy where
//   the browser takes it and the site has one;
// - its own files' size, as the host sends them;
// - eggs of two 25 MB genetics files (copied at Make Egg) and of two 50 MB
//   ones (read from the files as they are saved), made and read through, against the
//   floor: the same browser copying the same bytes into one Blob and reading
//   that through;
// - the longest task the page's thread ran while Make Egg made and saved
//   that egg;
// - an egg whose description is a megabyte without a space, opened: the
//   time until it is shown and laid out, and the longest task meanwhile.
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { named, openSite } from "../tests/web/browser.mjs";
import { eggBytes, giveFiles } from "../tests/web/fixtures.mjs";

const site = process.argv[2] ?? new URL("../build-web/site", import.meta.url).pathname;
const other = process.argv[3];
const rounds = 7;
const files = (folder) => readdirSync(folder).flatMap((name) => {
  const path = join(folder, name);
  return statSync(path).isDirectory() ? files(path) : [path];
});
const served = files(site).filter((path) => !/\.(br|gz)$/.test(path));
const sent = served.reduce((total, path) => total + statSync(existsSync(`${path}.br`) ? `${path}.br` : path).size, 0);
console.log(`page files: ${served.length}, ${(sent / 1024).toFixed(1)} KiB as the host sends them`);

const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });
const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".json": "application/json", ".wasm": "application/wasm", ".png": "image/png" };

// A static host behind a link: each answer begins latency ms after its
// request, and every connection's bytes share rate bytes a second.
function hostBehind({ rate, latency }) {
  return async (folder) => {
    let linkFree = 0;
    const server = createServer(async (request, response) => {
      await pause(latency);
      const path = normalize(decodeURIComponent(new URL(request.url, "http://here").pathname));
      const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
      if (!existsSync(file)) return response.writeHead(404).end();
      const accepted = request.headers["accept-encoding"] ?? "";
      const encoding = ["br", "gzip"].find((name) => accepted.includes(name)
        && existsSync(`${file}.${name === "gzip" ? "gz" : name}`));
      const body = readFileSync(encoding ? `${file}.${encoding === "gzip" ? "gz" : encoding}` : file);
      response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
        "Content-Length": body.length, ...(encoding ? { "Content-Encoding": encoding } : {}) });
      for (let offset = 0; offset < body.length; offset += 4096) {
        const part = body.subarray(offset, offset + 4096);
        if (rate) {
          const now = performance.now();
          linkFree = Math.max(linkFree, now) + part.length / rate * 1000;
          await pause(linkFree - now);
        }
        response.write(part);
      }
      response.end();
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { server, address: `http://127.0.0.1:${server.address().port}/` };
  };
}
const links = { fast: { rate: 0, latency: 0 }, phone: { rate: 1.6e6 / 8, latency: 150 } };

// The floors: the least, and the page's own, its files and HTML with its
// script and what that script fetches replaced.
const scratch = mkdtempSync(join(tmpdir(), "hatchlex-floors-"));
const [leastSite, ownSite] = [join(scratch, "least"), join(scratch, "own")];
const startsWorker = 'new Worker("floor_worker.js", { type: "module" }).onmessage = () => {\n'
  + '  document.body.dataset.ready = "true";\n  performance.mark("hatchlex-ready");\n};\n';
mkdirSync(leastSite);
writeFileSync(join(leastSite, "index.html"), '<!doctype html><meta charset="utf-8"><title>Floor</title>'
  + '<script type="module" src="floor.js"></script><body></body>');
writeFileSync(join(leastSite, "floor.js"), startsWorker);
writeFileSync(join(leastSite, "floor_worker.js"),
  'await WebAssembly.instantiateStreaming(fetch("tiny.wasm"));\npostMessage("ready");\n');
writeFileSync(join(leastSite, "tiny.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
cpSync(site, ownSite, { recursive: true });
const index = readFileSync(join(site, "index.html"), "utf8");
const script = index.match(/<script type="module"[^>]*><\/script>/)[0];
writeFileSync(join(ownSite, "index.html"), index.replace(script, '<script type="module" src="floor.js"></script>')
  .replace(/<link rel="preload"[^>]*>/g, ""));
for (const copy of ["index.html.br", "index.html.gz"]) rmSync(join(ownSite, copy), { force: true });
writeFileSync(join(ownSite, "floor.js"), startsWorker);
writeFileSync(join(ownSite, "floor_worker.js"),
  `await WebAssembly.compileStreaming(fetch("${readdirSync(site).find((name) => name.endsWith(".wasm"))}"));\n`
  + 'postMessage("ready");\n');

// A first visit is timed in a browser of its own with nothing kept from
// before, started and then left idle, as a player's browser is when they
// type the address; later visits come from the service worker's cache.
const readyAt = async (opened) => {
  await opened.load();
  return opened.page.evaluate(() => performance.getEntriesByName("hatchlex-ready")[0].startTime);
};
const firstVisit = async (folder, link, later = []) => {
  const fresh = await openSite(folder, { host: hostBehind(link) });
  await pause(2000);
  const time = await readyAt(fresh);
  for (let visit = 0; visit < later.length; visit++) later[visit] = await readyAt(fresh);
  await fresh.close();
  return time;
};
const median = (times) => times.toSorted((a, b) => a - b)[times.length >> 1];
const spread = (times) => {
  const sorted = times.toSorted((a, b) => a - b);
  return `median ${median(times).toFixed(0)} ms (${sorted[0].toFixed(0)}–${sorted.at(-1).toFixed(0)})`;
};
for (const [name, link] of Object.entries(links)) {
  const times = { least: [], own: [], page: [], later: [], other: [] };
  for (let round = 0; round < rounds; round++) {
    times.least.push(await firstVisit(leastSite, link));
    times.own.push(await firstVisit(ownSite, link));
    const twoLater = [0, 0];
    times.page.push(await firstVisit(site, link, twoLater));
    times.later.push(...twoLater);
    if (other) times.other.push(await firstVisit(other, link));
  }
  const ratios = (visits) => `${(median(visits) / median(times.own)).toFixed(2)} × its own floor, `
    + `${(median(visits) / median(times.least)).toFixed(2)} × the least`;
  console.log(`${name} link: floors: its own ${spread(times.own)}, the least ${spread(times.least)}`);
  console.log(`  the page's first visit ${spread(times.page)}, ${ratios(times.page)}; later visits ${spread(times.later)}`);
  if (other) console.log(`  ${other}'s first visit ${spread(times.other)}, ${ratios(times.other)}`);
}
rmSync(scratch, { recursive: true });

const it = await openSite(site);
const eggs = mkdtempSync(join(tmpdir(), "hatchlex-bench-"));
// Two sizes: eggs up to 64 MiB of genetics are copied at Make Egg, larger
// ones read from the files as they are saved.
async function makeAndRead(size) {
  for (const name of ["mother.gen", "father.gen"]) {
    const bytes = Buffer.alloc(size, 7);
    bytes.write("dna2");
    writeFileSync(join(eggs, name), bytes);
  }
  await it.load();
  await (await it.page.$("#mother")).uploadFile(join(eggs, "mother.gen"));
  await it.page.click("#father-wanted");
  await (await it.page.$("#father")).uploadFile(join(eggs, "father.gen"));
  await it.page.waitForSelector("#make-egg:not([disabled])");
  // The same files for the worker alone, from a field of the bench's own: the page's let theirs go once taken.
  await it.page.evaluate(() => {
    const field = Object.assign(document.createElement("input"), { type: "file", id: "bench-files", multiple: true });
    document.body.append(field);
  });
  await (await it.page.$("#bench-files")).uploadFile(join(eggs, "mother.gen"), join(eggs, "father.gen"));
  return it.page.evaluate(async (script, logic) => {
    const worker = new Worker(script, { type: "module" });
    worker.postMessage({ logic: await WebAssembly.compileStreaming(fetch(logic)) });
    const ask = (task, input) => new Promise((resolve, reject) => {
      worker.onmessage = ({ data }) => (data.failure === undefined ? resolve(data.output) : reject(new Error(data.failure)));
      worker.postMessage({ id: 0, task, input });
    });
    const [mother, father] = document.getElementById("bench-files").files;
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
  }, named(site, "worker.js"), named(site, "egg_logic.wasm"));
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
rmSync(eggs, { recursive: true });
