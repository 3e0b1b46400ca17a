// "Make Egg": the form's state, its rules, and the egg saved where the
// player says.
import { ask, failureText } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { whyMakeEggWaits } from "./readiness.js";
import { acceptDrops } from "./drop_zones.js";
import { download, hasSavePicker, savingFailure, saveWithPicker } from "./saving.js";
import { landingEggName } from "./egg_name.js";
import { describedText, retellDescription, setUpDescription } from "./description.js";
import { giveFile } from "./file_fields.js";

const $ = (id) => document.getElementById(id);
const state = { mother: "none", father: null, saving: false };
export const eggType = { description: "Vivlings 2 egg", accept: { "application/octet-stream": [".egg"] } };

function refresh() {
  const why = whyMakeEggWaits(state.mother, state.father);
  $("why-waiting").textContent = why;
  $("make-egg").disabled = why !== "" || state.saving;
}

const wanted = (role) => (role === "mother" || $("father-wanted").checked ? $(role).files[0] : undefined);

// The last choice wins: a check that ends after the player chose again, or
// unticked the father, changes nothing.
async function check(role) {
  const file = wanted(role);
  if (role === "father" && !$("father-wanted").checked) {
    state.father = null;
  } else if (!file) {
    state[role] = "none";
  } else {
    state[role] = "checking";
    refresh();
    let kind;
    try {
      kind = await ask("check", { file });
    } catch (failure) {
      kind = "unreadable";
      tell(arg(qsTranslate("Messages", "%1: %2"), file.name, failureText(failure)), "error");
    }
    if (wanted(role) !== file) return;
    state[role] = kind;
  }
  if (role === "mother" && file) followMother(file);
  refresh();
}

// The egg's name follows the newest mother until the player types one.
let nameTyped = false;

function followMother(file) {
  if (!nameTyped) $("egg-name").value = eggNameFor(file.name);
}

function eggNameFor(geneticsName) {
  return landingEggName(`${geneticsName.replace(/\.gen$/i, "")}.egg`);
}

function chosen() {
  return {
    mother: $("mother").files[0],
    father: $("father-wanted").checked ? $("father").files[0] : null,
    gender: Number(new FormData($("maker")).get("gender")),
    eggPicture: Number(new FormData($("maker")).get("picture")),
    description: describedText(),
  };
}

function refusalText({ role, kind, name }) {
  return arg(qsTranslate("Messages", "%1: %2"), name, whyMakeEggWaits(role === "mother" ? kind : "genetics",
    role === "father" ? kind : null));
}

// name: the picker's suggestion, or the name the download lands under.
async function save(blob, whole, name) {
  if (hasSavePicker) {
    const saved = await saveWithPicker(blob, name, eggType);
    if (saved) tell(arg(qsTranslate("WebPage", "The egg is saved as %1."), saved));
    return;
  }
  $("egg-name").value = name;
  download(blob, name);
  tell(arg(whole ? qsTranslate("WebPage", "Your browser is saving %1 in its downloads.")
    : qsTranslate("WebPage", "Your browser is saving %1 in its downloads. It reads the genetics files as it saves: keep them unchanged until it is done."), name));
}

async function makeEgg() {
  const { blob, whole, refused } = await ask("make", chosen());
  if (refused) {
    state[refused.role] = refused.kind;
    refresh();
    return tell(refusalText(refused), "error");
  }
  const suggested = eggNameFor($("mother").files[0].name);
  const name = hasSavePicker ? suggested : landingEggName($("egg-name").value, suggested);
  try {
    await save(blob, whole, name);
  } catch (error) {
    tell(arg(savingFailure(error), name), "error");
  }
}

// One save at a time: Make Egg waits while one is under way.
async function onMakeEgg(event) {
  event.preventDefault();
  if (state.saving || $("make-egg").disabled) return;
  state.saving = true;
  refresh();
  try {
    await makeEgg();
  } catch (failure) {
    tell(arg(qsTranslate("WebPage", "The egg was not made: %1"), failureText(failure)), "error");
  } finally {
    state.saving = false;
    refresh();
  }
}

function wantFather(wantedNow) {
  $("father-wanted").checked = wantedNow;
  $("father-button").disabled = !wantedNow;
  check("father");
}

// Files for the two fields, in the order given: one, the mother; two, both.
// A father given ticks Father file.
export function chooseGenetics(mother, father) {
  if (mother) giveFile("mother", mother);
  if (father) giveFile("father", father);
}

export function setUpEggMaker() {
  $("egg-name-row").hidden = hasSavePicker;
  $("mother").addEventListener("change", () => check("mother"));
  $("father").addEventListener("change", () => wantFather(true));
  $("father-wanted").addEventListener("change", () => wantFather($("father-wanted").checked));
  $("egg-name").addEventListener("input", () => { nameTyped = $("egg-name").value !== ""; });
  $("egg-name").addEventListener("change", () => {
    if (nameTyped) $("egg-name").value = landingEggName($("egg-name").value, eggNameFor($("mother").files[0]?.name ?? ""));
  });
  acceptDrops($("mother-zone"), (file) => chooseGenetics(file));
  acceptDrops($("father-zone"), (file) => chooseGenetics(undefined, file));
  setUpDescription();
  $("maker").addEventListener("submit", onMakeEgg);
}

// Words that depend on the state, after the language changed.
export function retellEggMaker() {
  refresh();
  retellDescription();
}
