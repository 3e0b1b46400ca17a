// The 17 egg pictures as one group of choices: arrow keys move through them,
// and each is drawn in device pixels, as sharp as the desktop draws it, from
// the drawings the egg logic takes at that size, fetched as they are needed.
import { ask } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { facts } from "./facts.js";
import { element } from "./elements.js";
import { fetched } from "./page_files.js";

/** @import { DrawnPicture, PictureDrawing } from "../../wasm/egg_logic" */

const cssSize = 48;
/** @type {Partial<Record<PictureDrawing, Promise<null>>>} */
const handedOver = {};

/**
 * A set of drawings fetched, checked and handed to the worker, once.
 * @param {PictureDrawing} drawing
 */
function handOver(drawing) {
  handedOver[drawing] ??= fetched(HATCHLEX_FILES.pictures[drawing]).then((set) => ask("takePictures", { drawing, set }));
  return handedOver[drawing];
}

// Fetched with the egg logic, before it can say which drawings the choice
// takes: at a pixel ratio of 1 the plain ones alone, which are the pictures
// at that ratio; at most others some of either (the largest whole factor of
// either that fits). Whatever else it takes is fetched once it says so.
export function fetchLikelyPictures() {
  /** @type {PictureDrawing[]} */
  const likely = (window.devicePixelRatio || 1) <= 1 ? ["plain"] : ["plain", "fine"];
  for (const drawing of likely) handOver(drawing).catch(() => {});
}

/** @param {number} index */
export function pictureName(index) {
  const names = facts.pictureNames;
  return arg(qsTranslate("EggPictures", "%1 of %2, %3"), index + 1, names.length,
    qsTranslate("EggPictures", names[index]));
}

/**
 * Draws the picture at most cssSize CSS pixels high into canvas.
 * @param {HTMLCanvasElement} canvas
 * @param {DrawnPicture} drawn
 */
export function paint(canvas, drawn) {
  const ratio = window.devicePixelRatio || 1;
  canvas.width = drawn.width;
  canvas.height = drawn.height;
  canvas.style.width = `${drawn.width / ratio}px`;
  canvas.style.height = `${drawn.height / ratio}px`;
  canvas.getContext("2d")?.putImageData(new ImageData(new Uint8ClampedArray(drawn.rgba.buffer), drawn.width,
    drawn.height), 0, 0);
}

/**
 * Every picture, or the one numbered only.
 * @param {number} size
 * @param {number} [only]
 */
export async function drawnPictures(size, only) {
  const wanted = { size: Math.round(size * (window.devicePixelRatio || 1)), only };
  const first = await ask("pictures", wanted);
  if (first.drawn) return first.drawn;
  await Promise.all(first.wanted.map(handOver));
  const { drawn } = await ask("pictures", wanted);
  if (!drawn) throw new Error("pictures");
  return drawn;
}

// The eggs side by side, each named in full to a screen reader; the chosen
// one's name is shown once, below them.
/** @param {HTMLElement} container */
export async function buildPictureChoice(container) {
  container.replaceChildren(...facts.pictureNames.map((_, index) => {
    const choice = document.createElement("label");
    choice.className = "picture";
    choice.innerHTML = `<input type="radio" name="picture" value="${index}"${index ? "" : " checked"}>
      <canvas aria-hidden="true"></canvas><span class="name"></span>`;
    return choice;
  }));
  container.addEventListener("change", () => nameThePictures(container));
  await redrawPictures(container);
  // Moved to a screen of another pixel ratio, or zoomed: drawn anew.
  const watchRatio = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`)
    .addEventListener("change", () => { void redrawPictures(container).catch(() => {}).finally(watchRatio); }, { once: true });
  watchRatio();
}

/** @param {HTMLElement} container */
export async function redrawPictures(container) {
  const drawn = await drawnPictures(cssSize);
  container.querySelectorAll("canvas").forEach((canvas, index) => {
    const picture = drawn[index];
    if (picture) paint(canvas, picture);
  });
}

/** @param {HTMLElement} container */
export function nameThePictures(container) {
  container.querySelectorAll(".picture .name").forEach((span, index) => { span.textContent = pictureName(index); });
  const chosen = container.querySelector("input:checked");
  element("picture-chosen").textContent = chosen instanceof HTMLInputElement ? pictureName(Number(chosen.value)) : "";
}
