// Why "Make Egg" waits, in the desktop's words: nothing while it need not.
import { qsTranslate } from "./texts.js";

const lacks = {
  mother: {
    none: () => qsTranslate("MakeEggReadiness", "Choose a mother genetics file."),
    checking: () => qsTranslate("MakeEggReadiness", "Checking the mother file…"),
    "too-large": () => qsTranslate("MakeEggReadiness", "The mother file is too large for an egg (4 GiB or more)."),
    other: () => qsTranslate("MakeEggReadiness", "The mother file is not a Vivlings 2 genetics file: it does not start with \"dna2\"."),
    unreadable: () => qsTranslate("MakeEggReadiness", "The mother file cannot be read: it is not there, not a file, or not open to you."),
  },
  father: {
    none: () => qsTranslate("MakeEggReadiness", "Choose a father genetics file, or untick Father file."),
    checking: () => qsTranslate("MakeEggReadiness", "Checking the father file…"),
    "too-large": () => qsTranslate("MakeEggReadiness", "The father file is too large for an egg (4 GiB or more)."),
    other: () => qsTranslate("MakeEggReadiness", "The father file is not a Vivlings 2 genetics file: it does not start with \"dna2\"."),
    unreadable: () => qsTranslate("MakeEggReadiness", "The father file cannot be read: it is not there, not a file, or not open to you."),
  },
};

// Before the egg logic and the pictures are there.
export const pageLoading = () => qsTranslate("MakeEggReadiness", "The page is still loading…");

/** @import { GeneticsCheck } from "../../wasm/egg_logic" */
/** @typedef {GeneticsCheck | "none" | "checking"} FileState */

/**
 * Nothing where Make Egg need not wait.
 * @param {FileState} mother
 * @param {FileState | null} father null while no father is wanted
 */
export function whyMakeEggWaits(mother, father) {
  if (mother !== "genetics") return lacks.mother[mother]();
  if (father !== null && father !== "genetics") return lacks.father[father]();
  return "";
}
