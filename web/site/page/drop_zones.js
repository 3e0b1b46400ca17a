// Files dropped on the page, taken as the desktop's window takes a drop
// (given_files.js): on a field's zone, as on that field; anywhere else, as
// away from the fields. The browser never leaves the page for a dropped file.
import { failureText } from "./worker_client.js";
import { tell } from "./messages.js";
import { element } from "./elements.js";
import { takeGiven } from "./given_files.js";

/** @import { Given } from "../../types/worker_tasks" */
/** @import { DropZone } from "../../wasm/egg_logic" */
/** @import { Answered, Takers } from "./given_files.js" */

/** @param {DragEvent} event */
const carriesFiles = (event) => event.dataTransfer?.types.includes("Files") ?? false;

/**
 * What a drop holds, in its order, a folder as one: a browser hands a
 * dropped folder over as a file that cannot be read. Asked during the drop
 * itself, since its items are gone after it.
 * @param {DragEvent} event
 */
function dropped(event) {
  /** @type {Given[]} */
  const given = [];
  for (const item of event.dataTransfer?.items ?? []) {
    const entry = item.kind === "file" ? item.webkitGetAsEntry() : null;
    const file = item.getAsFile();
    if (entry?.isDirectory) given.push({ name: entry.name, file: null, folder: true });
    else if (file) given.push({ name: file.name, file, folder: false });
  }
  return given;
}

/**
 * @param {DragEvent} event
 * @param {Takers} takers
 * @param {DropZone} zone
 * @param {Answered | null} place the box of the answers of the field dropped on; the page's bar where none
 */
function take(event, takers, zone, place) {
  const given = dropped(event);
  if (given.length === 0) return;
  event.preventDefault();
  event.stopPropagation();
  takeGiven(given, takers, "dropped", zone, place).catch((failure) => tell(failureText(failure), "error"));
}

/**
 * @param {HTMLElement} zone
 * @param {DropZone} field the field it stands for, or none
 * @param {Answered} place the box of its answers
 * @param {Takers} takers
 */
function acceptDrops(zone, field, place, takers) {
  zone.addEventListener("dragover", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    zone.classList.add("dragging");
  });
  zone.addEventListener("dragleave", () => zone.classList.remove("dragging"));
  zone.addEventListener("drop", (event) => {
    zone.classList.remove("dragging");
    take(event, takers, field, place);
  });
}

/** @param {Takers} takers */
export function acceptDropsAnywhere(takers) {
  acceptDrops(element("mother-zone"), "mother", "mother-answer", takers);
  acceptDrops(element("father-zone"), "father", "father-answer", takers);
  acceptDrops(element("egg-zone"), "neither", "egg-answer", takers);
  document.addEventListener("dragover", (event) => {
    if (carriesFiles(event)) event.preventDefault();
  });
  document.addEventListener("drop", (event) => {
    if (!carriesFiles(event)) return;
    event.preventDefault();
    take(event, takers, "neither", null);
  });
}
