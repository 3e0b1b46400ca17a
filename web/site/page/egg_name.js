// The name a download lands under, made safe by the page itself so that it
// can say that name: left to them, the browsers change a name each their own
// way, or save nothing at all.
import { firstCharacters } from "./characters.js";
import { facts } from "./facts.js";

// eslint-disable-next-line no-control-regex -- control characters are what it refuses
const refused = /[\u0000-\u001f\u007f"*/:<>?\\|\u200b-\u200f\u202a-\u202e\u2066-\u2069\ufeff]/gu;
// Names Windows keeps for its devices, whatever follows the first dot.
const reserved = /^(con|prn|aux|nul|com[0-9¹²³]|lpt[0-9¹²³])(\.|$)/iu;
// Bytes, with room for the ".crdownload" or ".part" a browser adds while it
// downloads, within the 255 that file systems allow.
const longest = 240;
const bytes = (/** @type {string} */ text) => new TextEncoder().encode(text).length;

/**
 * typed, or fallback where nothing of it is left, as it will land.
 * @param {string} typed
 * @param {string} fallback
 * @returns {string}
 */
export function landingEggName(typed, fallback = "") {
  const extension = facts.eggExtension;
  let stem = typed.normalize("NFC").replace(refused, "_");
  if (stem.toLowerCase().endsWith(extension)) stem = stem.slice(0, -extension.length);
  stem = stem.replace(/^[\s.]+|[\s.]+$/gu, "");
  if (stem === "") return fallback === "" ? `egg${extension}` : landingEggName(fallback);
  if (reserved.test(stem)) stem = `_${stem}`;
  // A character takes a byte at least: what is past that many cannot be kept.
  const characters = [...firstCharacters(stem, longest)];
  while (bytes(characters.join("") + extension) > longest) characters.pop();
  return characters.join("").replace(/[\s.]+$/u, "") + extension;
}
