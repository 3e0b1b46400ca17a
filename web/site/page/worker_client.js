// Hands work to the page's worker and answers with its result.
import { qsTranslate } from "./texts.js";
import { NotArrived, fetched } from "./page_files.js";

/** @import { Answer, Request, Start, TaskName, Tasks } from "../../types/worker_tasks" */

/** @type {Promise<Worker> | null} */
let worker = null;
/** @type {Map<number, { resolve: (output: unknown) => void, reject: (error: Error) => void }>} */
const waiting = new Map();
let next = 0;
/** @type {Error | null} */
let broken = null;

/** @param {Error} error */
function breakDown(error) {
  broken = error;
  for (const { reject } of waiting.values()) reject(error);
  waiting.clear();
}

// The worker from its bytes, checked, and the egg logic compiled here and
// handed over: the worker starts while the WebAssembly still arrives, and
// fetches nothing itself.
async function start() {
  const compiled = fetched(HATCHLEX_FILES.logic).then((bytes) => WebAssembly.compile(bytes));
  // Awaited once the worker has started: where the worker fails first, this one's failure is no news.
  compiled.catch(() => {});
  const script = URL.createObjectURL(new Blob([await fetched(HATCHLEX_FILES.worker)], { type: "text/javascript" }));
  const started = new Worker(script, { type: "module" });
  started.onmessage = (/** @type {MessageEvent<Answer>} */ { data }) => {
    const asked = waiting.get(data.id);
    if (!asked) return;
    waiting.delete(data.id);
    if (data.failure === undefined) asked.resolve(data.output);
    else asked.reject(new Error(data.failure));
  };
  // A worker that cannot start, or whose egg logic cannot load, fails every
  // task, those to come too.
  started.onerror = (event) => {
    event.preventDefault();
    breakDown(new Error("worker"));
  };
  /** @type {Start} */
  const logic = { logic: await compiled };
  started.postMessage(logic);
  return started;
}

// Started by the first task, not on import, so that the modules that only
// word results also load where there are no workers (the tests' Node).
function started() {
  worker ??= start();
  return worker;
}

/**
 * @template {TaskName} T
 * @param {T} task
 * @param {Tasks[T]["input"]} input
 * @returns {Promise<Tasks[T]["output"]>}
 */
export function ask(task, input) {
  if (broken) return Promise.reject(broken);
  const id = next++;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve: /** @type {(output: unknown) => void} */ (resolve), reject });
    /** @type {Request<T>} */
    const request = { id, task, input };
    started().then((ready) => ready.postMessage(request),
      (/** @type {Error} */ error) => breakDown(error instanceof NotArrived ? error : new Error("worker")));
  });
}

/**
 * Why a task failed, in the player's words.
 * @param {unknown} failure
 */
export function failureText(failure) {
  if (failure instanceof NotArrived) return qsTranslate("WebPage", "the page's files did not all arrive; reload the page");
  return failure instanceof Error && failure.message === "memory" ? qsTranslate("WebPage", "there is not enough memory")
    : qsTranslate("WebPage", "the page's egg logic stopped working; reload the page");
}
