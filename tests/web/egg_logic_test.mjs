// The egg logic as the page's worker loads it: its declaration, which the
// page's type check trusts, names what the bindings register, each as what
// the built module really has; a read that fails is worded, and costs it no
// memory however often it fails; it draws the pictures only from the
// drawings the page hands over, whole and of their own sizes.
//   node --test egg_logic_test.mjs   with HATCHLEX_EGG_LOGIC set to its build folder and
//                                    HATCHLEX_SITE to the site's
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { named } from "./browser.mjs";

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

test("a picture is drawn from the drawings handed over, each set taken only whole and of its own sizes", async () => {
  const logic = await loaded();
  const [plain, fine] = ["plain", "fine"].map((drawing) => new Uint8Array(readFileSync(
    join(process.env.HATCHLEX_SITE, named(process.env.HATCHLEX_SITE, `pictures/${drawing}.bmps`)))));
  assert.equal(logic.eggPictureDrawing(0, 48), "plain");
  assert.equal(logic.eggPicture(0, 48), null);
  const refused = [["cut", plain.subarray(0, -1)], ["one byte more", new Uint8Array([...plain, 0])], ["empty", plain.subarray(0, 0)]];
  for (const [name, set] of refused) assert.equal(logic.takePictures("plain", set), false, name);
  assert.equal(logic.eggPicture(0, 48), null);
  // Whole files of the other drawing's sizes: nothing drawn past the picture.
  assert.equal(logic.takePictures("plain", fine), true);
  assert.equal(logic.eggPicture(0, 48), null);
  assert.equal(logic.takePictures("plain", plain), true);
  assert.deepEqual([logic.eggPicture(0, 48).width, logic.eggPicture(0, 48).height], [23, 33]);
  // Kept: a set refused later leaves the one taken.
  assert.equal(logic.takePictures("plain", plain.subarray(1)), false);
  assert.notEqual(logic.eggPicture(16, 48), null);
  assert.equal(logic.eggPicture(0, 96), null, "the fine drawing, not handed over");
});
