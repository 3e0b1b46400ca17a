// "Make Egg": the form's state, its rules, and the egg saved where the
// player says.
import { ask, failureText } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { answer, clearAnswer } from "./messages.js";
import { pageLoading, whyMakeEggWaits } from "./readiness.js";
import { downloadFrom, hasSavePicker, savingFailure, saveWithPicker } from "./saving.js";
import { landingEggName } from "./egg_name.js";
import { describedText, retellDescription, setUpDescription } from "./description.js";
import { chosenFile, giveFile, take, takenFile } from "./file_fields.js";
import { button, element, form, input } from "./elements.js";
import { whileWorking } from "./working.js";
import { facts } from "./facts.js";

/** @import { EggChoices, Refusal } from "../../types/worker_tasks" */
/** @import { FileState } from "./readiness.js" */
/** @import { Told } from "./given_files.js" */

/** @typedef {"mother" | "father"} Role */
/** @type {{ mother: FileState, father: FileState | null, page: (() => string) | null }} */
const state = { mother: "none", father: null, page: pageLoading };
/** @type {Record<Role, File | null>} */
const checking = { mother: null, father: null };  // the newest file chosen, until its check ends

function refresh() {
  const why = state.page ? state.page() : whyMakeEggWaits(state.mother, state.father);
  element("why-waiting").textContent = why;
  button("make-egg").disabled = why !== "";
}

/** @param {Role} role */
const taken = (role) => (takenFile(role) ? "genetics" : "none");

/**
 * Why a file will not do for role, in the words of why Make Egg would wait.
 * @param {Role} role
 * @param {Exclude<FileState, "genetics">} kind
 */
const unfit = (role, kind) => whyMakeEggWaits(role === "mother" ? kind : "genetics", role === "father" ? kind : null);

/**
 * The field takes the file once it is checked to be genetics, and says why
 * not where it is not; answers what it said. The last choice wins: a check
 * that ends after the player chose again, or unticked the father, changes
 * nothing.
 * @param {Role} role
 * @param {File} file
 * @returns {Promise<Told | null>}
 */
async function check(role, file) {
  checking[role] = file;
  state[role] = "checking";
  refresh();
  /** @type {string} */
  let why;
  let eggName = "";
  try {
    const kind = await ask("check", { file });
    why = kind === "genetics" ? "" : unfit(role, kind);
    if (!why && role === "mother") eggName = await eggNameFor(file.name);
  } catch (failure) {
    why = failureText(failure);
  }
  if (checking[role] !== file) return null;
  checking[role] = null;
  /** @type {Told | null} */
  let said = null;
  if (why) {
    said = [qsTranslate("Messages", "%1: %2"), file.name, why];
    answer(`${role}-answer`, said[0], "error", ...said.slice(1));
  } else {
    take(role, file);
    clearAnswer(`${role}-answer`);
    if (role === "mother" && !nameTyped) input("egg-name").value = eggName;
  }
  state[role] = taken(role);
  refresh();
  return said;
}

// The egg's name follows the newest mother until the player types one.
let nameTyped = false;

/**
 * The name the egg logic offers an egg after its mother, as it lands.
 * @param {string} geneticsName
 */
async function eggNameFor(geneticsName) {
  return landingEggName(await ask("eggName", { mother: geneticsName }));
}

// A name typed lands as it will be saved, once the player leaves the field.
async function landTypedName() {
  if (!nameTyped) return;
  const typed = input("egg-name").value;
  const fallback = await eggNameFor(takenFile("mother")?.name ?? "").catch(() => "");
  if (input("egg-name").value === typed) input("egg-name").value = landingEggName(typed, fallback);
}

/**
 * What the egg is made of, taken once: a choice changed while it is made
 * and saved changes neither the egg nor its name.
 * @returns {Promise<EggChoices | null>}
 */
async function chosen() {
  const mother = takenFile("mother");
  if (!mother) return null;
  const choices = new FormData(form("maker"));
  return {
    mother,
    father: input("father-wanted").checked ? takenFile("father") : null,
    gender: Number(choices.get("gender")),
    eggPicture: Number(choices.get("picture")),
    description: await describedText(),
  };
}

