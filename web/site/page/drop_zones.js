// Files dropped on the page. On a field's zone, the first goes into that
// field. Anywhere else, as on the desktop's window: an egg opens in the
// viewer, two genetics files become mother and father, and the browser never
// leaves the page for a dropped file.
import { ask, failureText } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { tell } from "./messages.js";

/** @param {DragEvent} event */
const carriesFiles = (event) => event.dataTransfer?.types.includes("Files") ?? false;

/**
 * @param {HTMLElement} zone
 * @param {(file: File) => void} take
 */
export function acceptDrops(zone, take) {
  zone.addEventListener("dragover", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    zone.classList.add("dragging");
  });
  zone.addEventListener("dragleave", () => zone.classList.remove("dragging"));
  zone.addEventListener("drop", (event) => {
    zone.classList.remove("dragging");
    const file = event.dataTransfer?.files[0];
    if (!file) return;
    event.preventDefault();
    event.stopPropagation();
    take(file);
  });
}

/** @typedef {{ openEgg: (egg: File) => void, chooseGenetics: (mother: File, father: File) => void }} Takers */

/**
 * @param {File[]} files
 * @param {Takers} takers
 */
async function sortOut(files, { openEgg, chooseGenetics }) {
  const kinds = await Promise.all(files.map((file) => ask("kindOf", { file })));
  const egg = files.find((_, index) => kinds[index] === "egg");
  const genetics = files.filter((_, index) => kinds[index] === "genetics");
  const other = files.find((_, index) => kinds[index] === "other");
  if (egg) openEgg(egg);
  else if (genetics.length >= 2) chooseGenetics(genetics[0], genetics[1]);
  else if (genetics.length === 1) tell(qsTranslate("Messages", "Please drop your genetics file in the vicinity of one or other of the file boxes."), "error");
  else if (other) tell(qsTranslate("Messages", "%1: it is neither a Vivlings 2 egg nor a genetics file"), "error", other.name);
}

/** @param {Takers} takers */
export function acceptDropsAnywhere(takers) {
  document.addEventListener("dragover", (event) => {
    if (carriesFiles(event)) event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    sortOut([...event.dataTransfer?.files ?? []], takers).catch((failure) => tell(failureText(failure), "error"));
  });
}
