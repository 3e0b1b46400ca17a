// The page: its language first, then the maker and the viewer.
import { languages, preferredLanguage, qsTranslate, useLanguage } from "./texts.js";
import { tell } from "./messages.js";
import { applyPageTexts } from "./page_texts.js";
import { setUpFileFields, showChosenNames } from "./file_fields.js";
import { buildPictureChoice, nameThePictures } from "./picture_choice.js";
import { retellEggMaker, setUpEggMaker } from "./egg_maker.js";
import { retellEggViewer, setUpEggViewer } from "./egg_viewer.js";

const chosenLanguage = "hatchlex-language";

async function speak(code) {
  await useLanguage(code);
  retell();
}

function retell() {
  applyPageTexts();
  showChosenNames();
  nameThePictures(document.getElementById("pictures"));
  retellEggMaker();
  retellEggViewer();
}

async function start() {
  const menu = document.getElementById("language");
  menu.replaceChildren(...languages.map(([code, name]) => {
    const option = new Option(name, code);
    option.lang = code;
    return option;
  }));
  menu.value = localStorage.getItem(chosenLanguage) || preferredLanguage();
  menu.addEventListener("change", () => {
    localStorage.setItem(chosenLanguage, menu.value);
    speak(menu.value);
  });
  setUpFileFields();
  setUpEggMaker();
  setUpEggViewer();
  await useLanguage(menu.value);
  try {
    await buildPictureChoice(document.getElementById("pictures"));
  } catch {
    applyPageTexts();
    tell(qsTranslate("WebPage", "This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page's files did not all arrive. Reload the page, or try a newer browser."), "error");
    return;
  }
  retell();
  document.body.dataset.ready = "true";
  performance.mark("hatchlex-ready");
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
}

start();
