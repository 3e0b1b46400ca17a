// A site deployed a day ago, and version B of it deployed over it, made by
// the site's own build from A's sources changed: the page, its style, its
// script and the German words. A host may take B's files one at a time, in
// the order a plain copy or rsync writes them (by name, so index.html
// first): upload() writes the ones named.
//   HATCHLEX_SITE is A, built; HATCHLEX_EGG_LOGIC the egg logic it was built from.
import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync, utimesSync,
  writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, relative } from "node:path";
import { files } from "./fixtures.mjs";

const top = new URL("../..", import.meta.url).pathname;

export function deploy(site, name) {
  const deployed = join(files, name);
  cpSync(site, deployed, { recursive: true });
  // A browser's HTTP cache takes files with a Last-Modified of a day ago for fresh a while.
  const dayAgo = new Date(Date.now() - 86_400_000);
  for (const file of readdirSync(deployed, { recursive: true })) utimesSync(join(deployed, file), dayAgo, dayAgo);
  return deployed;
}

const edits = [
  ["web/site/index.html", (page) => page.replace('<html lang="en">', '<html lang="en" data-version="B">')],
  ["web/site/style.css", (sheet) => `${sheet}\n:root { --version: B; }\n`],
  ["web/site/page/main.js", (script) => `${script}\ndocument.documentElement.dataset.script = "B";\n`],
  ["translations/hatchlex_de.ts", (words) => words.replace("<translation>Sprache</translation>",
    "<translation>Sprache B</translation>")],
];

let built = null;

// B's files that A's deployment lacks or holds otherwise, by name in the
// order they are uploaded, and the name of B's cache in the browser.
export function versionB(deployed) {
  if (!built) {
    const scratch = mkdtempSync(join(tmpdir(), "hatchlex-version-b-"));
    for (const name of ["web", "translations"]) cpSync(join(top, name), join(scratch, name), { recursive: true });
    for (const name of ["resources", "formats", "node_modules"]) symlinkSync(join(top, name), join(scratch, name));
    for (const [name, edit] of edits) {
      const text = readFileSync(join(scratch, name), "utf8");
      const changed = edit(text);
      if (changed === text) throw new Error(`version B's change to ${name} no longer applies`);
      writeFileSync(join(scratch, name), changed);
    }
    execFileSync("/usr/bin/python3", [join(scratch, "web/assemble_site.py"), scratch, process.env.HATCHLEX_EGG_LOGIC,
      join(scratch, "site")]);
    const site = join(scratch, "site");
    built = Object.fromEntries(readdirSync(site, { recursive: true, withFileTypes: true })
      .filter((entry) => entry.isFile()).map((entry) => join(entry.parentPath, entry.name))
      .map((path) => [relative(site, path), readFileSync(path)]));
    rmSync(scratch, { recursive: true });
  }
  const made = Object.fromEntries(Object.entries(built).filter(([name, bytes]) =>
    !existsSync(join(deployed, name)) || !readFileSync(join(deployed, name)).equals(bytes)).sort());
  const [cache] = made["sw.js"].toString().match(/hatchlex-[0-9a-f]+/);
  return { made, cache };
}

export function upload(deployed, made, names = Object.keys(made)) {
  const later = new Date(Date.now() + 60_000);
  for (const name of names) {
    mkdirSync(dirname(join(deployed, name)), { recursive: true });
    writeFileSync(join(deployed, name), made[name]);
    utimesSync(join(deployed, name), later, later);
  }
}

// B uploaded whole; its cache's name.
export function deployVersionB(deployed) {
  const { made, cache } = versionB(deployed);
  upload(deployed, made);
  return cache;
}

// In the page: the version of the page's own file, of its style and of its
// script; "not arrived" where the page says its files did not all arrive.
export const versionsShown = () => (document.getElementById("not-arrived")?.hidden === false ? "not arrived"
  : [document.documentElement.dataset.version ?? "A",
    getComputedStyle(document.documentElement).getPropertyValue("--version").trim() || "A",
    document.documentElement.dataset.script ?? "A"]);

// In the page: whether version B, of the cache named, is installed whole and waits to take over.
export const versionBKept = async (cache) => {
  const registration = await navigator.serviceWorker.getRegistration();
  return Boolean(registration?.waiting) && !registration.installing && (await caches.keys()).includes(cache);
};

// In the page: whether version B, of the cache named, is installed whole:
// waiting, or already taken over where the page was alone and asked it to.
export const versionBInstalled = async (cache) => {
  const registration = await navigator.serviceWorker.getRegistration();
  return Boolean(registration?.waiting ?? registration?.active) && !registration?.installing
    && (await caches.keys()).includes(cache);
};
