// The page's words in the player's language, from the same translations as
// the desktop's (converted from translations/*.ts when the site is built,
// which also lists the languages, each by its own name).
export const languages = /* @LANGUAGES@ */ [["en", "English"]];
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

// Fails, changing nothing, where the language's words do not arrive.
export async function useLanguage(code) {
  let words = {};
  if (code !== "en") {
    const response = await fetch(new URL(`../texts/${code}.json`, import.meta.url));
    if (!response.ok) throw new Error(`${code}: ${response.status}`);
    words = await response.json();
  }
  table = words;
  spoken = code;
  document.documentElement.lang = code;
}

export const spokenLanguage = () => spoken;

// The desktop's texts mark their access keys with "&"; the page has none.
function withoutAccessKeys(text) {
  return text.replace(/&(&?)/g, (_, doubled) => doubled).replace(/\r\n/g, "\n");
}

// Named as Qt names it, so the translations' tools find every text; a text
// said two ways tells which by its disambiguation.
export function qsTranslate(context, source, disambiguation = "") {
  const key = disambiguation ? `${source}\u0004${disambiguation}` : source;
  return withoutAccessKeys(table[context]?.[key] || source);
}

export function arg(text, ...values) {
  return text.replace(/%([1-9])/g, (whole, n) => (values[n - 1] === undefined ? whole : String(values[n - 1])));
}

// A size as the desktop shows it, in the player's decimal sign.
export function sizeText({ unit, tenths }, bytes) {
  const amount = (tenths / 10).toLocaleString(document.documentElement.lang, { minimumFractionDigits: 1,
    maximumFractionDigits: 1, useGrouping: false });
  switch (unit) {
    case "Bytes":
      return bytes === 1 ? qsTranslate("hatchlex::EggViewer", "1 byte")
        : arg(qsTranslate("hatchlex::EggViewer", "%1 bytes"), bytes);
    case "KiB": return arg(qsTranslate("hatchlex::EggViewer", "%1 KiB (%2 bytes)"), amount, bytes);
    case "MiB": return arg(qsTranslate("hatchlex::EggViewer", "%1 MiB (%2 bytes)"), amount, bytes);
    default: return arg(qsTranslate("hatchlex::EggViewer", "%1 GiB (%2 bytes)"), amount, bytes);
  }
}
