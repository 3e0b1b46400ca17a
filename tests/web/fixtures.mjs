// Files the browser tests give the page, and eggs made by the command line
// to compare with the page's.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, join } from "node:path";

export const files = mkdtempSync(join(tmpdir(), "hatchlex-page-"));

export function geneticsBytes(size) {
  const bytes = Buffer.alloc(size);
  bytes.write("dna2");
  for (let i = 4; i < size; i++) bytes[i] = (i * 7919) % 251;
  return bytes;
}

export function genetics(name, size) {
  writeFileSync(join(files, name), geneticsBytes(size));
  return join(files, name);
}

// An egg laid out byte by byte, whatever its fields say.
export function eggBytes({ description = "", gender = 1, picture = 3, mother = geneticsBytes(16) }) {
  const text = Buffer.from(description, "latin1");
  const head = Buffer.alloc(26);
  head.write("eggf");
  head[4] = gender;
  head[5] = picture;
  head.write("Mom", 14);
  head.writeUInt32LE(text.length, 22);
  const size = Buffer.alloc(4);
  size.writeUInt32LE(mother.length);
  return Buffer.concat([head, text, size, mother]);
}

export function commandLineEgg({ mother, father = null, gender = 0, picture = 0, description = "" }, output) {
  execFileSync(process.env.HATCHLEX_EGG, ["make", "--quiet", "--force", "--mother", mother,
    ...(father ? ["--father", father] : []), "--gender", ["random", "male", "female"][gender],
    "--picture", String(picture), "--description", description, "--output", output]);
  return readFileSync(output);
}

// Drops the page's files of those indexes (of window.given) on its heading,
// away from the fields.
export async function dropOnHeading(page, ...indexes) {
  await page.evaluate((picked) => {
    const dropped = new DataTransfer();
    for (const index of picked) dropped.items.add(window.given[index]);
    for (const type of ["dragover", "drop"]) {
      document.querySelector("h1").dispatchEvent(new DragEvent(type, { dataTransfer: dropped, bubbles: true,
        cancelable: true }));
    }
  }, indexes);
}

// Files made inside the page, as a drop or a chooser hands them over.
// list: [name, bytes] pairs; the page gets them as window.given, an array.
export async function giveFiles(page, list) {
  await page.evaluate((named) => {
    window.given = named.map(([name, base64]) => new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))],
      name));
  }, list.map(([name, bytes]) => [name, bytes.toString("base64")]));
}

// Opens an egg, and waits until the viewer shows it or says why not.
export async function openEgg(page, path) {
  await page.$eval("#egg-answer", (box) => box.replaceChildren());
  await (await page.$("#egg")).uploadFile(path);
  await page.waitForFunction((name) => document.getElementById("egg-name-shown").textContent === name
    || document.getElementById("egg-answer").textContent !== "", {}, basename(path));
  return page.$eval("main", (main) => main.innerText);
}
