// The browser's memory while the page makes eggs as downloads, in headless
// Chromium on localhost:
//   node bench/web_downloads_bench.mjs [build-web/site] [eggs]
// Thirty eggs of a 60 MiB mother (copied at Make Egg), each made and landed
// in turn; the memory of all the browser's processes (their proportional
// set size) at the start with the page ready, the largest after an egg, and
// a while after the last, with no collection forced: as multiples of the
// start, which is the floor.
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openSite } from "../tests/web/browser.mjs";

const site = process.argv[2] ?? new URL("../build-web/site", import.meta.url).pathname;
const eggs = Number(process.argv[3] ?? 30);
const scratch = mkdtempSync(join(tmpdir(), "hatchlex-bench-"));
const mother = Buffer.alloc(60 * 1024 * 1024, 7);
mother.write("dna2");
writeFileSync(join(scratch, "mother.gen"), mother);

const it = await openSite(site);
const browserProcess = it.page.browser().process().pid;

// The browser and every process it started.
function family(root) {
  const parents = new Map();
  for (const name of readdirSync("/proc").filter((entry) => /^\d+$/.test(entry))) {
    try {
      const stat = readFileSync(`/proc/${name}/stat`, "utf8");
      parents.set(Number(name), Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]));
    } catch {
      // Gone meanwhile.
    }
  }
  const members = [root];
  for (let i = 0; i < members.length; i++) {
    for (const [pid, parent] of parents) if (parent === members[i]) members.push(pid);
  }
  return members;
}

function memoryMiB() {
  let kib = 0;
  for (const pid of family(browserProcess)) {
    try {
      kib += Number(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8").match(/^Pss:\s+(\d+)/m)[1]);
    } catch {
      // Gone meanwhile.
    }
  }
  return kib / 1024;
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
await it.load();
await (await it.page.$("#mother")).uploadFile(join(scratch, "mother.gen"));
await it.page.waitForSelector("#make-egg:not([disabled])");
await pause(2000);
const start = memoryMiB();
let largest = start;
for (let egg = 0; egg < eggs; egg++) {
  const name = `egg-${egg}.egg`;
  await it.page.$eval("#egg-name", (field, typed) => {
    field.value = typed;
    field.dispatchEvent(new Event("input"));
  }, name);
  await it.page.click("#make-egg");
  await it.downloaded(name);
  largest = Math.max(largest, memoryMiB());
}
const after = [];
for (const seconds of [5, 30, 70]) {
  await pause((seconds - (after.at(-1)?.[0] ?? 0)) * 1000);
  after.push([seconds, memoryMiB()]);
}
const times = (mib) => `${mib.toFixed(0)} MiB (${(mib / start).toFixed(2)} ×)`;
console.log(`${eggs} downloads of a 60 MiB egg: at the start ${start.toFixed(0)} MiB; largest after an egg ${times(largest)}; `
  + after.map(([seconds, mib]) => `${seconds} s after the last ${times(mib)}`).join("; "));
await it.close();
rmSync(scratch, { recursive: true });
