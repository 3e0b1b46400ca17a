// Files given to the page at once, dropped outside its fields or opened
// from the system, taken as the desktop program takes them: an egg opens in
// the viewer, two genetics files become mother and father (of more, the
// first two, said so), and anything else is told why not.
import { ask } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { answer, tell } from "./messages.js";

/** @typedef {{ openEgg: (egg: File) => void, chooseGenetics: (mother: File, father?: File) => void }} Takers */

/**
 * @param {string} name
 * @param {string} [place] the answer's box of the field it was dropped on; the page's bar where none
 */
export function tellFolder(name, place) {
  const text = qsTranslate("WebPage", "%1: it is a folder, not a file");
  if (place) answer(place, text, "error", name);
  else tell(text, "error", name);
}

/**
 * @param {{ files: File[], folders: string[] }} given
 * @param {Takers} takers
 * @param {"mother" | "near a field"} lone where one genetics file goes: the
 *   mother, as when the system opens it; dropped, it belongs near a field
 */
export async function takeGiven({ files, folders }, { openEgg, chooseGenetics }, lone) {
  const kinds = await Promise.all(files.map((file) => ask("kindOf", { file })));
  const egg = files.find((_, index) => kinds[index] === "egg");
  const genetics = files.filter((_, index) => kinds[index] === "genetics");
  const other = files.find((_, index) => kinds[index] === "other");
  if (egg) return openEgg(egg);
  if (genetics.length >= 2) {
    chooseGenetics(genetics[0], genetics[1]);
    if (genetics.length > 2) tell(qsTranslate("Messages", "Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: \r\nMother: %1\r\nFather: %2"), "error", genetics[0].name, genetics[1].name);
  } else if (genetics.length === 1 && lone === "mother") {
    chooseGenetics(genetics[0]);
  } else if (genetics.length === 1) {
    tell(qsTranslate("Messages", "Please drop your genetics file in the vicinity of one or other of the file boxes."), "error");
  } else if (other) {
    tell(qsTranslate("Messages", "%1: it is neither a Vivlings 2 egg nor a genetics file"), "error", other.name);
  } else if (folders.length > 0) {
    tellFolder(folders[0]);
  }
}
