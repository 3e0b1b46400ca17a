// Files dropped on the page. On a field's zone, the first goes into that
// field. Anywhere else, as on the desktop's window (given_files.js), and the
// browser never leaves the page for a dropped file.
import { failureText } from "./worker_client.js";
import { tell } from "./messages.js";
import { takeGiven, tellFolder } from "./given_files.js";

/** @import { Takers } from "./given_files.js" */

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

/**
 * @param {HTMLElement} zone
 * @param {(file: File) => void} take
 * @param {string} place the box of the field's answers
 */
export function acceptDrops(zone, take, place) {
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
    else tellFolder(folder, place);
  });
}

/** @param {Takers} takers */
export function acceptDropsAnywhere(takers) {
  document.addEventListener("dragover", (event) => {
    if (carriesFiles(event)) event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    takeGiven(dropped(event), takers, "near a field").catch((failure) => tell(failureText(failure), "error"));
  });
}
