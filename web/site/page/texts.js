// The page's words in the player's language, from the same translations as
// the desktop's (converted from translations/*.ts when the site is built,
// which also lists the languages, each by its own name).
import { fetched } from "./page_files.js";

/** @type {[code: string, ownName: string][]} */
export const languages = /* @LANGUAGES@ */ [["en", "English"]];
/** @type {Record<string, Record<string, string>>} */
let table = {};
let spoken = "en";

// The first of the browser's languages that the page speaks; English where
// none is, or where English comes first.
export function preferredLanguage(wanted = navigator.languages) {
  for (const tag of wanted) {
    const code = tag.toLowerCase().split("-")[0];
    if (languages.some(([known]) => known === code)) return code;
  }
  return "en";
}

/**
 * Fails, changing nothing, where the language's words do not arrive.
 * @param {string} code
 */
export async function useLanguage(code) {
  /** @type {typeof table} */
  let words = {};
  if (code !== "en") {
    const file = HATCHLEX_FILES.texts[code];
    if (!file) throw new Error(`no words for ${code}`);
    words = /** @type {typeof table} */ (JSON.parse(new TextDecoder().decode(await fetched(file))));
  }
  table = words;
  spoken = code;
  document.documentElement.lang = code;
}

export const spokenLanguage = () => spoken;

/**
 * The desktop's texts mark their access keys with "&"; the page has none.
 * @param {string} text
 */
function withoutAccessKeys(text) {
  return text.replace(/&(&?)/g, (_, /** @type {string} */ doubled) => doubled).replace(/\r\n/g, "\n");
}

// Named as Qt names it, so the translations' tools find every text; a text
// said two ways tells which by its disambiguation.
/**
 * @param {string} context
 * @param {string} source
 * @param {string} disambiguation
 */
export function qsTranslate(context, source, disambiguation = "") {
  const key = disambiguation ? `${source}\u0004${disambiguation}` : source;
  return withoutAccessKeys(table[context]?.[key] || source);
}

/**
 * @param {string} text
 * @param {...(string | number)} values
 */
export function arg(text, ...values) {
  return text.replace(/%([1-9])/g, (whole, /** @type {string} */ n) => String(values[Number(n) - 1] ?? whole));
}
