// "Unpack": the egg's genetics into a folder the player picks, by the
// desktop's protocol, whose steps and names the egg logic gives
// (docs/maintaining.md): each file written whole under an unfinished name,
// then placed under the marker; a failure half way leaves the marker, which
// the next unpack there asks about. Where the browser has no folder picker,
// as downloads.
import { qsTranslate } from "./texts.js";
import { answer, worded } from "./messages.js";
import { dialog, element } from "./elements.js";
import { facts } from "./facts.js";
import { ask } from "./worker_client.js";
import { download, hasFolderPicker, savingFailure, writeWhole } from "./saving.js";

/** @import { ReadContents } from "../../types/worker_tasks" */

/** What stands where a file of the egg goes, so that nothing is written. */
class InTheWay extends Error {
  /**
   * @param {string} fileName
   * @param {"folder" | "kept"} why a folder of that name, or a file the browser may not remove
   */
  constructor(fileName, why) {
    super(fileName);
    this.fileName = fileName;
    this.why = why;
  }
}

/**
 * @param {FileSystemDirectoryHandle} folder
 * @param {string} name
 * @returns {Promise<boolean>} whether a file of that name is there; a folder of that name is in the way
 */
async function holdsFile(folder, name) {
  try {
    await folder.getFileHandle(name);
    return true;
  } catch (error) {
    if (error instanceof DOMException && error.name === "NotFoundError") return false;
    if (error instanceof DOMException && error.name === "TypeMismatchError") throw new InTheWay(name, "folder");
    throw error;
  }
}

/**
 * @param {FileSystemDirectoryHandle} folder
 * @param {string} name
 * @returns {Promise<boolean>} whether there was one
 */
async function removeFile(folder, name) {
  if (!(await holdsFile(folder, name))) return false;
  try {
    await folder.removeEntry(name);
  } catch {
    throw new InTheWay(name, "kept");
  }
  return true;
}

/**
 * Asked in the page, in its language, as the desktop asks: No unless the
 * player says Yes, Escape included. The browser keeps the focus in the
 * question while it is open and gives it back when it closes.
 * @param {boolean} cutShort
 * @param {FileSystemDirectoryHandle} folder
 * @returns {Promise<boolean>}
 */
function replaceAnswered(cutShort, folder) {
  const text = cutShort ? qsTranslate("Messages", "The folder \"%1\" holds the genetics of an unpack that was cut short, which may not belong together.\r\nReplace them with this egg's genetics?")
    : qsTranslate("Messages", "The folder \"%1\" already holds a mother.gen or father.gen.\r\nReplace them with this egg's genetics?");
  element("replace-text").replaceChildren(worded(text, folder.name));
  const question = dialog("replace-question");
  // Escape leaves the answer before it in Firefox.
  question.returnValue = "";
  question.showModal();
  return new Promise((resolve) => {
    question.addEventListener("close", () => resolve(question.returnValue === "yes"), { once: true });
  });
}

/** A failure, with the name of the file it kept from its place and whether the folder may now hold two eggs' genetics. */
class UnpackFailure extends Error {
  /**
   * @param {unknown} cause
   * @param {string} fileName
   * @param {boolean} mixed
   */
  constructor(cause, fileName, mixed) {
    super(fileName, { cause });
    this.fileName = fileName;
    this.mixed = mixed;
  }
}

/**
 * Takes the egg logic's steps with what is there to be replaced, as the
 * question before them settled; a marker found is a crash's, which it takes over.
 * @param {FileSystemDirectoryHandle} folder
 * @param {Map<string, Blob>} genetics by the names they take
 */
async function intoFolder(folder, genetics) {
  /** @type {Map<string, FileSystemFileHandle>} */
  const written = new Map();
  /** @type {string[]} */
  const unfinished = [];
  let name = facts.unpacked[0];
  let made = false;  // the marker is this unpack's
  let changed = false;  // a file is in place, or an earlier egg's father gone
  try {
    for (const step of facts.unpackSteps[genetics.size === 2 ? "pair" : "mother"]) {
      name = step.name;
      // The question before looked at every name (mayReplace).
      if (step.kind === "look") continue;
      if (step.kind === "mark") {
        made = !(await holdsFile(folder, name));
        if (made) await (await (await folder.getFileHandle(name, { create: true })).createWritable()).close();
      } else if (step.kind === "write") {
        unfinished.push(await ask("unfinishedName", { name }));
        const handle = await folder.getFileHandle(unfinished[unfinished.length - 1], { create: true });
        written.set(name, handle);
        await writeWhole(handle, /** @type {Blob} */ (genetics.get(name)));
      } else if (step.kind === "remove") {
        changed = await removeFile(folder, name);
      } else if (step.kind === "place") {
        // In place of the file of its name, as a rename is on the desktop.
        await /** @type {FileSystemFileHandle} */ (written.get(name)).move(name);
        changed = true;
      } else {
        // Where it cannot go, the next unpack asks about the pair: no failure of this one.
        await folder.removeEntry(name).catch(() => {});
      }
    }
  } catch (error) {
    const left = [...unfinished, ...(made && !changed ? [facts.unpackingMarker] : [])];
    await Promise.all(left.map((leftName) => folder.removeEntry(leftName).catch(() => {})));
    throw error instanceof InTheWay ? error : new UnpackFailure(error, name, changed);
  }
}

