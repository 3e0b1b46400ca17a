// What an egg holds, in the desktop viewer's words. What the egg logic
// reports (its kinds, sizes, a genetics file) it words with the file layer's
// table, which it hands over and the page translates as the desktop does.
import { arg, qsTranslate } from "./texts.js";
import { pictureName } from "./picture_choice.js";
import { facts } from "./facts.js";

/** @import { ReadContents, Sized } from "../../types/worker_tasks" */
/** @import { Finding, GeneticsBlock, KindWords, RoundedSize, Words } from "../../wasm/egg_logic" */

/** @param {Words} words */
const translated = ({ context, english, disambiguation }) => qsTranslate(context, english, disambiguation);

/**
 * A size as the desktop shows it, in the player's decimal sign.
 * @param {RoundedSize} rounded
 * @param {number} bytes
 */
function sizeText({ unit, tenths }, bytes) {
  if (bytes === 1) return translated(facts.sizeWords.oneByte);
  const words = translated(facts.sizeWords.units[unit]);
  if (unit === "Bytes") return arg(words, bytes);
  return arg(words, (tenths / 10).toLocaleString(document.documentElement.lang, { minimumFractionDigits: 1,
    maximumFractionDigits: 1, useGrouping: false }), bytes);
}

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

/**
 * @param {Sized<GeneticsBlock> | undefined} block
 * @param {0 | 1} parent the mother's, or the father's
 */
export function geneticsText(block, parent) {
  return block ? arg(translated(facts.geneticsWords[parent]), size(block), block.name)
    : qsTranslate("hatchlex::EggViewer", "None", "no father");
}

/**
 * A kind's words with what fills them. Where the egg logic could not read
 * the egg, the browser gives no reason: the page says what happens then.
 * @param {KindWords[]} kinds
 * @param {Sized<Finding>} found
 */
function kindText(kinds, found) {
  const words = kinds.find(({ kind }) => kind === found.kind);
  if (!words) throw new Error(`no words for ${found.kind}`);
  const text = translated(words);
  switch (words.arguments) {
    case "None": return text;
    case "Number": return arg(text, found.value);
    case "Size": return arg(text, size(found));
    case "SizeAndLimit": return arg(text, size(found), facts.descriptionLimit);
    case "Reason": return arg(text, qsTranslate("WebPage", "it was moved, changed or removed after it was chosen, or it is not open to you."));
  }
}

/** @param {Sized<Finding>[]} warnings */
export function findingsText(warnings) {
  if (warnings.length === 0) return translated(facts.findingsWords[0]);
  return [translated(facts.findingsWords[1]),
    ...warnings.map((warning) => `• ${kindText(facts.kinds.warnings, warning)}`)].join("\n");
}

/** @param {Sized<Finding>} damage */
export function damageText(damage) {
  return kindText(facts.kinds.damage, damage);
}
