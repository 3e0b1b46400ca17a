// "Look into an egg": what the desktop's viewer shows, and "Unpack".
import { ask, failureText } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { answer, clearAnswer } from "./messages.js";
import { acceptDrops } from "./drop_zones.js";
import { drawnPictures, paint } from "./picture_choice.js";
import { damageText, descriptionText, findingsText, genderText, geneticsText, pictureText } from "./egg_texts.js";
import { unpack } from "./unpacking.js";
import { chosenFile, giveFile, take } from "./file_fields.js";
import { button, canvas, element, input } from "./elements.js";
import { whileWorking } from "./working.js";

/** @import { ReadContents } from "../../types/worker_tasks" */

const pictureSize = 96;
/** @type {{ file: File, contents: ReadContents } | null} */
let shown = null;  // once all of it is on the page
let opening = 0;  // the newest egg asked for: an older one's answer is dropped

/** @param {ReadContents} contents */
function show(contents) {
  element("view-picture").textContent = pictureText(contents.eggPicture);
  canvas("egg-picture").setAttribute("aria-label", pictureText(contents.eggPicture));
  element("view-gender").textContent = genderText(contents.gender);
  element("view-description").textContent = descriptionText(contents.description);
  element("view-mother").textContent = geneticsText(contents.mother);
  element("view-father").textContent = geneticsText(contents.father);
  element("view-condition").textContent = findingsText(contents.warnings);
}

/** @param {ReadContents} contents */
async function drawPicture({ eggPicture }) {
  const drawn = (await drawnPictures(pictureSize, eggPicture))[eggPicture];
  return () => {
    canvas("egg-picture").hidden = !drawn;
    if (drawn) paint(canvas("egg-picture"), drawn);
  };
}

// Where the viewer is below what the player sees (a phone's width, where
// it follows the maker), an egg given to the page brings it into view.
function bringIntoView() {
  const viewer = element("viewer-section");
  const { top } = viewer.getBoundingClientRect();
  const { bottom } = element(element("egg-view").hidden ? "egg-zone" : "egg-view").getBoundingClientRect();
  if (top < 0 || bottom > window.innerHeight) viewer.scrollIntoView({ block: "start" });
}

/**
 * The egg shown until then stays where the one opened is refused.
 * @param {File} file
 */
async function open(file) {
  const asked = ++opening;
  try {
    const { contents, damage } = await ask("read", { file });
    if (asked !== opening) return;
    if (damage) return refuse(file, damageText(damage));
    const painted = await drawPicture(contents);
    if (asked !== opening) return;
    shown = { file, contents };
    take("egg", file);
    clearAnswer("egg-answer");
    show(contents);
    painted();
    element("egg-view").hidden = false;
    button("unpack").disabled = false;
    bringIntoView();
  } catch (failure) {
    if (asked === opening) refuse(file, failureText(failure));
  }
}

/**
 * @param {File} file
 * @param {string} why
 */
function refuse(file, why) {
  answer("egg-answer", qsTranslate("Messages", "%1: %2"), "error", file.name, why);
  bringIntoView();
}

/** @param {File} file */
export const openEgg = (file) => giveFile("egg", file);

export function setUpEggViewer() {
  input("egg").addEventListener("change", () => {
    const file = chosenFile("egg");
    if (file) void open(file);
  });
  acceptDrops(element("egg-zone"), openEgg, "egg-answer");
  // One unpack at a time, of the egg shown when it was asked for.
  whileWorking(button("unpack"), async () => {
    if (shown) await unpack(shown);
  });
}

export function retellEggViewer() {
  if (shown) show(shown.contents);
}
