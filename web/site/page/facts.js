// What the egg logic says of eggs (the description's limit, the pictures'
// names, the names unpacking writes, the words of what it reports), asked
// for once at the start.
import { ask } from "./worker_client.js";

/** @import { Facts } from "../../types/worker_tasks" */

const none = { context: "", english: "", disambiguation: "" };
/** @type {Facts} */
export const facts = {
  descriptionLimit: 0, pictureNames: [], unpacked: ["", ""], unpackingMarker: "", eggExtension: "", unpackSteps: { pair: [], mother: [] }, kinds: { warnings: [], damage: [] },
  sizeWords: { units: { Bytes: none, KiB: none, MiB: none, GiB: none }, oneByte: none }, geneticsWords: [none, none], findingsWords: [none, none],
};

export async function learnFacts() {
  Object.assign(facts, await ask("facts", {}));
}
