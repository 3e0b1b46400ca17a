// Every message the page gives, in one live region that screen readers read.
const region = () => document.getElementById("messages");

export function tell(text, kind = "info") {
  const message = document.createElement("p");
  message.className = kind;
  message.textContent = text;
  region().replaceChildren(message);
}

export function clearMessages() {
  region().replaceChildren();
}
