// The page: its language first, then the maker and the viewer.
import { languages, preferredLanguage, useLanguage } from "./texts.js";
import { applyPageTexts } from "./page_texts.js";
import { setUpFileFields, showChosenNames } from "./file_fields.js";
import { buildPictureChoice, nameThePictures } from "./picture_choice.js";
import { retellEggMaker, setUpEggMaker } from "./egg_maker.js";
import { retellEggViewer, setUpEggViewer } from "./egg_viewer.js";

const chosenLanguage = "hatchlex-language";

async function speak(code) {
  await useLanguage(code);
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
  await buildPictureChoice(document.getElementById("pictures"));
  await speak(menu.value);
  document.body.dataset.ready = "true";
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
}

start();
