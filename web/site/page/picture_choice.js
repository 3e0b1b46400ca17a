// The 17 egg pictures as one group of choices: arrow keys move through them,
// and each is drawn in device pixels, as sharp as the desktop draws it.
import { ask } from "./worker_client.js";
import { arg, qsTranslate } from "./texts.js";
import { facts } from "./facts.js";
import { element } from "./elements.js";

/** @import { DrawnPicture } from "../../wasm/egg_logic" */

const cssSize = 48;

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
  return ask("pictures", { size: Math.round(size * (window.devicePixelRatio || 1)), only });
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
