// A file field in the page's words: a button that opens the browser's
// chooser, and the name of the file the field took ("[None]" until it took
// one). The browser's own file input would speak the browser's language
// instead. A field takes a file only once its owner found it fit: a file
// refused leaves the field as it was, as the desktop's open command does.
import { qsTranslate } from "./texts.js";
import { button, element, input } from "./elements.js";

/** @typedef {"mother" | "father" | "egg"} Field */
/** @type {Record<Field, string>} */
const shownName = { mother: "mother-name", father: "father-name", egg: "egg-name-shown" };
const fields = /** @type {Field[]} */ (Object.keys(shownName));
/** @type {Record<Field, File | null>} */
const taken = { mother: null, father: null, egg: null };

export function showChosenNames() {
  for (const field of fields) element(shownName[field]).textContent = taken[field]?.name ?? qsTranslate("Messages", "[None]");
}

/** @param {Field} field */
export const takenFile = (field) => taken[field];

/**
 * @param {Field} field
 * @param {File | null} file null where the field gives up the one it took
 */
export function take(field, file) {
  taken[field] = file;
  showChosenNames();
}

/**
 * The file the chooser (or a drop) just put into the field's input, which
 * then lets it go: choosing the same file again, changed since, is a change.
 * @param {Field} field
 */
export function chosenFile(field) {
  const file = input(field).files?.[0];
  input(field).value = "";
  return file;
}

/**
 * A file given to a field as its chooser would give it: a drop, or files
 * dropped anywhere on the page.
 * @param {Field} field
 * @param {File} file
 */
export function giveFile(field, file) {
  const list = new DataTransfer();
  list.items.add(file);
  input(field).files = list.files;
  input(field).dispatchEvent(new Event("change"));
}

export function setUpFileFields() {
  for (const field of fields) button(`${field}-button`).addEventListener("click", () => input(field).click());
}
