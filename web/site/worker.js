// The page's work, off its thread: the egg logic (WebAssembly, the same code
// as the desktop's) and every read of the player's files.
import loadEggLogic from "./egg_logic.js";

const logic = loadEggLogic();
const firstRead = 64 * 1024;

function bytesOf(file, offset, length) {
  return new Uint8Array(new FileReaderSync().readAsArrayBuffer(file.slice(offset, offset + length)));
}

// What a file chosen as genetics is: "genetics", "other", "too-large" or "unreadable".
function geneticsKind(egg, file) {
  let first;
  try {
    first = bytesOf(file, 0, 4);
  } catch {
    return "unreadable";
  }
  if (!egg.startsAsGenetics(first)) return "other";
  return file.size > egg.largestGenetics ? "too-large" : "genetics";
}

// Eggs up to this size take their genetics' bytes at Make Egg, so that a
// file changed while the browser saves cannot damage the egg; larger ones
// are read from the files as they are saved.
const takenWhole = 64 * 1024 * 1024;
const copyStep = 16 * 1024 * 1024;

function copyOf(file) {
  const parts = [];
  for (let offset = 0; offset < file.size; offset += copyStep) parts.push(bytesOf(file, offset, copyStep));
  return new Blob(parts);
}

// The egg as one Blob of the head, the sizes and the genetics.
function makeEgg(egg, { mother, father, gender, eggPicture, description }) {
  for (const [role, file] of [["mother", mother], ["father", father]]) {
    if (!file) continue;
    const kind = geneticsKind(egg, file);
    if (kind !== "genetics") return { refused: { role, kind, name: file.name } };
  }
  const whole = mother.size + (father ? father.size : 0) <= takenWhole;
  const genetics = [];
  for (const [role, file] of [["mother", mother], ["father", father]]) {
    if (!file) continue;
    try {
      genetics.push(egg.geneticsSizeField(file.size), whole ? copyOf(file) : file);
    } catch {
      return { refused: { role, kind: "unreadable", name: file.name } };
    }
  }
  const head = egg.eggHead({ gender, eggPicture, motherName: mother.name, fatherName: father ? father.name : null,
    description });
  return { blob: new Blob([head, ...genetics], { type: "application/octet-stream" }), whole };
}

function readEgg(egg, file) {
  try {
    const first = bytesOf(file, 0, firstRead);
    const readAt = (offset, length) => {
      try {
        return bytesOf(file, offset, length);
      } catch {
        return null;
      }
    };
    return egg.readEgg(first, file.size, readAt);
  } catch {
    return { damage: { kind: "Unreadable", value: 0 } };
  }
}

// Sizes rounded as the desktop rounds them, for the page's words.
function withSizes(egg, read) {
  const { contents, damage } = read;
  for (const found of contents ? [contents.mother, contents.father, ...contents.warnings] : [damage]) {
    if (found) found.rounded = egg.roundSize(found.size ?? found.value);
  }
  return read;
}

function drawPictures(egg, { size, only }) {
  const drawn = [];
  for (let index = 0; index < egg.pictureCount; index++) {
    drawn.push(only === undefined || only === index ? egg.eggPicture(index, size) : null);
  }
  return drawn;
}

// The longest part of what was put into a description that fits, beside
// what was there before it (before, which fits).
function fit(egg, { before, text }) {
  let start = 0;
  while (start < before.length && before[start] === text[start]) start++;
  let end = 0;
  while (end < before.length - start && before.at(-1 - end) === text.at(-1 - end)) end++;
  const added = [...text.slice(start, text.length - end)];
  const joined = (count) => text.slice(0, start) + added.slice(0, count).join("") + text.slice(text.length - end);
  let [low, high] = [0, added.length];
  while (low < high) {
    const middle = Math.ceil((low + high) / 2);
    if (egg.descriptionLength(joined(middle)) <= egg.descriptionLimit) low = middle;
    else high = middle - 1;
  }
  const kept = joined(low);
  return { ...describe(egg, { text: kept }), text: kept, caret: start + added.slice(0, low).join("").length };
}

function facts(egg) {
  return {
    descriptionLimit: egg.descriptionLimit,
    pictureNames: egg.pictureNames(),
    unpacked: [egg.unpackedMotherName, egg.unpackedFatherName],
    unpackingMarker: egg.unpackingMarkerName,
    kinds: { warnings: egg.warningKinds(), damage: egg.damageKinds() },
  };
}

// What a dropped file is by its first bytes, then by its name.
function kindOf(egg, { file }) {
  let first;
  try {
    first = bytesOf(file, 0, 4);
  } catch {
    first = new Uint8Array();
  }
  if (egg.startsAsGenetics(first)) return "genetics";
  if (egg.startsAsEgg(first) || /\.egg$/i.test(file.name)) return "egg";
  return /\.gen$/i.test(file.name) ? "genetics" : "other";
}

function describe(egg, { text }) {
  return { length: egg.descriptionLength(text), lost: egg.charactersEggCannotHold(text) };
}

const work = {
  check: (egg, { file }) => geneticsKind(egg, file),
  describe,
  make: makeEgg,
  read: (egg, { file }) => withSizes(egg, readEgg(egg, file)),
  pictures: drawPictures,
  fit,
  facts,
  kindOf,
};

const outOfMemory = (error) => error instanceof RangeError && /memory|alloc/i.test(error.message);

self.onmessage = async ({ data: { id, task, input } }) => {
  try {
    const egg = await logic;
    self.postMessage({ id, output: work[task](egg, input) });
  } catch (error) {
    self.postMessage({ id, failure: outOfMemory(error) ? "memory" : String(error) });
  }
};
