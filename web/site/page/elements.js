// The page's elements by id, each checked to be of the kind the code uses.

/**
 * @template {Element} T
 * @param {string} id
 * @param {{ new (): T, prototype: T }} kind
 * @returns {T}
 */
function found(id, kind) {
  const element = document.getElementById(id);
  if (!(element instanceof kind)) throw new Error(`the page has no ${kind.name} #${id}`);
  return element;
}

/** @param {string} id */
export const element = (id) => found(id, HTMLElement);
/** @param {string} id */
export const input = (id) => found(id, HTMLInputElement);
/** @param {string} id */
export const button = (id) => found(id, HTMLButtonElement);
/** @param {string} id */
export const canvas = (id) => found(id, HTMLCanvasElement);
/** @param {string} id */
export const form = (id) => found(id, HTMLFormElement);
/** @param {string} id */
export const select = (id) => found(id, HTMLSelectElement);
/** @param {string} id */
export const dialog = (id) => found(id, HTMLDialogElement);
/** @param {string} id */
export const textArea = (id) => found(id, HTMLTextAreaElement);
