// Hands work to the page's worker and answers with its result.
const worker = new Worker(new URL("../worker.js", import.meta.url), { type: "module" });
const waiting = new Map();
let next = 0;

worker.onmessage = ({ data: { id, output, failure } }) => {
  const { resolve, reject } = waiting.get(id);
  waiting.delete(id);
  if (failure === undefined) resolve(output);
  else reject(new Error(failure));
};

// A worker that cannot start, or whose egg logic cannot load, fails every task.
worker.onerror = () => {
  for (const { reject } of waiting.values()) reject(new Error("worker"));
  waiting.clear();
};

export function ask(task, input = {}) {
  const id = next++;
  return new Promise((resolve, reject) => {
    waiting.set(id, { resolve, reject });
    worker.postMessage({ id, task, input });
  });
}
