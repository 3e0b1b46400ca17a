// "Look into an egg": what the desktop's viewer shows, and "Unpack".
import { ask } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { tell, clearMessages } from "./messages.js";
import { acceptDrops } from "./drop_zones.js";
import { drawnPictures, paint } from "./picture_choice.js";
import { damageText, descriptionText, findingsText, genderText, geneticsText, pictureText } from "./egg_texts.js";
import { download, hasFolderPicker, savingFailure, writeInto } from "./saving.js";

const $ = (id) => document.getElementById(id);
const pictureSize = 96;
let shown = null;  // { file, contents }

function show() {
  const { contents } = shown;
  $("view-picture").textContent = pictureText(contents.eggPicture);
  $("egg-picture").setAttribute("aria-label", pictureText(contents.eggPicture));
  $("view-gender").textContent = genderText(contents.gender);
  $("view-description").textContent = descriptionText(contents.description);
  $("view-mother").textContent = geneticsText(contents.mother);
  $("view-father").textContent = geneticsText(contents.father);
  $("view-condition").textContent = findingsText(contents.warnings);
}

async function drawPicture() {
  const canvas = $("egg-picture");
  const picture = shown.contents.eggPicture;
  canvas.hidden = picture >= 17;
  if (!canvas.hidden) paint(canvas, (await drawnPictures(pictureSize))[picture]);
}

async function open() {
  const file = $("egg").files[0];
  shown = null;
  $("egg-view").hidden = true;
  $("unpack").disabled = true;
  if (!file) return;
  const { contents, damage } = await ask("read", { file });
  if ($("egg").files[0] !== file) return;
  if (damage) return tell(arg(qsTranslate("Messages", "%1: %2"), file.name, damageText(damage)), "error");
  clearMessages();
  shown = { file, contents };
  show();
  await drawPicture();
  $("egg-view").hidden = false;
  $("unpack").disabled = false;
}

function genetics() {
  const { file, contents: { mother, father } } = shown;
  const part = ({ offset, size }) => file.slice(offset, offset + size, "application/octet-stream");
  return [["mother.gen", part(mother)], ...(father ? [["father.gen", part(father)]] : [])];
}

// Into a folder the player chooses, asking before replacing; where the
// browser has no folder picker, as downloads.
async function unpack() {
  const files = genetics();
  if (!hasFolderPicker) {
    files.forEach(([name, blob]) => download(blob, name));
    return;
  }
  let folder;
  try {
    folder = await window.showDirectoryPicker({ mode: "readwrite" });
  } catch (error) {
    if (error.name === "AbortError") return;
    throw error;
  }
  if (await holdsGenetics(folder) && !window.confirm(arg(qsTranslate("Messages",
    "The folder \"%1\" already holds a mother.gen or father.gen.\r\nReplace them with this egg's genetics?"),
  folder.name).replace(/\r\n/g, "\n"))) return;
  for (const [name, blob] of files) {
    try {
      await writeInto(await folder.getFileHandle(name, { create: true }), blob);
    } catch (error) {
      return tell(arg(savingFailure(error), name), "error");
    }
  }
  tell(arg(files.length > 1 ? qsTranslate("Messages", "The egg's genetics are in \"%1\": mother.gen and father.gen.")
    : qsTranslate("Messages", "The egg's genetics are in \"%1\": mother.gen."), folder.name));
}

async function holdsGenetics(folder) {
  for (const name of ["mother.gen", "father.gen"]) {
    try {
      await folder.getFileHandle(name);
      return true;
    } catch {
      // not there
    }
  }
  return false;
}

export function setUpEggViewer() {
  $("egg").addEventListener("change", open);
  acceptDrops($("egg-zone"), $("egg"));
  $("unpack").addEventListener("click", () => unpack().catch((error) => tell(arg(savingFailure(error), "mother.gen"),
    "error")));
}

export function retellEggViewer() {
  if (shown) show();
}
