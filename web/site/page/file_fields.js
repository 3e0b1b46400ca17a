// A file field in the page's words: a button that opens the browser's
// chooser, and the chosen file's name ("[None]" until there is one). The
// browser's own file input would speak the browser's language instead.
import { qsTranslate } from "./texts.js";
import { button, element, input } from "./elements.js";

/** @typedef {"mother" | "father" | "egg"} Field */
/** @type {Record<Field, string>} */
const shownName = { mother: "mother-name", father: "father-name", egg: "egg-name-shown" };
const fields = /** @type {Field[]} */ (Object.keys(shownName));

export function showChosenNames() {
  for (const field of fields) {
    const file = input(field).files?.[0];
    element(shownName[field]).textContent = file ? file.name : qsTranslate("Messages", "[None]");
  }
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
  for (const field of fields) {
    button(`${field}-button`).addEventListener("click", () => input(field).click());
    input(field).addEventListener("change", showChosenNames);
  }
}
