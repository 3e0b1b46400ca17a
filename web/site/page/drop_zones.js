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
 * What a drop holds, its folders apart: a browser hands a dropped folder
 * over as a file that cannot be read. Asked during the drop itself, since
 * its items are gone after it.
 * @param {DragEvent} event
 */
function dropped(event) {
  /** @type {File[]} */
  const files = [];
  /** @type {string[]} */
  const folders = [];
  for (const item of event.dataTransfer?.items ?? []) {
    const entry = item.kind === "file" ? item.webkitGetAsEntry() : null;
    const file = item.getAsFile();
    if (entry?.isDirectory) folders.push(entry.name);
    else if (file) files.push(file);
  }
  return { files, folders };
}

/** @param {string} name */
const tellFolder = (name) => tell(qsTranslate("WebPage", "%1: it is a folder, not a file"), "error", name);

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
    const { files: [file], folders: [folder] } = dropped(event);
    if (!file && folder === undefined) return;
    event.preventDefault();
    event.stopPropagation();
    if (file) take(file);
    else tellFolder(folder);
  });
}

/** @typedef {{ openEgg: (egg: File) => void, chooseGenetics: (mother: File, father: File) => void }} Takers */

/**
 * @param {{ files: File[], folders: string[] }} given
 * @param {Takers} takers
 */
async function sortOut({ files, folders }, { openEgg, chooseGenetics }) {
  const kinds = await Promise.all(files.map((file) => ask("kindOf", { file })));
  const egg = files.find((_, index) => kinds[index] === "egg");
  const genetics = files.filter((_, index) => kinds[index] === "genetics");
  const other = files.find((_, index) => kinds[index] === "other");
  if (egg) return openEgg(egg);
  if (genetics.length >= 2) {
    chooseGenetics(genetics[0], genetics[1]);
    if (genetics.length > 2) tell(qsTranslate("Messages", "Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: \r\nMother: %1\r\nFather: %2"), "error", genetics[0].name, genetics[1].name);
  } else if (genetics.length === 1) {
    tell(qsTranslate("Messages", "Please drop your genetics file in the vicinity of one or other of the file boxes."), "error");
  } else if (other) {
    tell(qsTranslate("Messages", "%1: it is neither a Vivlings 2 egg nor a genetics file"), "error", other.name);
  } else if (folders.length > 0) {
    tellFolder(folders[0]);
  }
}

/** @param {Takers} takers */
export function acceptDropsAnywhere(takers) {
  document.addEventListener("dragover", (event) => {
    if (carriesFiles(event)) event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    sortOut(dropped(event), takers).catch((failure) => tell(failureText(failure), "error"));
  });
}
