// The page: its language first, then the maker and the viewer.
import { languages, preferredLanguage, qsTranslate, spokenLanguage, useLanguage } from "./texts.js";
import { tell } from "./messages.js";
import { applyPageTexts } from "./page_texts.js";
import { setUpFileFields, showChosenNames } from "./file_fields.js";
import { buildPictureChoice, nameThePictures } from "./picture_choice.js";
import { chooseGenetics, retellEggMaker, setUpEggMaker } from "./egg_maker.js";
import { openEgg, retellEggViewer, setUpEggViewer } from "./egg_viewer.js";
import { acceptDropsAnywhere } from "./drop_zones.js";
import { learnFacts } from "./facts.js";

const chosenLanguage = "hatchlex-language";
const known = (code) => languages.some(([language]) => language === code);

// A language whose words do not arrive leaves the page in the one it spoke.
async function speak(code) {
  try {
    await useLanguage(code);
    return true;
  } catch {
    document.getElementById("language").value = spokenLanguage();
    tell(qsTranslate("WebPage", "The words of that language did not arrive; the page speaks as before. Reload the page to try again."), "error");
    return false;
  }
}

function retell() {
  applyPageTexts();
  showChosenNames();
  nameThePictures(document.getElementById("pictures"));
  retellEggMaker();
  retellEggViewer();
}

function setUpLanguageMenu() {
  const menu = document.getElementById("language");
  menu.replaceChildren(...languages.map(([code, name]) => {
    const option = new Option(name, code);
    option.lang = code;
    return option;
  }));
  // One saved by another version of the page may be none of these.
  const saved = localStorage.getItem(chosenLanguage);
  menu.value = known(saved) ? saved : preferredLanguage();
  menu.addEventListener("change", () => {
    localStorage.setItem(chosenLanguage, menu.value);
    speak(menu.value).then((spoken) => spoken && retell());
  });
  return menu.value;
}

async function start() {
  // The egg logic loads while the page sets itself up and its words arrive.
  const learning = learnFacts();
  const language = setUpLanguageMenu();
  setUpFileFields();
  setUpEggMaker();
  setUpEggViewer();
  acceptDropsAnywhere({ openEgg, chooseGenetics });
  const [, learnt] = await Promise.allSettled([speak(language), learning]);
  try {
    if (learnt.status === "rejected") throw learnt.reason;
    await buildPictureChoice(document.getElementById("pictures"));
  } catch {
    applyPageTexts();
    tell(qsTranslate("WebPage", "This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page's files did not all arrive. Reload the page, or try a newer browser."), "error");
    return;
  }
  retell();
  document.body.dataset.ready = "true";
  performance.mark("hatchlex-ready");
  if ("serviceWorker" in navigator) {
    const offline = () => qsTranslate("WebPage", "This browser does not let the page keep its files, so it will not work offline.");
    navigator.serviceWorker.register("sw.js").catch(() => tell(offline()));
  }
}

start();
