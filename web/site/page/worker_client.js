// Hands work to the page's worker and answers with its result.
import { qsTranslate } from "./texts.js";

let worker = null;
const waiting = new Map();
let next = 0;
let broken = false;

// Started by the first task, not on import, so that the modules that only
// word results also load where there are no workers (the tests' Node).
function started() {
  if (worker) return worker;
  worker = new Worker(new URL("../worker.js", import.meta.url), { type: "module" });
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
  return worker;
}

export function ask(task, input = {}) {
  if (broken) return Promise.reject(new Error("worker"));
  const id = next++;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve, reject });
    started().postMessage({ id, task, input });
  });
}

// Why a task failed, in the player's words.
export function failureText(failure) {
  return failure?.message === "memory" ? qsTranslate("WebPage", "there is not enough memory")
    : qsTranslate("WebPage", "the page's egg logic stopped working; reload the page");
}