async function pickFolder() {
  if (!window.showDirectoryPicker) throw new Error("no folder picker");
  try {
    return await window.showDirectoryPicker({ mode: "readwrite" });
  } catch (error) {
    if (error instanceof DOMException && error.name === "AbortError") return null;
    throw error;
  }
}

/**
 * @param {FileSystemDirectoryHandle} folder
 * @returns {Promise<boolean>} whether to go on
 */
async function mayReplace(folder) {
  const cutShort = await holdsFile(folder, facts.unpackingMarker);
  const held = cutShort || (await Promise.all(facts.unpacked.map((name) => holdsFile(folder, name)))).includes(true);
  return !held || replaceAnswered(cutShort, folder);
}

/**
 * What an unpack says, under the egg it was of, named: the viewer may show
 * another egg by the time it ends.
 * @param {ShownEgg} egg
 * @param {string} text
 * @param {"info" | "error"} kind
 * @param {...string} values
 */
function tellOf({ file }, text, kind, ...values) {
  answer("unpack-answer", qsTranslate("Messages", "%1: %2"), kind, file.name, worded(text, ...values));
}

/** @typedef {{ file: File, contents: ReadContents }} ShownEgg */

/** @type {{ egg: ShownEgg, name: string, blob: Blob } | null} */
let toCome = null;  // the father of the egg whose mother was downloaded last

/**
 * Without a folder picker, the genetics are downloads. A browser holds a
 * second download that no click of the player's started behind a question
 * of its own, or drops it: each click of Unpack downloads one file, and says
 * what is to come.
 * @param {ShownEgg} egg
 * @param {[string, Blob][]} genetics
 */
function downloadOneAClick(egg, genetics) {
  const [name, blob] = toCome?.egg === egg ? [toCome.name, toCome.blob] : genetics[0];
  const [next] = toCome?.egg === egg ? [] : genetics.slice(1);
  toCome = next ? { egg, name: next[0], blob: next[1] } : null;
  download(blob, name);
  tellOf(egg, next ? qsTranslate("WebPage", "Your browser is saving %1 in its downloads. Press Unpack again for %2: a browser takes one file a click.")
    : qsTranslate("WebPage", "Your browser is saving %1 in its downloads."), "info", name, next?.[0] ?? "");
}

/**
 * @param {ShownEgg} egg
 * @param {InTheWay} inTheWay
 */
function tellInTheWay(egg, { fileName, why }) {
  tellOf(egg, why === "folder" ? qsTranslate("WebPage", "The egg was not unpacked: a folder named %1 is in the way. Nothing was written.")
    : qsTranslate("WebPage", "The egg was not unpacked: %1 is in the way and cannot be removed. Nothing was written."), "error", fileName);
}

/** @param {ShownEgg} egg */
export async function unpack(egg) {
  const { file, contents: { mother, father } } = egg;
  /** @param {{ offset: number, size: number }} block */
  const part = ({ offset, size }) => file.slice(offset, offset + size, "application/octet-stream");
  /** @type {[string, Blob][]} */
  const genetics = [[facts.unpacked[0], part(mother)]];
  if (father) genetics.push([facts.unpacked[1], part(father)]);
  if (!hasFolderPicker) return downloadOneAClick(egg, genetics);
  /** @type {FileSystemDirectoryHandle | null} */
  let folder = null;
  try {
    folder = await pickFolder();
    if (!folder) return;
    if (!(await mayReplace(folder))) {
      return tellOf(egg, qsTranslate("WebPage", "The egg was not unpacked: nothing in \"%1\" was changed."), "info", folder.name);
    }
    await intoFolder(folder, new Map(genetics));
  } catch (error) {
    if (error instanceof InTheWay) return tellInTheWay(egg, error);
    const failed = error instanceof UnpackFailure ? error : new UnpackFailure(error, facts.unpacked[0], false);
    return failed.mixed && folder ? tellOf(egg, qsTranslate("WebPage", "%1 was not saved, so the genetics in \"%2\" may not belong together: unpack the egg again."), "error", failed.fileName, folder.name)
      : tellOf(egg, savingFailure(failed.cause), "error", failed.fileName);
  }
  tellOf(egg, father ? qsTranslate("Messages", "The egg's genetics are in \"%1\": mother.gen and father.gen.")
    : qsTranslate("Messages", "The egg's genetics are in \"%1\": mother.gen."), "info", folder.name);
}
