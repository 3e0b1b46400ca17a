// The page's work, off its thread: the egg logic (WebAssembly, the same code
// as the desktop's) and every read of the player's files.
import loadEggLogic from "./egg_logic.js";
import { characterCount, firstCharacters } from "./page/characters.js";

/** @import { EggLogic, EggRead, GeneticsCheck, PictureDrawing, RoundedSize } from "./egg_logic.js" */
/** @import { Answer, Counted, EggChoices, ReadEgg, Request, Start, TaskName, Tasks } from "../types/worker_tasks" */

/** @type {(module: WebAssembly.Module) => void} */
let logicGiven = () => {};
// The egg logic from the WebAssembly that the page fetched, checked and
// compiled, handed over before any task: the worker fetches nothing.
const logic = new Promise((resolve) => { logicGiven = resolve; }).then((/** @type {WebAssembly.Module} */ module) =>
  new Promise((/** @type {(egg: EggLogic) => void} */ resolve, reject) => {
    loadEggLogic({
      // Never asked for a file: without it the glue makes an address from
      // its own, which a worker started from its bytes does not have.
      locateFile: (name) => name,
      instantiateWasm(imports, loaded) {
        WebAssembly.instantiate(module, imports).then((instance) => loaded(instance, module), reject);
        return {};
      },
    }).then(resolve, reject);
  }));
const firstRead = 64 * 1024;

/**
 * @param {Blob} file
 * @param {number} offset
 * @param {number} length
 */
function bytesOf(file, offset, length) {
  return new Uint8Array(new FileReaderSync().readAsArrayBuffer(file.slice(offset, offset + length)));
}

/**
 * What a file chosen as genetics is.
 * @param {EggLogic} egg
 * @param {File} file
 * @returns {GeneticsCheck}
 */
function geneticsKind(egg, file) {
  let first;
  try {
    first = bytesOf(file, 0, 4);
  } catch {
    return "unreadable";
  }
  return egg.checkGenetics(first, file.size);
}

// Eggs up to this size take their genetics' bytes at Make Egg, so that a
// file changed while the browser saves cannot damage the egg; larger ones
// are read from the files as they are saved.
const takenWhole = 64 * 1024 * 1024;
const copyStep = 16 * 1024 * 1024;

/** @param {File} file */
function copyOf(file) {
  const parts = [];
  for (let offset = 0; offset < file.size; offset += copyStep) parts.push(bytesOf(file, offset, copyStep));
  return new Blob(parts);
}

/**
 * The egg as one Blob of the head, the sizes and the genetics.
 * @param {EggLogic} egg
 * @param {EggChoices} choices
 * @returns {Tasks["make"]["output"]}
 */