/**
 * A file that changed since its field took it is given up.
 * @param {Refusal} refusal
 */
function refused({ role, kind, name }) {
  take(role, null);
  state[role] = "none";
  refresh();
  answer("make-answer", qsTranslate("Messages", "%1: %2"), "error", name, unfit(role, kind));
}

/**
 * Saved through the picker, or as a download from the worker's address, so
 * that the page never holds the bytes of eggs the browser already has.
 * @param {EggChoices} choices
 */
async function makeEgg(choices) {
  const typed = input("egg-name").value;
  const suggested = await eggNameFor(choices.mother.name);
  if (hasSavePicker) {
    const made = await ask("make", choices);
    if (made.refused) return refused(made.refused);
    let saved;
    try {
      saved = await saveWithPicker(made.blob, suggested,
        { description: "Vivlings 2 egg", accept: { "application/octet-stream": [facts.eggExtension] } });
    } catch (error) {
      return answer("make-answer", savingFailure(error), "error", suggested);
    }
    if (saved) answer("make-answer", qsTranslate("WebPage", "The egg is saved as %1."), "info", saved);
    return;
  }
  const name = landingEggName(typed, suggested);
  const made = await ask("makeDownload", choices);
  if (made.refused) return refused(made.refused);
  input("egg-name").value = name;
  downloadFrom(made.address, name, () => void ask("letGo", { address: made.address }).catch(() => {}));
  answer("make-answer", made.whole ? qsTranslate("WebPage", "Your browser is saving %1 in its downloads.")
    : qsTranslate("WebPage", "Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done."), "info", name);
}

async function onMakeEgg() {
  try {
    const choices = await chosen();
    if (choices) await makeEgg(choices);
  } catch (failure) {
    answer("make-answer", qsTranslate("WebPage", "The egg was not made: %1"), "error", failureText(failure));
  }
}

/**
 * As on the desktop, unticking Father file gives up the father.
 * @param {boolean} wantedNow
 */
function wantFather(wantedNow) {
  input("father-wanted").checked = wantedNow;
  button("father-button").disabled = !wantedNow;
  if (!wantedNow) {
    checking.father = null;
    take("father", null);
    clearAnswer("father-answer");
  }
  state.father = wantedNow ? taken("father") : null;
  refresh();
}

/** @type {Record<Role, Promise<Told | null>>} */
const checked = { mother: Promise.resolve(null), father: Promise.resolve(null) };

/** @param {Role} role */
function onChosen(role) {
  const file = chosenFile(role);
  if (!file) return;
  if (role === "father") wantFather(true);
  checked[role] = check(role, file);
}

/**
 * Files for the fields, either or both, as their choosers would give them.
 * A father given ticks Father file. Answers what each field said of its
 * file once checked (null where nothing).
 * @param {File} [mother]
 * @param {File} [father]
 */
export async function chooseGenetics(mother, father) {
  if (mother) giveFile("mother", mother);
  if (father) giveFile("father", father);
  const [motherSaid, fatherSaid] = await Promise.all([mother ? checked.mother : null, father ? checked.father : null]);
  return { mother: motherSaid, father: fatherSaid };
}

/**
 * Why Make Egg waits for the page itself, in the player's words; null once
 * the egg logic and the pictures to choose from are there.
 * @param {(() => string) | null} why
 */
export function pageWaits(why) {
  state.page = why;
  refresh();
}

export function setUpEggMaker() {
  element("egg-name-row").hidden = hasSavePicker;
  refresh();
  input("mother").addEventListener("change", () => onChosen("mother"));
  input("father").addEventListener("change", () => onChosen("father"));
  input("father-wanted").addEventListener("change", () => wantFather(input("father-wanted").checked));
  input("egg-name").addEventListener("input", () => { nameTyped = input("egg-name").value !== ""; });
  input("egg-name").addEventListener("change", () => void landTypedName());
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
