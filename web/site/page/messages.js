// Every message the page gives, in one live region that screen readers read.
import { element } from "./elements.js";

/**
 * @param {string} text the message, with %1, %2… where values go
 * @param {"info" | "error"} kind
 * @param {...(string | number)} values each isolated from the words around
 *   it, so that a name's own direction (a right-to-left override in it)
 *   cannot turn the message round
 */
export function tell(text, kind = "info", ...values) {
  const message = document.createElement("p");
  message.className = kind;
  // A line break as the desktop's texts write it, which the message shows.
  for (const part of text.replace(/\r\n/g, "\n").split(/(%[1-9])/)) {
    const value = /^%[1-9]$/.test(part) ? values[Number(part[1]) - 1] : undefined;
    if (value === undefined) {
      message.append(part);
    } else {
      const isolated = document.createElement("bdi");
      isolated.textContent = String(value);
      message.append(isolated);
    }
  }
  element("messages").replaceChildren(message);
}

export function clearMessages() {
  element("messages").replaceChildren();
}
