// "Make Egg": the form's state, its rules, and the egg saved where the
// player says.
import { ask } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { whyMakeEggWaits } from "./readiness.js";
import { acceptDrops } from "./drop_zones.js";
import { download, hasSavePicker, savingFailure, saveWithPicker } from "./saving.js";

const descriptionLimit = 100;
const $ = (id) => document.getElementById(id);
const state = { mother: "none", father: null, description: "" };
export const eggType = { description: "Vivlings 2 egg", accept: { "application/octet-stream": [".egg"] } };

function refresh() {
  const why = whyMakeEggWaits(state.mother, state.father);
  $("why-waiting").textContent = why;
  $("make-egg").disabled = why !== "";
}

async function check(role) {
  const file = $(role).files[0];
  if (role === "father" && !$("father-wanted").checked) {
    state.father = null;
  } else if (!file) {
    state[role] = "none";
  } else {
    state[role] = "checking";
    refresh();
    const kind = await ask("check", { file });
    if ($(role).files[0] !== file) return;  // another file came meanwhile
    state[role] = kind;
  }
  if (role === "mother" && file && !$("egg-name").value) $("egg-name").value = eggNameFor(file.name);
  refresh();
}

function eggNameFor(geneticsName) {
  return `${geneticsName.replace(/\.gen$/i, "")}.egg`;
}

// The description keeps to what the egg holds: past the limit it goes back
// to its last text that fitted.
async function describe() {
  const text = $("description").value;
  const { length, lost } = await ask("describe", { text });
  if ($("description").value !== text) return;
  if (length > descriptionLimit) {
    $("description").value = state.description;
    return describe();
  }
  state.description = text;
  $("description-count").textContent = arg(qsTranslate("WebPage", "%1 of %2 characters"), length, descriptionLimit);
  $("description-lost").hidden = lost.length === 0;
  $("description-lost").textContent = arg(qsTranslate("hatchlex::DescriptionMemo",
    "The game cannot show these, so the egg keeps '?' in their place: %1"), lost.join(", "));
}

function chosen() {
  return {
    mother: $("mother").files[0],
    father: $("father-wanted").checked ? $("father").files[0] : null,
    gender: Number(new FormData($("maker")).get("gender")),
    eggPicture: Number(new FormData($("maker")).get("picture")),
    description: state.description,
  };
}

function refusalText({ role, kind, name }) {
  return arg(qsTranslate("Messages", "%1: %2"), name, whyMakeEggWaits(role === "mother" ? kind : "genetics",
    role === "father" ? kind : null));
}

async function makeEgg(event) {
  event.preventDefault();
  const { blob, refused } = await ask("make", chosen());
  if (refused) {
    state[refused.role] = refused.kind;
    refresh();
    return tell(refusalText(refused), "error");
  }
  const suggested = eggNameFor($("mother").files[0].name);
  const typed = $("egg-name").value.trim() || suggested;
  try {
    const name = hasSavePicker ? await saveWithPicker(blob, suggested, eggType) : (download(blob, typed), typed);
    if (name) tell(arg(qsTranslate("WebPage", "The egg is saved as %1."), name));
  } catch (error) {
    tell(arg(savingFailure(error), hasSavePicker ? suggested : typed), "error");
  }
}

export function setUpEggMaker() {
  $("egg-name-row").hidden = hasSavePicker;
  $("mother").addEventListener("change", () => check("mother"));
  $("father").addEventListener("change", () => check("father"));
  $("father-wanted").addEventListener("change", () => {
    $("father-button").disabled = !$("father-wanted").checked;
    check("father");
  });
  acceptDrops($("mother-zone"), $("mother"));
  acceptDrops($("father-zone"), $("father"), () => {
    $("father-wanted").checked = true;
    $("father-button").disabled = false;
  });
  $("description").addEventListener("input", describe);
  $("maker").addEventListener("submit", (event) => makeEgg(event).catch(() => tell(
    qsTranslate("WebPage", "There is not enough memory for this egg; nothing was saved."), "error")));
}

// Words that depend on the state, after the language changed.
export function retellEggMaker() {
  refresh();
  describe();
}
