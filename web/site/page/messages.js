// What the page says, where the player is looking, each in a live region
// that screen readers read: an answer next to the control that caused it,
// and what is said of the page as a whole, or of files dropped away from
// the fields, in a bar the viewport holds.
import { element } from "./elements.js";

// The bar keeps the latest few, newest first, until the player closes it.
const kept = 3;

/**
 * A message's words, each value isolated from the words around it, so that
 * a name's own direction (a right-to-left override in it) cannot turn the
 * message round; a value that is itself a message goes in as it is.
 * @param {string} text the message, with %1, %2… where values go
 * @param {...(string | number | Node)} values
 */
export function worded(text, ...values) {
  const words = document.createDocumentFragment();
  // A line break as the desktop's texts write it, which the message shows.
  for (const part of text.replace(/\r\n/g, "\n").split(/(%[1-9])/)) {
    const value = /^%[1-9]$/.test(part) ? values[Number(part[1]) - 1] : undefined;
    if (value === undefined) {
      words.append(part);
    } else if (value instanceof Node) {
      words.append(value);
    } else {
      const isolated = document.createElement("bdi");
      isolated.textContent = String(value);
      words.append(isolated);
    }
  }
  return words;
}

/**
 * @param {"info" | "error"} kind
 * @param {string} text
 * @param {(string | number | Node)[]} values
 */
function paragraph(kind, text, values) {
  const message = document.createElement("p");
  message.className = kind;
  message.append(worded(text, ...values));
  return message;
}

/** Said of the page as a whole: in the bar, above what it said before. */
export function tell(/** @type {string} */ text, /** @type {"info" | "error"} */ kind = "info",
  /** @type {(string | number | Node)[]} */ ...values) {
  const bar = element("messages");
  bar.prepend(paragraph(kind, text, values));
  while (bar.childElementCount > kept) bar.lastElementChild?.remove();
  element("messages-close").hidden = false;
}

/**
 * In place of the answer the control next to it gave before. Where the
 * player is looking at that part of the page, the answer is brought into
 * view; elsewhere it waits there, so as not to take the player away.
 * @param {string} place the id of the answer's box
 * @param {string} text
 * @param {"info" | "error"} kind
 * @param {...(string | number | Node)} values
 */
export function answer(place, text, kind = "info", ...values) {
  const box = element(place);
  box.replaceChildren(paragraph(kind, text, values));
  const part = box.closest("section")?.getBoundingClientRect();
  if (part && part.bottom > 0 && part.top < window.innerHeight) box.scrollIntoView({ block: "nearest" });
}

/** @param {string} place */
export function clearAnswer(place) {
  element(place).replaceChildren();
}

export function setUpMessages() {
  // An answer brought into view stops above the bar, which covers the foot of the viewport.
  new ResizeObserver(([bar]) => {
    document.documentElement.style.scrollPaddingBottom = `${bar.borderBoxSize[0].blockSize}px`;
  }).observe(element("message-bar"));
  // Closing the bar gives the keyboard back to where the player was before
  // it, so that a keyboard alone never lands on the page's body.
  /** @type {HTMLElement | null} */
  let before = null;
  document.addEventListener("focusin", ({ target }) => {
    if (target instanceof HTMLElement && !element("message-bar").contains(target)) before = target;
  });
  element("messages-close").addEventListener("click", () => {
    element("messages").replaceChildren();
    element("messages-close").hidden = true;
    const back = before?.isConnected && !before.closest("[hidden]") && !before.matches(":disabled") ? before : element("maker-heading");
    back.focus();
  });
}
