// Every message the page gives, in one live region that screen readers read.
import { element } from "./elements.js";

/**
 * @param {string} text
 * @param {"info" | "error"} kind
 */
export function tell(text, kind = "info") {
  const message = document.createElement("p");
  message.className = kind;
  message.textContent = text;
  element("messages").replaceChildren(message);
}

export function clearMessages() {
  element("messages").replaceChildren();
}
