// The page's own files that it fetches itself (its worker, the egg logic's
// WebAssembly, the words of a language), each by the address and digest
// the site's build gave it: bytes of another version, from wherever they
// come, are refused, and a file that stops coming is given up.

/** @import { PageFile } from "../../types/addresses" */

// No byte for this long, and the file did not arrive; while bytes come, it
// may take as long as it takes.
const patience = 15_000;
// Where the browser has no digests of its own to give the page (a page not
// served over HTTPS), it checks the file whole, and so the whole file has
// a limit.
const wholeFilePatience = 60_000;

export class NotArrived extends Error {}

/** @param {ArrayBuffer} bytes */
async function integrityOf(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-384", bytes));
  return `sha384-${btoa(String.fromCharCode(...digest))}`;
}

/**
 * @param {Response} response
 * @param {() => void} progress called at each part that arrives
 */
async function wholeBody(response, progress) {
  if (!response.body) return response.arrayBuffer();
  const reader = response.body.getReader();
  /** @type {Uint8Array[]} */
  const parts = [];
  let length = 0;
  for (let part = await reader.read(); !part.done; part = await reader.read()) {
    parts.push(part.value);
    length += part.value.length;
    progress();
  }
  const whole = new Uint8Array(length);
  let offset = 0;
  for (const part of parts) {
    whole.set(part, offset);
    offset += part.length;
  }
  return whole.buffer;
}

/**
 * The file's bytes, once they are all there and its own.
 * @param {PageFile} file
 * @returns {Promise<ArrayBuffer>}
 */
export async function fetched({ address, integrity }) {
  const url = new URL(`../${address}`, import.meta.url);
  const stop = new AbortController();
  let timer = 0;
  /** @param {number} time */
  const waitOn = (time) => {
    clearTimeout(timer);
    timer = setTimeout(() => stop.abort(), time);
  };
  try {
    if (!crypto.subtle) {
      waitOn(wholeFilePatience);
      return await (await fetch(url, { integrity, signal: stop.signal })).arrayBuffer();
    }
    waitOn(patience);
    const response = await fetch(url, { signal: stop.signal });
    if (!response.ok) throw new Error(`${response.status}`);
    const bytes = await wholeBody(response, () => waitOn(patience));
    if (await integrityOf(bytes) !== integrity) throw new Error("another version's");
    return bytes;
  } catch (error) {
    throw new NotArrived(address, { cause: error });
  } finally {
    clearTimeout(timer);
  }
}
