// The egg's description: it keeps to the limit the egg logic counts, keeping
// what fits of a paste and saying that the rest did not, and names the
// characters the egg can only store as '?'.
import { ask, failureText } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { tell } from "./messages.js";
import { facts } from "./facts.js";

const field = () => document.getElementById("description");
let fitting = "";  // the text as it last fitted

async function fitted(text) {
  const { length, lost } = await ask("describe", { text });
  return length <= facts.descriptionLimit ? { text, length, lost } : null;
}

async function onInput() {
  const text = field().value;
  let counted;
  try {
    counted = await fitted(text);
    if (field().value !== text) return;
    if (!counted) {
      const { caret, ...kept } = await ask("fit", { before: fitting, text });
      if (field().value !== text) return;
      field().value = kept.text;
      field().setSelectionRange(caret, caret);
      counted = kept;
      tell(arg(qsTranslate("WebPage", "The rest of the text did not fit: an egg's description holds %1 characters."),
        facts.descriptionLimit));
    }
  } catch (failure) {
    return tell(failureText(failure), "error");
  }
  if (field().value !== counted.text) return;
  fitting = counted.text;
  show(counted);
}

let shown = { length: 0, lost: [] };

function show(counted = shown) {
  shown = counted;
  document.getElementById("description-count").textContent = arg(qsTranslate("WebPage", "%1 of %2 characters"),
    counted.length, facts.descriptionLimit);
  const warning = document.getElementById("description-lost");
  warning.hidden = counted.lost.length === 0;
  warning.textContent = arg(qsTranslate("hatchlex::DescriptionMemo",
    "The game cannot show these, so the egg keeps '?' in their place: %1"), counted.lost.join(", "));
}

export const describedText = () => fitting;

export function setUpDescription() {
  field().addEventListener("input", onInput);
}

// Also takes a text the browser put back on a reload.
export function retellDescription() {
  return onInput();
}
