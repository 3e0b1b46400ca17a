// "Unpack": the egg's genetics into a folder the player picks, by the
// desktop's rule: the folder never keeps this egg's mother beside an earlier
// egg's father, and a failure half way leaves a marker that the next unpack
// there asks about. Where the browser has no folder picker, as downloads.
import { arg, qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { facts } from "./facts.js";
import { download, hasFolderPicker, savingFailure } from "./saving.js";

async function holds(folder, name) {
  try {
    await folder.getFileHandle(name);
    return true;
  } catch {
    return false;
  }
}

async function removeIfThere(folder, name) {
  try {
    await folder.removeEntry(name);
  } catch (error) {
    if (error.name !== "NotFoundError") throw error;
  }
}

function question(cutShort, folder) {
  const text = cutShort ? qsTranslate("Messages", "The folder \"%1\" holds the genetics of an unpack that was cut short, which may not belong together.\r\nReplace them with this egg's genetics?")
    : qsTranslate("Messages", "The folder \"%1\" already holds a mother.gen or father.gen.\r\nReplace them with this egg's genetics?");
  return arg(text, folder.name);
}

// Each file written whole into the browser's file beside its name, none of
// them in place yet; a failure takes back what it made.
async function writeAll(folder, genetics) {
  const written = [];
  let name;
  try {
    for (const [fileName, blob] of genetics) {
      name = fileName;
      const existed = await holds(folder, name);
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      written.push({ name, writable, existed });
      await blob.stream().pipeTo(writable, { preventClose: true });
    }
    return written;
  } catch (error) {
    for (const file of written) {
      await file.writable.abort().catch(() => {});
      if (!file.existed) await removeIfThere(folder, file.name).catch(() => {});
    }
    throw Object.assign(error, { fileName: name });
  }
}

async function intoFolder(folder, genetics) {
  const [, fatherName] = facts.unpacked;
  const written = await writeAll(folder, genetics);
  // From here a failure may leave files of two eggs: the marker says so.
  const marker = await (await folder.getFileHandle(facts.unpackingMarker, { create: true })).createWritable();
  await marker.close();
  let placing = fatherName;
  try {
    if (genetics.length === 1) await removeIfThere(folder, fatherName);
    for (const file of written.reverse()) {
      placing = file.name;
      await file.writable.close();
    }
  } catch (error) {
    for (const file of written) await file.writable.abort().catch(() => {});
    throw Object.assign(error, { fileName: placing, mixed: true });
  }
  await removeIfThere(folder, facts.unpackingMarker).catch(() => {});
}

async function pickFolder() {
  try {
    return await window.showDirectoryPicker({ mode: "readwrite" });
  } catch (error) {
    if (error.name === "AbortError") return null;
    throw error;
  }
}

export async function unpack({ file, contents: { mother, father } }) {
  const part = ({ offset, size }) => file.slice(offset, offset + size, "application/octet-stream");
  const genetics = [[facts.unpacked[0], part(mother)], ...(father ? [[facts.unpacked[1], part(father)]] : [])];
  const names = genetics.map(([name]) => name).join(", ");
  if (!hasFolderPicker) {
    genetics.forEach(([name, blob]) => download(blob, name));
    return tell(arg(qsTranslate("WebPage", "Your browser is saving %1 in its downloads."), names));
  }
  let folder;
  try {
    folder = await pickFolder();
    if (!folder) return;
    const cutShort = await holds(folder, facts.unpackingMarker);
    const held = cutShort || (await Promise.all(facts.unpacked.map((name) => holds(folder, name)))).includes(true);
    if (held && !window.confirm(question(cutShort, folder).replace(/\r\n/g, "\n"))) return;
    await intoFolder(folder, genetics);
  } catch (error) {
    const name = error.fileName ?? facts.unpacked[0];
    return tell(error.mixed ? arg(qsTranslate("WebPage", "%1 was not saved, so the genetics in \"%2\" may not belong together: unpack the egg again."), name, folder.name)
      : arg(savingFailure(error), name), "error");
  }
  tell(arg(father ? qsTranslate("Messages", "The egg's genetics are in \"%1\": mother.gen and father.gen.")
    : qsTranslate("Messages", "The egg's genetics are in \"%1\": mother.gen."), folder.name));
}
