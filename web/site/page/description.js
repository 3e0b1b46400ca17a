// The egg's description: it keeps to the limit the egg logic counts, keeping
// what fits of a paste and saying that the rest did not, and names the
// characters the egg can only store as '?'.
import { ask, failureText } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { facts } from "./facts.js";
import { element, textArea } from "./elements.js";

/** @import { Counted } from "../../types/worker_tasks" */

const field = () => textArea("description");
let fitting = "";  // the text as it last fitted, counted
/** @type {Counted} */
let shown = { length: 0, lost: [] };

/**
 * The first count characters of text, found from its start.
 * @param {string} text
 * @param {number} count
 */
function firstCharacters(text, count) {
  let end = 0;
  for (const character of text) {
    if (count-- === 0) break;
    end += character.length;
  }
  return text.slice(0, end);
}

/**
 * text counted where it fits; otherwise the longest part of what was put
 * into it that fits, and where the caret goes. Every character takes at
 * least one of the egg's bytes, so no more than the limit of them can fit:
 * a paste of megabytes costs what the limit costs.
 * @param {string} text
 * @returns {Promise<Counted & { text: string, caret?: number }>}
 */
async function fitted(text) {
  const limit = facts.descriptionLimit;
  if (text.length <= 2 * limit) {
    const counted = await ask("describe", { text });
    if (counted.length <= limit) return { ...counted, text };
  }
  let start = 0;
  while (start < fitting.length && fitting[start] === text[start]) start++;
  let end = 0;
  while (end < fitting.length - start && fitting.at(-1 - end) === text.at(-1 - end)) end++;
  const added = firstCharacters(text.slice(start, text.length - end), limit);
  return ask("fit", { before: fitting, text: text.slice(0, start) + added + text.slice(text.length - end) });
}

/**
 * The field's text once it is counted, cut to what fits; null where the
 * field changed meanwhile, for its newer text to settle.
 * @returns {Promise<string | null>}
 */
async function settled() {
  const text = field().value;
  if (text === fitting) return fitting;
  const counted = await fitted(text);
  if (field().value !== text) return null;
  if (counted.caret !== undefined) {
    field().value = counted.text;
    field().setSelectionRange(counted.caret, counted.caret);
    tell(arg(qsTranslate("WebPage", "The rest of the text did not fit: an egg's description holds %1 characters."),
      facts.descriptionLimit));
  }
  fitting = counted.text;
  show(counted);
  return fitting;
}

async function onInput() {
  try {
    await settled();
  } catch (failure) {
    tell(failureText(failure), "error");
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
