// A site deployed a day ago, and version B of it deployed over it, as the
// site's build would make B: a changed page, style, script and German words,
// each file that loads another naming its new address, and the service
// worker with B's fingerprint and B's digest of each changed file. A host
// may take B's files one at a time: upload() writes the ones named.
import { createHash } from "node:crypto";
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

const digest = (text) => createHash("sha256").update(text).digest("hex");

// B's files by name, made from A's as deployed.
export function versionB(deployed) {
  const read = (name) => readFileSync(join(deployed, name), "utf8");
  const [, version] = read("sw.js").match(/hatchlex-([0-9a-f]+)/);
  const made = {};
  const change = (name, edit) => {
    made[name] = edit(read(name));
    return `${name}?v=${digest(made[name]).slice(0, 16)}`;
  };
  const words = change("texts/de.json", (texts) => texts.replace('"Sprache"', '"Sprache B"'));
  const script = change("page/main.js", (page) => `${page.replace(/texts\/de\.json\?v=[0-9a-f]+/, words)}\n`
    + 'document.documentElement.dataset.script = "B";\n');
  const style = change("style.css", (sheet) => `${sheet}\n:root { --version: B; }\n`);
  change("index.html", (page) => page.replace('<html lang="en">', '<html lang="en" data-version="B">')
    .replace(/style\.css\?v=[0-9a-f]+/, style).replace(/page\/main\.js\?v=[0-9a-f]+/, script));
  let worker = read("sw.js").replaceAll(version, `${version}b`);
  // The index twice: as itself, and as the folder a host serves it for.
  for (const name of Object.keys(made)) worker = worker.replaceAll(digest(read(name)), digest(made[name]));
  return { "sw.js": worker, ...made };
}

export function upload(deployed, made, names = Object.keys(made)) {
  const later = new Date(Date.now() + 60_000);
  for (const name of names) {
    writeFileSync(join(deployed, name), made[name]);
    utimesSync(join(deployed, name), later, later);
  }
}

export const deployVersionB = (deployed) => upload(deployed, versionB(deployed));

// In the page: the version of the page's own file, of its style and of its script.
export const versionsShown = () => [document.documentElement.dataset.version ?? "A",
  getComputedStyle(document.documentElement).getPropertyValue("--version").trim() || "A",
  document.documentElement.dataset.script ?? "A"];

// In the page: whether version B is installed whole and waits to take over.
export const versionBKept = async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return Boolean(registration?.waiting) && !registration.installing
    && (await caches.keys()).some((name) => name.endsWith("b"));
};
