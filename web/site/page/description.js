// The egg's description: it keeps to the limit the egg logic counts, keeping
// what fits of a paste and saying that the rest did not, and names the
// characters the egg can only store as '?'.
import { ask, failureText } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { answer, clearAnswer } from "./messages.js";
import { facts } from "./facts.js";
import { element, textArea } from "./elements.js";
import { firstCharacters } from "./characters.js";

/** @import { Counted } from "../../types/worker_tasks" */

const field = () => textArea("description");
let fitting = "";  // the text as it last fitted, counted
/** @type {Counted} */
let shown = { length: 0, lost: [] };

/**
 * Where text is longer than any description can be, what could fit of it
 * beside what fitted before, and where the caret goes after it: every
 * character takes at least one of the egg's bytes, so no more than the
 * limit of what was put in can fit. Cut at once, so that a paste of
 * megabytes costs what the limit costs and the browser never lays it out.
 * @param {string} text
 */
function roughlyCut(text) {
  const limit = facts.descriptionLimit;
  if (text.length <= 2 * limit) return null;
  const { before, added, after } = changed(text);
  const kept = firstCharacters(added, limit);
  return { text: before + kept + after, caret: before.length + kept.length };
}

/**
 * text as what fitted before (fitting) with something put in: what is
 * kept of it before and after, and what was put in between.
 * @param {string} text
 */
function changed(text) {
  let start = 0;
  while (start < fitting.length && fitting[start] === text[start]) start++;
  let end = 0;
  while (end < fitting.length - start && fitting.at(-1 - end) === text.at(-1 - end)) end++;
  return { before: text.slice(0, start), added: text.slice(start, text.length - end), after: text.slice(text.length - end) };
}

/**
 * @param {string} text
 * @param {number} caret
 */
function put(text, caret) {
  field().value = text;
  field().setSelectionRange(caret, caret);
}

/**
 * The field's text once it is counted, cut to what fits; null where the
 * field changed meanwhile, for its newer text to settle.
 * @returns {Promise<string | null>}
 */
async function settled() {
  const typed = field().value;
  if (typed === fitting) return fitting;
  const rough = roughlyCut(typed);
  if (rough) put(rough.text, rough.caret);
  const text = field().value;
  /** @type {Counted & { text: string }} */
  let kept = { ...(await ask("describe", { text })), text };
  if (field().value !== text) return null;
  if (kept.length > facts.descriptionLimit) {
    const { caret, ...fit } = await ask("fit", changed(text));
    if (field().value !== text) return null;
    put(fit.text, caret);
    kept = fit;
  }
  if (kept.text !== typed) {
    answer("description-answer", qsTranslate("WebPage", "The rest of the text did not fit: an egg's description holds %1 characters."),
      "info", facts.descriptionLimit);
  } else {
    clearAnswer("description-answer");
  }
  fitting = kept.text;
  show(kept);
  return fitting;
}

async function onInput() {
  try {
    await settled();
  } catch (failure) {
    answer("description-answer", failureText(failure), "error");
  }
}

function show(counted = shown) {
  shown = counted;
  element("description-count").textContent = arg(qsTranslate("WebPage", "%1 of %2 characters"),
    counted.length, facts.descriptionLimit);
  const warning = element("description-lost");
  warning.hidden = counted.lost.length === 0;
  warning.textContent = arg(qsTranslate("hatchlex::DescriptionMemo",
    "The game cannot show these, so the egg keeps '?' in their place: %1"), counted.lost.join(", "));
}

// What the field shows, as the egg will hold it: counted first (and cut,
// where it does not fit) when the count has not caught up with the typing.
export async function describedText() {
  for (;;) {
    const text = await settled();
    if (text !== null) return text;
  }
}

export function setUpDescription() {
  field().addEventListener("input", () => void onInput());
}

// Also takes a text the browser put back on a reload.
export function retellDescription() {
  show();
  return onInput();
}
