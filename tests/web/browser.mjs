// A headless browser on the built site, with every request it makes
// recorded and every download kept in a folder of the test's: Chromium, or
// Firefox where HATCHLEX_BROWSER=firefox. Downloads are as a player's
// browser has them, its folder set in the profile: no DevTools switch lifts
// the browser's own rules, such as Chromium's question before a second
// download that no click started.
import puppeteer from "puppeteer-core";
import { readdirSync } from "node:fs";
import { mkdir, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { serveSite } from "./site_server.mjs";

// The address of the site's file that its build named NAME.HASH.EXTENSION.
export function named(site, name) {
  const [, folder, stem, extension] = name.match(/^(?:(.*)\/)?([^/]+)(\.[^.]+)$/);
  const found = readdirSync(join(site, folder ?? "")).find((file) => file.startsWith(`${stem}.`)
    && file.endsWith(extension) && /^[0-9a-f]{16}$/.test(file.slice(stem.length + 1, -extension.length)));
  return folder ? `${folder}/${found}` : found;
}

// With storage: false, the browser keeps no data for any site, as a player
// who blocks it has it: Chromium blocks cookies and storage, Firefox has
// DOM storage off. With serviceWorkers: false, Firefox has them off.
// With quota (bytes), the browser lets the site keep no more than that;
// with host, the site is served by host(site) rather than site_server.mjs.
export async function openSite(site, { storage = true, serviceWorkers = true, quota, host = serveSite } = {}) {
  const served = await host(site);
  const { server, address } = served;
  const downloads = await mkdtemp(join(tmpdir(), "hatchlex-downloads-"));
  const firefox = process.env.HATCHLEX_BROWSER === "firefox";
  const profile = await mkdtemp(join(tmpdir(), "hatchlex-profile-"));
  if (!firefox) {
    await mkdir(join(profile, "Default"));
    await writeFile(join(profile, "Default", "Preferences"), JSON.stringify({
      download: { default_directory: downloads, prompt_for_download: false, directory_upgrade: true },
      ...(storage ? {} : { profile: { default_content_setting_values: { cookies: 2 } } }),
    }));
  }
  const browser = await puppeteer.launch({
    userDataDir: firefox ? undefined : profile,
    browser: firefox ? "firefox" : "chrome",
    executablePath: firefox ? "/usr/bin/firefox-esr" : "/usr/bin/chromium",
    headless: true,
    args: firefox ? [] : ["--no-sandbox", "--lang=en-US"],
    extraPrefsFirefox: {
      "intl.accept_languages": "en-US",
      "browser.download.folderList": 2,
      "browser.download.dir": downloads,
      "browser.download.useDownloadDir": true,
      "browser.download.always_ask_before_handling_new_types": false,
      // The downloads panel would take the keyboard from the page after each download.
      "browser.download.alwaysOpenPanel": false,
      ...(storage ? {} : { "dom.storage.enabled": false }),
      ...(serviceWorkers ? {} : { "dom.serviceWorkers.enabled": false }),
      // In KiB: below 10 MiB, a site may keep all of it.
      ...(quota === undefined ? {} : { "dom.quotaManager.temporaryStorage.fixedLimit": Math.ceil(quota / 1024) }),
    },
  });
  const requests = [];
  const scripts = [];
  const failures = [];
  const page = await browser.newPage();
  page.on("request", (request) => requests.push(request.url()));
  page.on("pageerror", (error) => failures.push(error.message));
  page.on("console", (message) => { if (message.type() === "error") failures.push(message.text()); });
  if (quota !== undefined && !firefox) {
    await (await page.createCDPSession()).send("Storage.overrideQuotaForOrigin", { origin: address.slice(0, -1),
      quotaSize: quota });
  }
  return {
    page, address, requests, failures, downloads,
    // From now on the host answers each file as fault(its path) says (site_server.mjs).
    hostFails(fault) {
      served.fault = fault;
    },
    // Loads the page speaking language. Headless, the browser's pickers
    // close at once: without pickers the page downloads, as where a browser
    // has none; with them, the pickers hand over the page's private storage.
    async load(language = "en", { pickers = false } = {}) {
      for (const script of scripts.splice(0)) await page.removeScriptToEvaluateOnNewDocument(script.identifier);
      scripts.push(await page.evaluateOnNewDocument((code, withPickers) => {
        try {
          localStorage.setItem("hatchlex-language", code);
        } catch {
          // Blocked: the page speaks the browser's language.
        }
        if (!withPickers) {
          for (const holder of [window, Window.prototype]) {
            delete holder.showSaveFilePicker;
            delete holder.showDirectoryPicker;
          }
          return;
        }
        window.showSaveFilePicker = async ({ suggestedName }) =>
          (await navigator.storage.getDirectory()).getFileHandle(suggestedName, { create: true });
        window.showDirectoryPicker = async () => navigator.storage.getDirectory();
      }, language, pickers));
      await page.goto(address);
      await page.waitForSelector("body[data-ready=true]");
    },
    // The page's worker, started and asked on its own, as the page starts it.
    askWorker: (task, input = {}) => page.evaluate(async (script, logic, name, given) => {
      const worker = new Worker(script, { type: "module" });
      worker.postMessage({ logic: await WebAssembly.compileStreaming(fetch(logic)) });
      return new Promise((resolve, reject) => {
        worker.onmessage = ({ data }) => {
          worker.terminate();
          if (data.failure === undefined) resolve(data.output);
          else reject(new Error(data.failure));
        };
        worker.postMessage({ id: 0, task: name, input: given });
      });
    }, named(site, "worker.js"), named(site, "egg_logic.wasm"), task, input),
    // What the page saved through a picker.
    async stored(name) {
      // As base 64: a long array of numbers takes Firefox's driver many seconds.
      return Buffer.from(await page.evaluate(async (wanted) => {
        const file = await (await (await navigator.storage.getDirectory()).getFileHandle(wanted)).getFile();
        const bytes = new Uint8Array(await file.arrayBuffer());
        let text = "";
        for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
        return btoa(text);
      }, name), "base64");
    },
    // Empties the folder the pickers hand over.
    emptyFolder: () => page.evaluate(async () => {
      const folder = await navigator.storage.getDirectory();
      for await (const name of folder.keys()) await folder.removeEntry(name, { recursive: true });
    }),
    // Every name in the folder the picker hands over, unfinished files too, in order.
    storedNames: () => page.evaluate(async () => {
      const names = [];
      for await (const name of (await navigator.storage.getDirectory()).keys()) names.push(name);
      return names.sort();
    }),
    // Waits for the one file a download brings, and takes it out of the folder.
    async downloaded(name) {
      for (let tries = 0; tries < 200; tries++) {
        const names = await readdir(downloads);
        // Chromium writes into NAME.crdownload, Firefox into NAME.part beside an empty NAME.
        if (names.includes(name) && !names.some((n) => n.endsWith(".crdownload") || n.endsWith(".part"))) {
          const bytes = await readFile(join(downloads, name));
          await rm(join(downloads, name));
          return bytes;
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      throw new Error(`no download of ${name}; the folder holds ${await readdir(downloads)}`);
    },
    // What the downloads folder holds now.
    downloadedNames: () => readdir(downloads),
    // The network off: the server answers nothing more.
    stopServing() {
      server.closeAllConnections();
      server.close();
    },
    async close() {
      await browser.close();
      server.closeAllConnections();
      server.close();
      await rm(downloads, { recursive: true, force: true });
      await rm(profile, { recursive: true, force: true });
    },
  };
}
