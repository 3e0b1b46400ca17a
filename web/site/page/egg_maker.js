// "Make Egg": the form's state, its rules, and the egg saved where the
// player says.
import { ask, failureText } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { whyMakeEggWaits } from "./readiness.js";
import { downloadFrom, hasSavePicker, savingFailure, saveWithPicker } from "./saving.js";
import { landingEggName } from "./egg_name.js";
import { describedText, retellDescription, setUpDescription } from "./description.js";
import { giveFile } from "./file_fields.js";
import { button, element, form, input } from "./elements.js";
import { whileWorking } from "./working.js";

/** @import { EggChoices, Refusal } from "../../types/worker_tasks" */
/** @import { FileState } from "./readiness.js" */

/** @type {{ mother: FileState, father: FileState | null }} */
const state = { mother: "none", father: null };
export const eggType = { description: "Vivlings 2 egg", accept: { "application/octet-stream": [".egg"] } };

function refresh() {
  const why = whyMakeEggWaits(state.mother, state.father);
  element("why-waiting").textContent = why;
  button("make-egg").disabled = why !== "";
}

/** @param {"mother" | "father"} role */
const wanted = (role) => (role === "mother" || input("father-wanted").checked ? input(role).files?.[0] : undefined);

/**
 * The last choice wins: a check that ends after the player chose again, or
 * unticked the father, changes nothing.
 * @param {"mother" | "father"} role
 */
async function check(role) {
  const file = wanted(role);
  if (role === "father" && !input("father-wanted").checked) {
    state.father = null;
  } else if (!file) {
    state[role] = "none";
  } else {
    state[role] = "checking";
    refresh();
    /** @type {FileState} */
    let kind;
    try {
      kind = await ask("check", { file });
    } catch (failure) {
      kind = "unreadable";
      tell(qsTranslate("Messages", "%1: %2"), "error", file.name, failureText(failure));
    }
    if (wanted(role) !== file) return;
    state[role] = kind;
  }
  if (role === "mother" && file) followMother(file);
  refresh();
}

// The egg's name follows the newest mother until the player types one.
let nameTyped = false;

/** @param {File} file */
function followMother(file) {
  if (!nameTyped) input("egg-name").value = eggNameFor(file.name);
}

/** @param {string} geneticsName */
function eggNameFor(geneticsName) {
  return landingEggName(`${geneticsName.replace(/\.gen$/i, "")}.egg`);
}

/**
 * What the egg is made of, taken once: a choice changed while it is made
 * and saved changes neither the egg nor its name.
 * @returns {Promise<EggChoices | null>}
 */
async function chosen() {
  const mother = input("mother").files?.[0];
  if (!mother) return null;
  const choices = new FormData(form("maker"));
  return {
    mother,
    father: input("father-wanted").checked ? input("father").files?.[0] ?? null : null,
    gender: Number(choices.get("gender")),
    eggPicture: Number(choices.get("picture")),
    description: await describedText(),
  };
}

/** @param {Refusal} refusal */
function refused({ role, kind, name }) {
  state[role] = kind;
  refresh();
  tell(qsTranslate("Messages", "%1: %2"), "error", name, whyMakeEggWaits(role === "mother" ? kind : "genetics",
    role === "father" ? kind : null));
}

/**
 * Saved through the picker, or as a download from the worker's address, so
 * that the page never holds the bytes of eggs the browser already has.
 * @param {EggChoices} choices
 */
async function makeEgg(choices) {
  const suggested = eggNameFor(choices.mother.name);
  if (hasSavePicker) {
    const made = await ask("make", choices);
    if (made.refused) return refused(made.refused);
    let saved;
    try {
      saved = await saveWithPicker(made.blob, suggested, eggType);
    } catch (error) {
      return tell(savingFailure(error), "error", suggested);
    }
    if (saved) tell(qsTranslate("WebPage", "The egg is saved as %1."), "info", saved);
    return;
  }
  const name = landingEggName(input("egg-name").value, suggested);
  const made = await ask("makeDownload", choices);
  if (made.refused) return refused(made.refused);
  input("egg-name").value = name;
  downloadFrom(made.address, name, () => void ask("letGo", { address: made.address }).catch(() => {}));
  tell(made.whole ? qsTranslate("WebPage", "Your browser is saving %1 in its downloads.")
    : qsTranslate("WebPage", "Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done."), "info", name);
}

async function onMakeEgg() {
  try {
    const choices = await chosen();
    if (choices) await makeEgg(choices);
  } catch (failure) {
    tell(qsTranslate("WebPage", "The egg was not made: %1"), "error", failureText(failure));
  }
}

/** @param {boolean} wantedNow */
function wantFather(wantedNow) {
  input("father-wanted").checked = wantedNow;
  button("father-button").disabled = !wantedNow;
  void check("father");
}

/**
 * Files for the fields, either or both. A father given ticks Father file.
 * @param {File} [mother]
 * @param {File} [father]
 */
export function chooseGenetics(mother, father) {
  if (mother) giveFile("mother", mother);
  if (father) giveFile("father", father);
}

export function setUpEggMaker() {
  element("egg-name-row").hidden = hasSavePicker;
  input("mother").addEventListener("change", () => void check("mother"));
  input("father").addEventListener("change", () => wantFather(true));
  input("father-wanted").addEventListener("change", () => wantFather(input("father-wanted").checked));
  input("egg-name").addEventListener("input", () => { nameTyped = input("egg-name").value !== ""; });
  input("egg-name").addEventListener("change", () => {
    if (nameTyped) {
      input("egg-name").value = landingEggName(input("egg-name").value, eggNameFor(input("mother").files?.[0]?.name ?? ""));
    }
  });
  setUpDescription();
  // One save at a time.
  whileWorking(button("make-egg"), onMakeEgg);
  form("maker").addEventListener("submit", (event) => event.preventDefault());
}

// Words that depend on the state, after the language changed.
export function retellEggMaker() {
  refresh();
  return retellDescription();
}
