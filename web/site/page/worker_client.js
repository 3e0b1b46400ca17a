// Hands work to the page's worker and answers with its result.
import { qsTranslate } from "./texts.js";

/** @import { Answer, Request, TaskName, Tasks } from "../../types/worker_tasks" */

/** @type {Worker | null} */
let worker = null;
/** @type {Map<number, { resolve: (output: unknown) => void, reject: (error: Error) => void }>} */
const waiting = new Map();
let next = 0;
let broken = false;

// Started by the first task, not on import, so that the modules that only
// word results also load where there are no workers (the tests' Node).
function started() {
  if (worker) return worker;
  worker = new Worker(new URL(`../${HATCHLEX_ADDRESSES.worker}`, import.meta.url), { type: "module" });
  worker.onmessage = (/** @type {MessageEvent<Answer>} */ { data }) => {
    const asked = waiting.get(data.id);
    if (!asked) return;
    waiting.delete(data.id);
    if (data.failure === undefined) asked.resolve(data.output);
    else asked.reject(new Error(data.failure));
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

/**
 * @template {TaskName} T
 * @param {T} task
 * @param {Tasks[T]["input"]} input
 * @returns {Promise<Tasks[T]["output"]>}
 */
export function ask(task, input) {
  if (broken) return Promise.reject(new Error("worker"));
  const id = next++;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve: /** @type {(output: unknown) => void} */ (resolve), reject });
    /** @type {Request<T>} */
    const request = { id, task, input };
    started().postMessage(request);
  });
}

/**
 * Why a task failed, in the player's words.
 * @param {unknown} failure
 */
export function failureText(failure) {
  return failure instanceof Error && failure.message === "memory" ? qsTranslate("WebPage", "there is not enough memory")
    : qsTranslate("WebPage", "the page's egg logic stopped working; reload the page");
}
