// What an egg holds, in the desktop viewer's words.
import { arg, qsTranslate, sizeText } from "./texts.js";
import { pictureName } from "./picture_choice.js";
import { facts } from "./facts.js";

/** @import { ReadContents, Sized } from "../../types/worker_tasks" */
/** @import { Finding, GeneticsBlock } from "../../wasm/egg_logic" */

/** @param {Sized<GeneticsBlock> | Sized<Finding>} found */
const size = (found) => sizeText(found.rounded, "size" in found ? found.size : found.value);

/** @param {number} gender */
export function genderText(gender) {
  return [qsTranslate("hatchlex::EggViewer", "Random"), qsTranslate("hatchlex::EggViewer", "Male"), qsTranslate("hatchlex::EggViewer", "Female")][gender] ?? arg(qsTranslate("hatchlex::EggViewer", "Unknown (%1)"), gender);
}

/** @param {number} picture */
export function pictureText(picture) {
  return picture < facts.pictureNames.length ? pictureName(picture)
    : arg(qsTranslate("hatchlex::EggViewer", "None of the 17: the egg stores picture number %1, where they are stored as 0 to 16"), picture);
}

/**
 * The description's start as the worker cut it, and how many characters
 * more it holds.
 * @param {ReadContents["description"]} description
 */
export function descriptionText({ shown, more }) {
  if (shown === "") return qsTranslate("hatchlex::EggViewer", "None", "no description");
  if (more === 0) return shown;
  return `${shown}…\n${arg(qsTranslate("WebPage", "%1 more characters are not shown."), more)}`;
}

/** @param {Sized<GeneticsBlock> | undefined} block */
export function geneticsText(block) {
  return block ? arg(qsTranslate("hatchlex::EggViewer", "%1; its file's name begins \"%2\""), size(block), block.name)
    : qsTranslate("hatchlex::EggViewer", "None", "no father");
}

// Each kind the egg logic can report has its words: a kind without them is
// an error, never another kind's text.
/** @typedef {(amount: string) => string} Words */
/** @type {Record<string, (value: number, amount: string) => string>} */
const warningTexts = {
  UnknownGender: (value) => arg(qsTranslate("hatchlex::EggViewer", "Gender %1 is none of random (0), male (1), female (2)."), value),
  UnknownPicture: (value) => arg(qsTranslate("hatchlex::EggViewer", "Egg picture %1 is past the last one (16)."), value),
  ReservedNotZero: () => qsTranslate("hatchlex::EggViewer", "Bytes 6 to 13, which eggs keep empty, are not empty."),
  LongDescription: (_, amount) => arg(qsTranslate("hatchlex::EggViewer", "The description of %1 is longer than the window writes (%2)."), amount, facts.descriptionLimit),
  MotherNotGenetics: () => qsTranslate("hatchlex::EggViewer", "The mother's genetics do not start with \"dna2\"."),
  FatherNotGenetics: () => qsTranslate("hatchlex::EggViewer", "The father's genetics do not start with \"dna2\"."),
  FatherUnnamed: () => qsTranslate("hatchlex::EggViewer", "The father's name is empty, so the game may not see the father."),
};

/** @type {Record<string, Words>} */
const damageTexts = {
  Unreadable: () => qsTranslate("WebPage", "The egg cannot be read: it was moved, changed or removed after it was chosen, or it is not open to you."),
  NotEgg: () => qsTranslate("hatchlex::EggViewer", "It is not a Vivlings 2 egg: it does not start with \"eggf\"."),
  HeadCutShort: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: its head is cut short; the file has %1, an egg's head takes 26 bytes."), amount),
  DescriptionPastEnd: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: its description of %1 runs past the end of the file."), amount),
  DescriptionTooLong: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: its description of %1 is longer than any egg's (1 MiB at most)."), amount),
  NoMotherSize: () => qsTranslate("hatchlex::EggViewer", "The egg is damaged: it ends before the size of the mother's genetics."),
  MotherPastEnd: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: the mother's genetics of %1 run past the end of the file."), amount),
  FatherNotHeld: () => qsTranslate("hatchlex::EggViewer", "The egg is damaged: it names a father but holds no father's genetics."),
  FatherSizeCutShort: () => qsTranslate("hatchlex::EggViewer", "The egg is damaged: it ends inside the size of the father's genetics."),
  FatherPastEnd: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: the father's genetics of %1 run past the end of the file."), amount),
  BytesAfterMother: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: %1 after the mother's genetics belong to no field."), amount),
  BytesAfterFather: (amount) => arg(qsTranslate("hatchlex::EggViewer", "The egg is damaged: %1 after the father's genetics belong to no field."), amount),
};

// The kinds that have words, for a check against those the egg logic has.
export const wordedKinds = { warnings: Object.keys(warningTexts), damage: Object.keys(damageTexts) };

/**
 * @template {Function} W
 * @param {Record<string, W>} texts
 * @param {string} kind
 */
function wordsOf(texts, kind) {
  if (!Object.hasOwn(texts, kind)) throw new Error(`no words for ${kind}`);
  return texts[kind];
}

/** @param {Sized<Finding>} warning */
function warningText(warning) {
  return wordsOf(warningTexts, warning.kind)(warning.value, warning.value ? size(warning) : "");
}

/** @param {Sized<Finding>[]} warnings */
export function findingsText(warnings) {
  if (warnings.length === 0) return qsTranslate("hatchlex::EggViewer", "The egg is whole, as Hatchlex makes eggs.");
  return [qsTranslate("hatchlex::EggViewer", "The egg can be read, but it is not as Hatchlex makes eggs; the game may still take it:"),
    ...warnings.map((warning) => `• ${warningText(warning)}`)].join("\n");
}

/** @param {Sized<Finding>} damage */
export function damageText(damage) {
  return wordsOf(damageTexts, damage.kind)(damage.value ? size(damage) : "");
}
