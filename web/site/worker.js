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

// The egg as one Blob of the head, the sizes and the genetics files
// themselves: their bytes are copied only as the egg is saved.
function makeEgg(egg, { mother, father, gender, eggPicture, description }) {
  for (const [role, file] of [["mother", mother], ["father", father]]) {
    if (!file) continue;
    const kind = geneticsKind(egg, file);
    if (kind !== "genetics") return { refused: { role, kind, name: file.name } };
  }
  const head = egg.eggHead({ gender, eggPicture, motherName: mother.name, fatherName: father ? father.name : null,
    description });
  const parts = [head, egg.geneticsSizeField(mother.size), mother];
  if (father) parts.push(egg.geneticsSizeField(father.size), father);
  return { blob: new Blob(parts, { type: "application/octet-stream" }) };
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

function drawPictures(egg, { size }) {
  const drawn = [];
  for (let index = 0; index < 17; index++) drawn.push(egg.eggPicture(index, size));
  return drawn;
}

const work = {
  check: (egg, { file }) => geneticsKind(egg, file),
  describe: (egg, { text }) => ({ length: egg.descriptionLength(text), lost: egg.charactersEggCannotHold(text) }),
  make: makeEgg,
  read: (egg, { file }) => withSizes(egg, readEgg(egg, file)),
  pictures: drawPictures,
  pictureNames: (egg) => egg.pictureNames(),
};

self.onmessage = async ({ data: { id, task, input } }) => {
  try {
    const egg = await logic;
    self.postMessage({ id, output: work[task](egg, input) });
  } catch (error) {
    self.postMessage({ id, failure: error instanceof RangeError ? "memory" : String(error) });
  }
};
