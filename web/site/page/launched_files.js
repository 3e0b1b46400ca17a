// Files the system opens with the installed page ("Open with", a
// double-click), where the browser lets a page handle file types: taken as
// the desktop program takes files given to it, in the window already open.
import { tell } from "./messages.js";
import { failureText } from "./worker_client.js";
import { takeGiven } from "./given_files.js";

/** @import { Given } from "../../types/worker_tasks" */
/** @import { Takers } from "./given_files.js" */

/**
 * A file that cannot be had is given with none, so that it is told of.
 * @param {readonly FileSystemHandle[]} handles
 */
async function givenOf(handles) {
  /** @type {Given[]} */
  const given = [];
  for (const handle of handles) {
    const folder = !(handle instanceof FileSystemFileHandle);
    let file = null;
    try {
      if (handle instanceof FileSystemFileHandle) file = await handle.getFile();
    } catch {
      // Said as a file that cannot be opened.
    }
    given.push({ name: handle.name, file, folder });
  }
  return given;
}

/** @param {Takers} takers */
export function openLaunchedFiles(takers) {
  window.launchQueue?.setConsumer((launched) => {
    if (launched.files.length === 0) return;
    givenOf(launched.files).then((given) => takeGiven(given, takers, "opened"))
      .catch((failure) => tell(failureText(failure), "error"));
  });
}
