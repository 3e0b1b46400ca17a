// A file field in the page's words: a button that opens the browser's
// chooser, and the chosen file's name ("[None]" until there is one). The
// browser's own file input would speak the browser's language instead.
import { qsTranslate } from "./texts.js";

const fields = ["mother", "father", "egg"];
const shownName = { mother: "mother-name", father: "father-name", egg: "egg-name-shown" };

export function showChosenNames() {
  for (const field of fields) {
    const file = document.getElementById(field).files[0];
    document.getElementById(shownName[field]).textContent = file ? file.name : qsTranslate("Messages", "[None]");
  }
}

// A file given to a field as its chooser would give it: a drop, or files
// dropped anywhere on the page.
export function giveFile(field, file) {
  const list = new DataTransfer();
  list.items.add(file);
  document.getElementById(field).files = list.files;
  document.getElementById(field).dispatchEvent(new Event("change"));
}

export function setUpFileFields() {
  for (const field of fields) {
    const input = document.getElementById(field);
    document.getElementById(`${field}-button`).addEventListener("click", () => input.click());
    input.addEventListener("change", showChosenNames);
  }
}
