// Saves what the page made under a name the player chooses: the browser's
// save picker where it has one, a download otherwise. Written through the
// picker, a file takes its place only once all of it is written.
import { qsTranslate } from "./texts.js";

export const hasSavePicker = typeof window.showSaveFilePicker === "function";
export const hasFolderPicker = typeof window.showDirectoryPicker === "function";

// False where the player closed the picker.
export async function saveWithPicker(blob, suggestedName, type) {
  let handle;
  try {
    handle = await window.showSaveFilePicker({ suggestedName, types: [type] });
  } catch (error) {
    if (error.name === "AbortError") return null;
    throw error;
  }
  await writeInto(handle, blob);
  return handle.name;
}

export async function writeInto(handle, blob) {
  const writable = await handle.createWritable();
  // pipeTo closes the file once all is written, and discards it on a failure.
  await blob.stream().pipeTo(writable);
}

export function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60_000);
}

// The browser's own words are English: the page says it in the player's.
export function savingFailure(error) {
  switch (error.name) {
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
