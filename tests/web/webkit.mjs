// WebKit, Safari's engine, as WebKitGTK's MiniBrowser driven over W3C
// WebDriver (Debian's WebKitWebDriver), on the built site: as much of a
// client as the tests need. It needs an X display (tests/on_display.sh).
import { spawn } from "node:child_process";
import { createServer } from "node:net";
import { serveSite } from "./site_server.mjs";

const browser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";
const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

async function freePort() {
  const server = createServer();
  await new Promise((resolve) => { server.listen(0, "127.0.0.1", resolve); });
  const { port } = server.address();
  await new Promise((resolve) => { server.close(resolve); });
  return port;
}

export async function openWebKit(site) {
  const served = await serveSite(site);
  const { server, address } = served;
  const port = await freePort();
  const driver = spawn("/usr/bin/WebKitWebDriver", [`--port=${port}`], { stdio: "ignore" });
  const call = async (method, path, body) => {
    const response = await fetch(`http://127.0.0.1:${port}${path}`, { method,
      headers: { "Content-Type": "application/json" }, body: body && JSON.stringify(body) });
    const { value } = await response.json();
    if (value?.error) throw new Error(`${path}: ${value.error}: ${value.message}`);
    return value;
  };
  for (let tries = 0; ; tries++) {
    try {
      if ((await call("GET", "/status")).ready) break;
    } catch (error) {
      if (tries > 100) throw error;
    }
    await pause(100);
  }
  const { sessionId } = await call("POST", "/session", { capabilities: { alwaysMatch: {
    "webkitgtk:browserOptions": { binary: browser, args: ["--automation"] } } } });
  const session = `/session/${sessionId}`;
  const it = {
    address,
    // Runs a function's body in the page with args; an async one is awaited.
    async run(script, ...args) {
      const { value, failed } = await call("POST", `${session}/execute/async`, { args,
        script: `const done = arguments[arguments.length - 1];
          Promise.resolve().then(() => (${script})(...Array.from(arguments).slice(0, -1))).then(
            (value) => done({ value }), (error) => done({ failed: String(error) }));` });
      if (failed) throw new Error(`in the page: ${failed}`);
      return value;
    },
    async waitFor(script, ...args) {
      for (let tries = 0; tries < 300; tries++) {
        const found = await it.run(script, ...args);
        if (found) return found;
        await pause(50);
      }
      throw new Error(`never true: ${script}`);
    },
    async load() {
      await call("POST", `${session}/url`, { url: address });
      await it.waitFor(() => document.body.dataset.ready === "true");
      // Errors the page does not catch, kept for the test to read.
      await it.run(() => {
        window.failures = [];
        addEventListener("error", (event) => window.failures.push(event.message));
        addEventListener("unhandledrejection", (event) => window.failures.push(String(event.reason)));
      });
    },
    reload: () => call("POST", `${session}/refresh`, {}),
    // Opens the page without waiting for it to be ready.
    visit: () => call("POST", `${session}/url`, { url: address }),
    // From now on the host answers each file as fault(its path) says (site_server.mjs).
    hostFails(fault) {
      served.fault = fault;
    },
    // A file given to a file field, as the browser's chooser would.
    async choose(selector, path) {
      const element = await call("POST", `${session}/element`, { using: "css selector", value: selector });
      await call("POST", `${session}/element/${Object.values(element)[0]}/value`, { text: path });
    },
    stopServing() {
      server.closeAllConnections();
      server.close();
    },
    async close() {
      await call("DELETE", session).catch(() => {});
      driver.kill();
      server.closeAllConnections();
      server.close();
    },
  };
  return it;
}
