// The egg logic as the page's worker loads it: its declaration, which the
// page's type check trusts, names what the bindings register, each as what
// the built module really has; a read that fails is worded, and costs it no
// memory however often it fails.
//   node --test egg_logic_test.mjs   with HATCHLEX_EGG_LOGIC set to its build folder
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";

const folder = process.env.HATCHLEX_EGG_LOGIC;
const wasm = new URL("../../web/wasm/", import.meta.url).pathname;

function declared() {
  const text = readFileSync(join(wasm, "egg_logic.d.ts"), "utf8");
  const body = text.match(/export interface EggLogic \{([^}]*)\}/)[1];
  return new Map([...body.matchAll(/^\s+(readonly )?(\w+)(\(|:)/gm)].map(([, , name, kind]) =>
    [name, kind === "(" ? "function" : "constant"]));
}

function registered() {
  const text = readFileSync(join(wasm, "egg_bindings.cpp"), "utf8");
  return new Map([...text.matchAll(/emscripten::(function|constant)\("(\w+)"/g)].map(([, kind, name]) => [name, kind]));
}

// Loaded as its worker loads it, with the little of a worker's world it asks for.
async function loaded() {
  globalThis.self = globalThis;
  globalThis.location = { href: "file:///" };
  globalThis.importScripts = () => {};
  const { default: load } = await import(join(folder, "egg_logic.js"));
  return load({ wasmBinary: readFileSync(join(folder, "egg_logic.wasm")) });
}

test("the declaration names what the bindings register, each as the module has it", async () => {
  const names = declared();
  assert.deepEqual([...names].sort(), [...registered()].sort());
  const logic = await loaded();
  for (const [name, kind] of names) {
    assert.ok(name in logic, `${name} is declared but the module lacks it`);
    assert.equal(typeof logic[name] === "function" ? "function" : "constant", kind, name);
  }
});

test("a read that fails is the egg's unreadable damage, and leaks nothing", async () => {
  const logic = await loaded();
  // An egg whose description runs past its first bytes, so that the reader asks for more.
  const first = new Uint8Array(64 * 1024);
  first.set(new TextEncoder().encode("eggf"));
  new DataView(first.buffer).setUint32(22, 100_000, true);
  const read = () => logic.readEgg(first, 26 + 100_000 + 4 + 16, () => null);
  assert.deepEqual(read(), { damage: { kind: "Unreadable", value: 0 } });
  const memory = logic.HEAPU8.length;
  for (let time = 0; time < 1000; time++) read();
  assert.equal(logic.HEAPU8.length, memory);
});
