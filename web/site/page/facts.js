// What the egg logic says of eggs (the description's limit, the pictures'
// names, the names unpacking writes), asked for once at the start.
import { ask } from "./worker_client.js";

export const facts = {};

export async function learnFacts() {
  Object.assign(facts, await ask("facts"));
}
