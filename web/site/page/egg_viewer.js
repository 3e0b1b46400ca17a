// "Look into an egg": what the desktop's viewer shows, and "Unpack".
import { ask, failureText } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { tell, clearMessages } from "./messages.js";
import { acceptDrops } from "./drop_zones.js";
import { drawnPictures, paint } from "./picture_choice.js";
import { damageText, descriptionText, findingsText, genderText, geneticsText, pictureText } from "./egg_texts.js";
import { unpack } from "./unpacking.js";
import { giveFile } from "./file_fields.js";

const $ = (id) => document.getElementById(id);
const pictureSize = 96;
let shown = null;  // { file, contents }, once all of it is on the page
let opening = 0;  // the newest egg asked for: an older one's answer is dropped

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

async function drawPicture({ eggPicture }) {
  const drawn = (await drawnPictures(pictureSize, eggPicture))[eggPicture];
  return () => {
    $("egg-picture").hidden = !drawn;
    if (drawn) paint($("egg-picture"), drawn);
  };
}

async function open(file) {
  const asked = ++opening;
  shown = null;
  $("egg-view").hidden = true;
  $("unpack").disabled = true;
  if (!file) return;
  try {
    const { contents, damage } = await ask("read", { file });
    if (asked !== opening) return;
    if (damage) return tell(arg(qsTranslate("Messages", "%1: %2"), file.name, damageText(damage)), "error");
    const painted = await drawPicture(contents);
    if (asked !== opening) return;
    clearMessages();
    shown = { file, contents };
    show();
    painted();
    $("egg-view").hidden = false;
    $("unpack").disabled = false;
  } catch (failure) {
    if (asked === opening) tell(arg(qsTranslate("Messages", "%1: %2"), file.name, failureText(failure)), "error");
  }
}

export const openEgg = (file) => giveFile("egg", file);

export function setUpEggViewer() {
  $("egg").addEventListener("change", () => open($("egg").files[0]));
  acceptDrops($("egg-zone"), openEgg);
  $("unpack").addEventListener("click", async () => {
    if (!shown) return;
    $("unpack").disabled = true;
    try {
      await unpack(shown);
    } finally {
      $("unpack").disabled = !shown;
    }
  });
}

export function retellEggViewer() {
  if (shown) show();
}
