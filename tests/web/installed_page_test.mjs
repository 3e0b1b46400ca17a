// The page installed in Chromium opens eggs and genetics files from the
// system as the desktop program does, in the window already open: the
// browser installs it as a managed policy names it, writes its desktop entry
// with the file types, and "Open with" runs that entry's command with the
// files; the browser asks once whether the app may open them, answered with
// the keyboard as a player would. On a display (tests/on_display.sh), as
// root: the policy lives in the system's folder, and goes again after.
//   node --test installed_page_test.mjs   with HATCHLEX_SITE and HATCHLEX_EGG set
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { serveSite } from "./site_server.mjs";
import { commandLineEgg, files, genetics } from "./fixtures.mjs";

const policies = "/etc/chromium/policies/managed";
const policy = join(policies, `hatchlex-test-${process.pid}.json`);
const root = process.getuid?.() === 0;
const scratch = mkdtempSync(join(tmpdir(), "hatchlex-installed-"));
// The desktop entries the browser writes go here, not into the player's.
const env = { ...process.env, XDG_DATA_HOME: join(scratch, "data") };
let served;
let browser;
let command;

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function desktopEntry() {
  const folder = join(env.XDG_DATA_HOME, "applications");
  for (let tries = 0; tries < 120; tries++) {
    const found = readdirSync(folder, { withFileTypes: true }).find((entry) => entry.name.endsWith(".desktop"));
    if (found) return readFileSync(join(folder, found.name), "utf8");
    await pause(250);
  }
  throw new Error("the browser wrote no desktop entry for the installed page");
}

before(async () => {
  if (!root) return;
  served = await serveSite(process.env.HATCHLEX_SITE);
  mkdirSync(policies, { recursive: true });
  writeFileSync(policy, JSON.stringify({ WebAppInstallForceList: [{ url: served.address,
    default_launch_container: "window" }] }));
  mkdirSync(join(env.XDG_DATA_HOME, "applications"), { recursive: true });
  browser = await puppeteer.launch({ executablePath: "/usr/bin/chromium", headless: false, env,
    userDataDir: join(scratch, "profile"),
    args: ["--no-sandbox", "--lang=en-US", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync"] });
});
after(async () => {
  rmSync(policy, { force: true });
  await browser?.close();
  served?.server.close();
  rmSync(scratch, { recursive: true, force: true });
});

// As "Open with" runs the entry: its command, %U the files.
function openWith(...paths) {
  const [program, ...words] = command.split(" ").flatMap((word) => (word === "%U" ? paths : [word]));
  spawn(program, [...words, "--no-sandbox"], { env, stdio: "ignore" }).unref();
}

// The browser's question, a window of its own: "Remember my choice" ticked
// (Shift+Tab from the focused "Don't open", Space), then "Open" (Tab, Tab, Space).
function answerOpen() {
  const dialog = execFileSync("xdotool", ["search", "--sync", "--onlyvisible", "--name", "^Chromium$"],
    { encoding: "utf8" }).trim().split("\n")[0];
  execFileSync("xdotool", ["windowactivate", "--sync", dialog]);
  execFileSync("xdotool", ["key", "--delay", "100", "shift+Tab", "space", "Tab", "Tab", "space"]);
}

const appPages = async () => (await Promise.all(browser.targets()
  .filter((target) => target.url().startsWith(served.address) && target.type() === "page")
  .map((target) => target.page()))).filter(Boolean);

async function shownInTheApp(wanted) {
  for (let tries = 0; tries < 80; tries++) {
    const [page, ...more] = await appPages();
    if (page && (await page.evaluate(wanted).catch(() => false))) return [page, ...more];
    await pause(250);
  }
  throw new Error(`the installed page never showed what ${wanted} looks for`);
}

test("the installed page opens an egg, two genetics files and a second egg from the system, in one window",
  { skip: !root && "needs root, to write the browser's managed policy" }, async () => {
    const entry = await desktopEntry();
    assert.match(entry, /^MimeType=.*application\/x-vivlings2-egg;/m);
    assert.match(entry, /^MimeType=.*application\/x-vivlings2-genetics;/m);
    command = entry.match(/^Exec=(.*)$/m)[1];
    const mother = genetics("launched mother.gen", 700);
    const father = genetics("launched father.gen", 300);
    const egg = join(files, "launched.egg");
    commandLineEgg({ mother, description: "opened from the system" }, egg);
    const second = join(files, "second.egg");
    commandLineEgg({ mother, father, description: "the second one" }, second);

    openWith(egg);
    answerOpen();
    await shownInTheApp(() => document.getElementById("view-description").textContent === "opened from the system");

    openWith(mother, father);
    const [page] = await shownInTheApp(() => document.getElementById("father-name").textContent === "launched father.gen");
    assert.equal(await page.$eval("#mother-name", (name) => name.textContent), "launched mother.gen");
    await page.waitForSelector("#make-egg:not([disabled])");

    openWith(second);
    const windows = await shownInTheApp(() => document.getElementById("view-description").textContent === "the second one");
    assert.equal(windows.length, 1, "a file opened while the page is open went to another window");
  });
