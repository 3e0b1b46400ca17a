// Files the system opens with the installed page ("Open with", a
// double-click), where the browser lets a page handle file types: taken as
// the desktop program takes files given to it, in the window already open.
import { qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { failureText } from "./worker_client.js";
import { takeGiven } from "./given_files.js";

/** @import { Takers } from "./given_files.js" */

/** @param {readonly FileSystemHandle[]} handles */
async function filesOf(handles) {
  /** @type {File[]} */
  const files = [];
  /** @type {string[]} */
  const folders = [];
  for (const handle of handles) {
    if (!(handle instanceof FileSystemFileHandle)) {
      folders.push(handle.name);
      continue;
    }
    try {
      files.push(await handle.getFile());
    } catch {
      tell(qsTranslate("Messages", "%1: %2"), "error", handle.name, qsTranslate("Messages", "Unable to open the file"));
    }
  }
  return { files, folders };
}

/** @param {Takers} takers */
export function openLaunchedFiles(takers) {
  window.launchQueue?.setConsumer((launched) => {
    if (launched.files.length === 0) return;
    filesOf(launched.files).then((given) => takeGiven(given, takers, "mother"))
      .catch((failure) => tell(failureText(failure), "error"));
  });
}
