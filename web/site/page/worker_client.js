// Hands work to the page's worker and answers with its result.
import { qsTranslate } from "./texts.js";

const worker = new Worker(new URL("../worker.js", import.meta.url), { type: "module" });
const waiting = new Map();
let next = 0;
let broken = false;

worker.onmessage = ({ data: { id, output, failure } }) => {
  const { resolve, reject } = waiting.get(id);
  waiting.delete(id);
  if (failure === undefined) resolve(output);
  else reject(new Error(failure));
};

// A worker that cannot start, or whose egg logic cannot load, fails every
// task, those to come too.
worker.onerror = (event) => {
  event.preventDefault();
  broken = true;
  for (const { reject } of waiting.values()) reject(new Error("worker"));
  waiting.clear();
};

export function ask(task, input = {}) {
  if (broken) return Promise.reject(new Error("worker"));
  const id = next++;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve, reject });
    worker.postMessage({ id, task, input });
  });
}

// Why a task failed, in the player's words.
export function failureText(failure) {
  return failure?.message === "memory" ? qsTranslate("WebPage", "there is not enough memory")
    : qsTranslate("WebPage", "the page's egg logic stopped working; reload the page");
}
