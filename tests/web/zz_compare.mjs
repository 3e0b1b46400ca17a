import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openSite } from "./browser.mjs";
const floorSite = mkdtempSync(join(tmpdir(), "hatchlex-floor-"));
writeFileSync(join(floorSite, "index.html"), '<!doctype html><meta charset="utf-8"><title>Floor</title><script type="module" src="floor.js"></script><body></body>');
writeFileSync(join(floorSite, "floor.js"), 'new Worker("worker.js", { type: "module" }).onmessage = () => { document.body.dataset.ready = "true"; performance.mark("hatchlex-ready"); };\n');
writeFileSync(join(floorSite, "worker.js"), 'await WebAssembly.instantiateStreaming(fetch("tiny.wasm"));\npostMessage("ready");\n');
writeFileSync(join(floorSite, "tiny.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
const sites = { floor: floorSite, before: process.argv[2], now: process.argv[3] };
const times = { floor: [], before: [], now: [], beforeLater: [], nowLater: [] };
const readyAt = async (opened) => { await opened.load(); return opened.page.evaluate(() => performance.getEntriesByName("hatchlex-ready")[0].startTime); };
for (let round = 0; round < Number(process.argv[4] ?? 9); round++) {
  for (const [name, folder] of Object.entries(sites)) {
    const fresh = await openSite(folder);
    await new Promise((resolve) => setTimeout(resolve, 2000));
    times[name].push(await readyAt(fresh));
    if (name !== "floor") for (let v = 0; v < 2; v++) times[`${name}Later`].push(await readyAt(fresh));
    await fresh.close();
  }
}
const median = (t) => t.toSorted((a, b) => a - b)[t.length >> 1];
for (const [name, t] of Object.entries(times)) console.log(name, median(t).toFixed(0), t.map((x) => x.toFixed(0)).join(" "));
console.log("before/floor", (median(times.before) / median(times.floor)).toFixed(2), "now/floor", (median(times.now) / median(times.floor)).toFixed(2));
