// The words of the page's own elements, by element id.
import { qsTranslate } from "./texts.js";
import { element } from "./elements.js";

export function pageTexts() {
  return {
    "privacy": qsTranslate("WebPage", "Everything happens in this browser: your files are never uploaded."),
    "language-label": qsTranslate("WebPage", "Language"),
    "jump-maker": qsTranslate("WebPage", "Make an egg"),
    "jump-viewer": qsTranslate("WebPage", "Look into an egg"),
    "maker-heading": qsTranslate("WebPage", "Make an egg"),
    "genetics-legend": qsTranslate("hatchlex::EggWindow", "Genetics Data"),
    "mother-label": qsTranslate("hatchlex::EggWindow", "Mother File:"),
    "father-wanted-label": qsTranslate("hatchlex::EggWindow", "Father file:"),
    "drop-hint": qsTranslate("WebPage", "You can also drop a genetics file on its field."),
    "gender-legend": qsTranslate("hatchlex::EggWindow", "Gender of creature"),
    "gender-0": qsTranslate("hatchlex::EggViewer", "Random"),
    "gender-1": qsTranslate("hatchlex::EggViewer", "Male"),
    "gender-2": qsTranslate("hatchlex::EggViewer", "Female"),
    "picture-legend": qsTranslate("hatchlex::EggWindow", "Egg picture"),
    "description-label": qsTranslate("hatchlex::EggWindow", "Egg Description"),
    "egg-name-label": qsTranslate("WebPage", "Egg file name"),
    "mother-button": qsTranslate("OpenButton", "Open"),
    "father-button": qsTranslate("OpenButton", "Open"),
    "egg-button": qsTranslate("OpenButton", "Open"),
    "make-egg": qsTranslate("hatchlex::EggWindow", "Make Egg"),
    "viewer-heading": qsTranslate("WebPage", "Look into an egg"),
    "egg-label": qsTranslate("WebPage", "Egg file"),
    "view-picture-label": qsTranslate("hatchlex::EggViewer", "&Picture:"),
    "view-gender-label": qsTranslate("hatchlex::EggViewer", "&Gender:"),
    "view-description-label": qsTranslate("hatchlex::EggViewer", "&Description:"),
    "view-mother-label": qsTranslate("hatchlex::EggViewer", "&Mother:"),
    "view-father-label": qsTranslate("hatchlex::EggViewer", "F&ather:"),
    "view-condition-label": qsTranslate("hatchlex::EggViewer", "&Condition:"),
    "unpack": qsTranslate("hatchlex::EggViewer", "&Unpack…"),
    "messages-close": qsTranslate("WebPage", "Close"),
    "replace-yes": qsTranslate("WebPage", "Yes"),
    "replace-no": qsTranslate("WebPage", "No"),
  };
}

export function applyPageTexts() {
  for (const [id, text] of Object.entries(pageTexts())) element(id).textContent = text;
  document.title = qsTranslate("WebPage", "Hatchlex: make and look into Vivlings 2 eggs");
}
