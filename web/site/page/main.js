// The page: its language first, then the maker and the viewer.
import { languages, preferredLanguage, qsTranslate, spokenLanguage, useLanguage } from "./texts.js";
import { setUpMessages, tell } from "./messages.js";
import { applyPageTexts } from "./page_texts.js";
import { setUpFileFields, showChosenNames } from "./file_fields.js";
import { buildPictureChoice, nameThePictures } from "./picture_choice.js";
import { chooseGenetics, pageWaits, retellEggMaker, setUpEggMaker } from "./egg_maker.js";
import { openEgg, retellEggViewer, setUpEggViewer } from "./egg_viewer.js";
import { acceptDropsAnywhere } from "./drop_zones.js";
import { openLaunchedFiles } from "./launched_files.js";
import { learnFacts } from "./facts.js";
import { element, select } from "./elements.js";
import { keptForOffline, newVersionTakesOver } from "./versions.js";
import { NotArrived } from "./page_files.js";

const chosenLanguage = "hatchlex-language";
/** @param {string | null} code */
const known = (code) => languages.some(([language]) => language === code);

// The page only remembers its language: where the browser keeps no data for
// the site (storage blocked, or refused), it forgets it and works on.
function rememberedLanguage() {
  try {
    return localStorage.getItem(chosenLanguage);
  } catch {
    return null;
  }
}

/** @param {string} code */
function rememberLanguage(code) {
  try {
    localStorage.setItem(chosenLanguage, code);
  } catch {
    // Forgotten at the next visit, as above.
  }
}

/**
 * A language whose words do not arrive leaves the page in the one it spoke.
 * @param {string} code
 */
async function speak(code) {
  try {
    await useLanguage(code);
    return true;
  } catch {
    select("language").value = spokenLanguage();
    tell(qsTranslate("WebPage", "The words of that language did not arrive; the page speaks as before. Reload the page to try again."), "error");
    return false;
  }
}

async function retell() {
  applyPageTexts();
  showChosenNames();
  nameThePictures(element("pictures"));
  retellEggViewer();
  await retellEggMaker();
}

function setUpLanguageMenu() {
  const menu = select("language");
  menu.replaceChildren(...languages.map(([code, name]) => {
    const option = new Option(name, code);
    option.lang = code;
    return option;
  }));
  // One saved by another version of the page may be none of these.
  const saved = rememberedLanguage();
  menu.value = saved !== null && known(saved) ? saved : preferredLanguage();
  menu.addEventListener("change", () => {
    rememberLanguage(menu.value);
    void speak(menu.value).then((spoken) => (spoken ? retell() : undefined)).catch(cannotRun);
  });
  return menu.value;
}

/** @param {unknown} failure */
function cannotRun(failure) {
  const why = failure instanceof NotArrived ? qsTranslate("WebPage", "The page's files did not all arrive: reload the page.")
    : qsTranslate("WebPage", "This browser cannot run Hatchlex: it lacks WebAssembly or workers, or the page's files did not all arrive. Reload the page, or try a newer browser.");
  try {
    applyPageTexts();
    pageWaits(() => why);
  } finally {
    tell(why, "error");
  }
}

// Said where the browser will not keep the page for offline use.
async function keepForOffline() {
  const kept = await keptForOffline();
  if (kept === "given up") {
    tell(qsTranslate("WebPage", "This browser did not keep the page's files, so it will not work offline: its storage may be full, or the site may be changing. Reload the page later to try again."));
  } else if (kept === "not allowed") {
    tell(qsTranslate("WebPage", "This browser does not let the page keep its files, so it will not work offline."));
  }
}

async function start() {
  // The page's script may run before the rest of the page is there.
  if (document.readyState === "loading") {
    await new Promise((resolve) => { document.addEventListener("DOMContentLoaded", resolve, { once: true }); });
  }
  // The egg logic loads while the page sets itself up and its words arrive.
  const learning = learnFacts();
  const language = setUpLanguageMenu();
  setUpMessages();
  setUpFileFields();
  setUpEggMaker();
  setUpEggViewer();
  acceptDropsAnywhere({ openEgg, chooseGenetics });
  // Whatever the egg logic does, the page speaks the player's language first.
  await Promise.allSettled([speak(language), learning]);
  await learning;
  // Files the page was opened with wait in the browser until it is set up.
  openLaunchedFiles({ openEgg, chooseGenetics });
  await buildPictureChoice(element("pictures"));
  // Only now are the pictures there to choose from.
  pageWaits(null);
  await retell();
  // Asked once the page's own files have all arrived: a version that takes
  // over waits for them.
  if (await newVersionTakesOver().catch(() => false)) return;
  document.body.dataset.ready = "true";
  performance.mark("hatchlex-ready");
  await keepForOffline();
}

// Whatever fails on the way, the page ends in words.
start().catch(cannotRun);
