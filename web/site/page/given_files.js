// Files given to the page together, dropped on it or opened from the system,
// taken by the rule the desktop's window follows, which the egg logic holds
// (formats/given_files.h): genetics into the fields, an egg into the viewer,
// and each file that cannot be used told of, all in one message: beside the
// field the files were dropped on, or in the page's bar.
import { ask } from "./worker_client.js";
import { qsTranslate } from "./texts.js";
import { answer, tell } from "./messages.js";

/** @import { Given } from "../../types/worker_tasks" */
/** @import { DropZone, GivenFate, GivenHow, GivenPlan } from "../../wasm/egg_logic" */
/** @typedef {[text: string, ...values: string[]]} Told a message, with its values */
/** @typedef {"mother-answer" | "father-answer" | "egg-answer"} Answered the box of a field's answers */
/**
 * @typedef {{
 *   openEgg: (egg: File) => Promise<Told | null>,
 *   chooseGenetics: (mother?: File, father?: File) => Promise<{ mother: Told | null, father: Told | null }>,
 * }} Takers each answers what it said of the files it took, beside its field, if it said anything
 */

// What is said of a file that cannot be used, naming it; null where nothing is.
/** @type {Record<GivenFate, ((name: string) => Told) | null>} */
const saidOf = {
  Mother: null,
  Father: null,
  Viewer: null,
  Folder: (name) => [qsTranslate("WebPage", "%1: it is a folder, not a file"), name],
  NameNotText: null,  // a browser's names are always text
  NotGenName: (name) => [qsTranslate("Messages", "Unable to use file %1 it is not a .gen file"), name],
  NotGenetics: (name) => [qsTranslate("Messages", "Unable to use file %1 it is not a Vivlings 2 .gen file"), name],
  CannotOpen: (name) => [qsTranslate("Messages", "%1: %2"), name, qsTranslate("Messages", "Unable to open the file")],
  Neither: (name) => [qsTranslate("Messages", "%1: it is neither a Vivlings 2 egg nor a genetics file"), name],
  Skipped: null,
  Unused: null,
  AwayFromFields: null,
};

/** @type {Record<GivenPlan["notice"], ((mother: string, father: string) => Told) | null>} */
const noticeOf = {
  None: null,
  TooManyDropped: (mother, father) => [qsTranslate("Messages", "Sorry, you may only drop upto two GEN files at any one time. Only the following files will be used: \r\nMother: %1\r\nFather: %2"), mother, father],
  TooManyOpened: (mother, father) => [qsTranslate("Messages", "Only two genetics files can be used at any one time. Only the following files will be used: \r\nMother: %1\r\nFather: %2"), mother, father],
  AwayFromFields: () => [qsTranslate("Messages", "Please drop your genetics file in the vicinity of one or other of the file boxes.")],
};

// A message isolates at most nine values, so the last of many are counted.
const mostValues = 9;

/**
 * @param {Told[]} messages
 * @param {Answered | null} place
 */
function tellTogether(messages, place) {
  const fitsWhole = messages.reduce((count, [, ...values]) => count + values.length, 0) <= mostValues;
  const lines = [];
  /** @type {string[]} */
  const values = [];
  let shown = 0;
  for (const [text, ...own] of messages) {
    if (!fitsWhole && values.length + own.length > mostValues - 1) break;
    const before = values.length;
    lines.push(text.replace(/%([1-9])/g, (_, n) => `%${before + Number(n)}`));
    values.push(...own);
    shown++;
  }
  if (shown < messages.length) {
    lines.push(qsTranslate("WebPage", "And %1 more.").replace("%1", `%${values.length + 1}`));
    values.push(String(messages.length - shown));
  }
  if (place) answer(place, lines.join("\n"), "error", ...values);
  else tell(lines.join("\n"), "error", ...values);
}

/**
 * @param {Given[]} given
 * @param {Takers} takers
 * @param {GivenHow} how
 * @param {DropZone} zone where a drop fell
 * @param {Answered | null} place the answer's box of the field dropped on; the page's bar where none
 */
export async function takeGiven(given, { openEgg, chooseGenetics }, how, zone = "neither", place = null) {
  const { fates, notice } = await ask("given", { given, how, zone });
  /** @type {Told[]} */
  const told = [];
  /** @type {{ Mother?: File, Father?: File }} */
  const parents = {};
  /** @type {File[]} */
  const eggs = [];
  fates.forEach((fate, index) => {
    const { name, file } = given[index];
    if ((fate === "Mother" || fate === "Father") && file) parents[fate] = file;
    else if (fate === "Viewer" && file) eggs.push(file);
    const said = saidOf[fate]?.(name);
    if (said) told.push(said);
  });
  // The page has one viewer: the first egg opens, and each other is told.
  const [egg, ...more] = eggs;
  for (const other of more) told.push([qsTranslate("WebPage", "%1 was not opened: the page shows one egg at a time."), other.name]);
  const noticed = noticeOf[notice]?.(parents.Mother?.name ?? "", parents.Father?.name ?? "");
  if (noticed) told.push(noticed);
  const [parentsSaid, viewerSaid] = await Promise.all([chooseGenetics(parents.Mother, parents.Father),
    egg ? openEgg(egg) : null]);
  if (told.length === 0) return;
  // What a field or the viewer said of its file in the same box comes first;
  // the rest is said with it, not over it.
  const first = { "mother-answer": parentsSaid.mother, "father-answer": parentsSaid.father, "egg-answer": viewerSaid };
  const own = place ? first[place] : null;
  tellTogether(own ? [own, ...told] : told, place);
}