function makeEgg(egg, { mother, father, gender, eggPicture, description }) {
  /** @type {["mother" | "father", File | null][]} */
  const roles = [["mother", mother], ["father", father]];
  for (const [role, file] of roles) {
    if (!file) continue;
    const kind = geneticsKind(egg, file);
    if (kind !== "genetics") return { refused: { role, kind, name: file.name } };
  }
  const whole = mother.size + (father ? father.size : 0) <= takenWhole;
  const genetics = [];
  for (const [role, file] of roles) {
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

/**
 * @param {EggLogic} egg
 * @param {File} file
 * @returns {EggRead}
 */
function readEgg(egg, file) {
  try {
    const first = bytesOf(file, 0, firstRead);
    /** @type {(offset: number, length: number) => Uint8Array | null} */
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

// Any egg may hold a description of a megabyte without a space, which a
// browser takes seconds to lay out: the page shows its start, and how much
// more there is, counted here.
const shownCharacters = 2000;

/** @param {string} description */
function shownPart(description) {
  const shown = firstCharacters(description, shownCharacters);
  return { shown: shown.replace(/\r\n/g, "\n"), more: characterCount(description.slice(shown.length)) };
}

/**
 * The egg as the page words it: sizes rounded as the desktop rounds them.
 * @param {EggLogic} egg
 * @param {EggRead} read
 * @returns {ReadEgg}
 */
function forThePage(egg, read) {
  /** @type {<T extends { size: number } | { value: number }>(found: T) => T & { rounded: RoundedSize }} */
  const sized = (found) => ({ ...found, rounded: egg.roundSize("size" in found ? found.size : found.value) });
  if (!read.contents) return { damage: sized(read.damage) };
  const { contents } = read;
  return {
    contents: {
      ...contents,
      description: shownPart(contents.description),
      mother: sized(contents.mother),
      father: contents.father && sized(contents.father),
      warnings: contents.warnings.map(sized),
    },
  };
}

/**
 * Drawn, or the drawings the page must hand over first.
 * @param {EggLogic} egg
 * @param {Tasks["pictures"]["input"]} asked
 * @returns {Tasks["pictures"]["output"]}
 */
function drawPictures(egg, { size, only }) {
  const drawn = [];
  /** @type {Set<PictureDrawing>} */
  const wanted = new Set();
  for (let index = 0; index < egg.pictureCount; index++) {
    const shown = only === undefined || only === index;
    const picture = shown ? egg.eggPicture(index, size) : null;
    // Not drawn where the drawing it takes is not there yet.
    const drawing = shown && !picture ? egg.eggPictureDrawing(index, size) : null;
    if (drawing) wanted.add(drawing);
    drawn.push(picture);
  }
  return wanted.size ? { wanted: [...wanted] } : { drawn };
}

/**
 * The longest part of what was put into a description that fits between
 * what was kept before and after it. The page hands over at most what could
 * fit, so this takes time in proportion to the limit.
 * @param {EggLogic} egg
 * @param {Tasks["fit"]["input"]} parts
 */
function fit(egg, { before, added: put, after }) {
  const added = [...put];
  /** @param {number} count */
  const joined = (count) => before + added.slice(0, count).join("") + after;
  let [low, high] = [0, added.length];
  while (low < high) {
    const middle = Math.ceil((low + high) / 2);
    if (egg.descriptionLength(joined(middle)) <= egg.descriptionLimit) low = middle;
    else high = middle - 1;
  }
  const kept = joined(low);
  return { ...describe(egg, { text: kept }), text: kept, caret: before.length + added.slice(0, low).join("").length };
}

/** @param {EggLogic} egg */
function facts(egg) {
  return {
    descriptionLimit: egg.descriptionLimit,
    pictureNames: egg.pictureNames(),
    /** @type {[string, string]} */
    unpacked: [egg.unpackedMotherName, egg.unpackedFatherName],
    unpackingMarker: egg.unpackingMarkerName,
    eggExtension: egg.eggExtension,
    unpackSteps: { pair: egg.unpackSteps(true), mother: egg.unpackSteps(false) },
    kinds: { warnings: egg.warningKinds(), damage: egg.damageKinds() },
    sizeWords: egg.sizeWords(),
    geneticsWords: egg.geneticsWords(),
    findingsWords: egg.findingsWords(),
  };
}

/**
 * The rule of files given together, each file known by its first bytes.
 * @param {EggLogic} egg
 * @param {Tasks["given"]["input"]} input
 * @returns {Tasks["given"]["output"]}
 */
function given(egg, { given: items, how, zone }) {
  return egg.planGivenFiles(items.map(({ name, file, folder }) => {
    let first = null;
    try {
      if (file) first = bytesOf(file, 0, 4);
    } catch {
      // Told as a file that cannot be read.
    }
    return { name, first, folder };
  }), how, zone);
}

/**
 * @param {EggLogic} egg
 * @param {{ text: string }} described
 * @returns {Counted}
 */
function describe(egg, { text }) {
  return { length: egg.descriptionLength(text), lost: egg.charactersEggCannotHold(text) };
}

/** @type {{ [T in TaskName]: (egg: EggLogic, input: Tasks[T]["input"]) => Tasks[T]["output"] }} */
const work = {
  check: (egg, { file }) => geneticsKind(egg, file),
  describe,
  make: makeEgg,
  makeDownload: (egg, choices) => {
    const made = makeEgg(egg, choices);
    return made.refused ? made : { address: URL.createObjectURL(made.blob), whole: made.whole };
  },
  letGo: (_, { address }) => {
    URL.revokeObjectURL(address);
    return null;
  },
  read: (egg, { file }) => forThePage(egg, readEgg(egg, file)),
  pictures: drawPictures,
  takePictures: (egg, { drawing, set }) => {
    if (!egg.takePictures(drawing, new Uint8Array(set))) throw new Error("not the pictures");
    return null;
  },
  fit,
  facts,
  unfinishedName: (egg, { name }) => egg.unfinishedName(name),
  given,
  eggName: (egg, { mother }) => egg.eggNameFor(mother),
};

/** @param {unknown} error */
const outOfMemory = (error) => error instanceof RangeError && /memory|alloc/i.test(error.message);

/**
 * @template {TaskName} T
 * @param {EggLogic} egg
 * @param {Request<T>} request
 */
const done = (egg, { task, input }) => work[task](egg, input);

self.onmessage = async (/** @type {MessageEvent<Request | Start>} */ { data }) => {
  if ("logic" in data) return logicGiven(data.logic);
  /** @type {Answer} */
  let answer;
  try {
    answer = { id: data.id, output: done(await logic, data) };
  } catch (error) {
    answer = { id: data.id, failure: outOfMemory(error) ? "memory" : String(error) };
  }
  self.postMessage(answer);
};
