// Why "Make Egg" waits, in the desktop's words: nothing while it need not.
import { qsTranslate } from "./texts.js";

const lacks = {
  mother: {
    none: "Choose a mother genetics file.",
    checking: "Checking the mother file…",
    "too-large": "The mother file is too large for an egg (4 GiB or more).",
    other: "The mother file is not a Vivlings 2 genetics file: it does not start with \"dna2\".",
    unreadable: "The mother file cannot be read: it is not there, not a file, or not open to you.",
  },
  father: {
    none: "Choose a father genetics file, or untick Father file.",
    checking: "Checking the father file…",
    "too-large": "The father file is too large for an egg (4 GiB or more).",
    other: "The father file is not a Vivlings 2 genetics file: it does not start with \"dna2\".",
    unreadable: "The father file cannot be read: it is not there, not a file, or not open to you.",
  },
};

// The desktop's texts: translations/update.sh finds them in its code.
function translated(source) {
  return qsTranslate("MakeEggReadiness", source);
}

// mother and father are "genetics", "none", "checking", "too-large", "other"
// or "unreadable"; father is null while no father is wanted.
export function whyMakeEggWaits(mother, father) {
  if (mother !== "genetics") return translated(lacks.mother[mother]);
  if (father !== null && father !== "genetics") return translated(lacks.father[father]);
  return "";
}
