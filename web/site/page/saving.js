// Saves what the page made under a name the player chooses: the browser's
// save picker where it has one, a download otherwise. Written through the
// picker, a file takes its place only once all of it is written.
import { qsTranslate } from "./texts.js";

export const hasSavePicker = typeof window.showSaveFilePicker === "function";
export const hasFolderPicker = typeof window.showDirectoryPicker === "function";

/**
 * Null where the player closed the picker.
 * @param {Blob} blob
 * @param {string} suggestedName
 * @param {{ description: string, accept: Record<string, string[]> }} type
 */
export async function saveWithPicker(blob, suggestedName, type) {
  if (!window.showSaveFilePicker) throw new Error("no save picker");
  let handle;
  try {
    handle = await window.showSaveFilePicker({ suggestedName, types: [type] });
  } catch (error) {
    if (error instanceof DOMException && error.name === "AbortError") return null;
    throw error;
  }
  // The picker makes the file it names: one it made (empty) goes again
  // when the egg cannot be written whole, where the browser can remove it.
  const made = (await handle.getFile()).size === 0;
  try {
    await writeWhole(handle, blob);
  } catch (error) {
    if (made) await handle.remove?.().catch(() => {});
    throw error;
  }
  return handle.name;
}

/**
 * Writes blob into the browser's file beside handle's, which takes its place
 * only once every byte arrived: a file that changed under the blob may end
 * its stream early without an error, so the bytes are counted, and a read
 * that fails is told as the file's, not the browser's.
 * @param {FileSystemFileHandle} handle
 * @param {Blob} blob
 */
export async function writeWhole(handle, blob) {
  const changed = () => new DOMException("a file changed while it was read", "NotReadableError");
  const source = blob.stream().getReader();
  let arrived = 0;
  /** @type {ReadableStream<Uint8Array>} */
  const counted = new ReadableStream({
    async pull(controller) {
      /** @type {ReadableStreamReadResult<Uint8Array>} */
      let read;
      try {
        read = await source.read();
      } catch {
        throw changed();
      }
      if (read.done) return controller.close();
      arrived += read.value.byteLength;
      controller.enqueue(read.value);
    },
    cancel: (reason) => source.cancel(reason),
  });
  const writable = await handle.createWritable();
  try {
    await counted.pipeTo(writable, { preventClose: true });
    if (arrived !== blob.size) throw changed();
  } catch (error) {
    await writable.abort().catch(() => {});
    throw error;
  }
  await writable.close();
}

// A download's bytes are the browser's once the click has started it: its
// address goes soon after, so that a player making egg after egg does not
// keep them all. A second is past when any of the three engines asks for it.
const downloadTaken = 1000;

/**
 * @param {string} address
 * @param {string} name
 * @param {() => void} letGo frees the address and what it holds
 */
export function downloadFrom(address, name, letGo) {
  const link = document.createElement("a");
  link.href = address;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(letGo, downloadTaken);
}

/**
 * @param {Blob} blob
 * @param {string} name
 */
export function download(blob, name) {
  const address = URL.createObjectURL(blob);
  downloadFrom(address, name, () => URL.revokeObjectURL(address));
}

/**
 * The browser's own words are English: the page says it in the player's.
 * @param {unknown} error
 */
export function savingFailure(error) {
  switch (error instanceof DOMException ? error.name : "") {
    case "NotReadableError":
    case "NotFoundError":
      return qsTranslate("WebPage", "%1 was not saved: a file it is made from was moved, changed or removed after it was chosen. Nothing was written.");
    case "QuotaExceededError":
      return qsTranslate("WebPage", "%1 was not saved: there is no room for it. Nothing was written.");
    case "NotAllowedError":
    case "NoModificationAllowedError":
    case "InvalidModificationError":
      return qsTranslate("WebPage", "%1 was not saved: the browser may not write there. Nothing was written.");
    default:
      return qsTranslate("WebPage", "%1 was not saved: the browser could not write it. Nothing was written.");
  }
}
