// The 17 egg pictures as one group of choices: arrow keys move through them,
// and each is drawn in device pixels, as sharp as the desktop draws it, from
// the drawings the egg logic takes at that size, fetched as they are needed.
import { ask } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { facts } from "./facts.js";
import { element } from "./elements.js";
import { fetched } from "./page_files.js";
import { tell } from "./messages.js";

/** @import { DrawnPicture, PictureDrawing } from "../../wasm/egg_logic" */

const cssSize = 48;
/** @type {Partial<Record<PictureDrawing, Promise<null>>>} */
const handedOver = {};

/**
 * A set of drawings fetched, checked and handed to the worker, once; one
 * that did not arrive is fetched again when it is next needed.
 * @param {PictureDrawing} drawing
 */
function handOver(drawing) {
  let handing = handedOver[drawing];
  if (!handing) {
    handing = fetched(HATCHLEX_FILES.pictures[drawing]).then((set) => ask("takePictures", { drawing, set }));
    handedOver[drawing] = handing;
    handing.catch(() => { delete handedOver[drawing]; });
  }
  return handing;
}

// Fetched with the egg logic, before it can say which drawings the choice
// takes: at a pixel ratio of 1 the plain ones alone, which are the pictures
// at that ratio; above it some of either (the largest whole factor of either
// that fits). Whatever else it takes (the fine ones, scaled down, on a page
// zoomed well out) is fetched once it says so.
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
 * Draws the picture, drawn for a device of that pixel ratio, into canvas:
 * at its size in CSS pixels even where the ratio has changed since.
 * @param {HTMLCanvasElement} canvas
 * @param {DrawnPicture} drawn
 * @param {number} ratio
 */
export function paint(canvas, drawn, ratio) {
  canvas.width = drawn.width;
  canvas.height = drawn.height;
  canvas.style.width = `${drawn.width / ratio}px`;
  canvas.style.height = `${drawn.height / ratio}px`;
  canvas.getContext("2d")?.putImageData(new ImageData(new Uint8ClampedArray(drawn.rgba.buffer), drawn.width,
    drawn.height), 0, 0);
}

/**
 * Every picture, or the one numbered only, at size CSS pixels in the
 * device's pixels as they were when asked: the drawings and that ratio.
 * @param {number} size
 * @param {number} [only]
 */
export async function drawnPictures(size, only) {
  const ratio = window.devicePixelRatio || 1;
  const wanted = { size: Math.round(size * ratio), only };
  const first = await ask("pictures", wanted);
  if (first.drawn) return { drawn: first.drawn, ratio };
  await Promise.all(first.wanted.map(handOver));
  const { drawn } = await ask("pictures", wanted);
  if (!drawn) throw new Error("pictures");
  return { drawn, ratio };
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
  // Moved to a screen of another pixel ratio, or zoomed: drawn anew, and
  // watched again at once, so that a change while the drawings for the
  // last one still come is seen too.
  const watchRatio = () => matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener("change", () => {
    watchRatio();
    redrawPictures(container).catch(() => {
      tell(qsTranslate("WebPage", "The page's files did not all arrive: reload the page."), "error");
    });
  }, { once: true });
  watchRatio();
}

// Only the latest redraw paints: an earlier one may end after it.
let redraws = 0;

/** @param {HTMLElement} container */
export async function redrawPictures(container) {
  const redraw = ++redraws;
  const { drawn, ratio } = await drawnPictures(cssSize);
  if (redraw !== redraws) return;
  container.querySelectorAll("canvas").forEach((canvas, index) => {
    const picture = drawn[index];
    if (picture) paint(canvas, picture, ratio);
  });
}

/** @param {HTMLElement} container */
export function nameThePictures(container) {
  container.querySelectorAll(".picture .name").forEach((span, index) => { span.textContent = pictureName(index); });
  const chosen = container.querySelector("input:checked");
  element("picture-chosen").textContent = chosen instanceof HTMLInputElement ? pictureName(Number(chosen.value)) : "";
}
