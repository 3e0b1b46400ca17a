// What the egg logic says of eggs (the description's limit, the pictures'
// names, the names unpacking writes), asked for once at the start.
import { ask } from "./worker_client.js";

/** @import { Facts } from "../../types/worker_tasks" */

/** @type {Facts} */
export const facts = {
  descriptionLimit: 0, pictureNames: [], unpacked: ["", ""], unpackingMarker: "", unpackSteps: { pair: [], mother: [] }, kinds: { warnings: [], damage: [] },
};

export async function learnFacts() {
  Object.assign(facts, await ask("facts", {}));
}
