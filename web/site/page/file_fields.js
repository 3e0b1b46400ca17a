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

export function setUpFileFields() {
  for (const field of fields) {
    const input = document.getElementById(field);
    document.getElementById(`${field}-button`).addEventListener("click", () => input.click());
    input.addEventListener("change", showChosenNames);
  }
}
