// A site deployed a day ago, and version B of it deployed over it, as the
// site's build would make B: a changed page and style, and so a new version
// in the service worker and a new address for the style.
import { cpSync, readdirSync, readFileSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { files } from "./fixtures.mjs";

export function deploy(site, name) {
  const deployed = join(files, name);
  cpSync(site, deployed, { recursive: true });
  // A browser's HTTP cache takes files with a Last-Modified of a day ago for fresh a while.
  const dayAgo = new Date(Date.now() - 86_400_000);
  for (const file of readdirSync(deployed, { recursive: true })) utimesSync(join(deployed, file), dayAgo, dayAgo);
  return deployed;
}

export function deployVersionB(deployed) {
  const [, version] = readFileSync(join(deployed, "sw.js"), "utf8").match(/hatchlex-([0-9a-f]+)/);
  const change = (name, edit) => {
    const path = join(deployed, name);
    writeFileSync(path, edit(readFileSync(path, "utf8")).replaceAll(version, `${version}b`));
    const later = new Date(Date.now() + 60_000);
    utimesSync(path, later, later);
  };
  change("index.html", (page) => page.replace('<html lang="en">', '<html lang="en" data-version="B">')
    .replace("style.css?v=", "style.css?v=B"));
  change("style.css", (style) => `${style}\n:root { --version: B; }\n`);
  change("sw.js", (worker) => worker);
}

// In the page: the version of the page's own file and of its style.
export const versionsShown = () => [document.documentElement.dataset.version ?? "A",
  getComputedStyle(document.documentElement).getPropertyValue("--version").trim() || "A"];

// In the page: whether version B is kept, whatever its worker does next.
export const versionBKept = async () => !(await navigator.serviceWorker.getRegistration()).installing
  && (await caches.keys()).some((name) => name.endsWith("b"));
