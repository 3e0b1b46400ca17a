// "Look into an egg": what the desktop's viewer shows, and "Unpack".
import { ask, failureText } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { answer, clearAnswer } from "./messages.js";
import { drawnPictures, paint } from "./picture_choice.js";
import { damageText, descriptionText, findingsText, genderText, geneticsText, pictureText } from "./egg_texts.js";
import { unpack } from "./unpacking.js";
import { chosenFile, giveFile, take } from "./file_fields.js";
import { button, canvas, element, input } from "./elements.js";
import { whileWorking } from "./working.js";

/** @import { ReadContents } from "../../types/worker_tasks" */
/** @import { Told } from "./given_files.js" */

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
  element("view-mother").textContent = geneticsText(contents.mother, 0);
  element("view-father").textContent = geneticsText(contents.father, 1);
  element("view-condition").textContent = findingsText(contents.warnings);
}

/** @param {ReadContents} contents */
async function drawPicture({ eggPicture }) {
  const { drawn: pictures, ratio } = await drawnPictures(pictureSize, eggPicture);
  const drawn = pictures[eggPicture];
  return () => {
    canvas("egg-picture").hidden = !drawn;
    if (drawn) paint(canvas("egg-picture"), drawn, ratio);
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
 * The egg shown until then stays where the one opened is refused. Answers
 * what it said of the egg, where it said anything.
 * @param {File} file
 * @returns {Promise<Told | null>}
 */
async function open(file) {
  const asked = ++opening;
  try {
    const { contents, damage } = await ask("read", { file });
    if (asked !== opening) return null;
    if (damage) return refuse(file, damageText(damage));
    const painted = await drawPicture(contents);
    if (asked !== opening) return null;
    shown = { file, contents };
    take("egg", file);
    clearAnswer("egg-answer");
    show(contents);
    painted();
    element("egg-view").hidden = false;
    button("unpack").disabled = false;
    bringIntoView();
  } catch (failure) {
    if (asked === opening) return refuse(file, failureText(failure));
  }
  return null;
}

/**
 * @param {File} file
 * @param {string} why
 * @returns {Told}
 */
function refuse(file, why) {
  const text = qsTranslate("Messages", "%1: %2");
  answer("egg-answer", text, "error", file.name, why);
  bringIntoView();
  return [text, file.name, why];
}

/** @type {Promise<Told | null>} */
let opened = Promise.resolve(null);

/**
 * The egg into the viewer as its chooser would give it; answers what the
 * viewer said of it.
 * @param {File} file
 */
export function openEgg(file) {
  giveFile("egg", file);
  return opened;
}

export function setUpEggViewer() {
  input("egg").addEventListener("change", () => {
    const file = chosenFile("egg");
    if (file) opened = open(file);
  });
  // One unpack at a time, of the egg shown when it was asked for.
  whileWorking(button("unpack"), async () => {
    if (shown) await unpack(shown);
  });
}

export function retellEggViewer() {
  if (shown) show(shown.contents);
}
