// Characters as a player counts them (code points), found from a text's
// start, so that a text of megabytes costs what is kept of it.

/**
 * The first count characters of text.
 * @param {string} text
 * @param {number} count
 */
export function firstCharacters(text, count) {
  let end = 0;
  for (const character of text) {
    if (count-- === 0) break;
    end += character.length;
  }
  return text.slice(0, end);
}

/**
 * How many characters text has.
 * @param {string} text
 */
export function characterCount(text) {
  let count = 0;
  for (const _ of text) count++;
  return count;
}
