// Serves the built site on a free port of this machine, as a static host
// would: with each file's Last-Modified, so that browsers keep files in their
// HTTP cache by it and ask again with If-Modified-Since. A test may make it
// fail as hosts and links do, file by file: fault(path) answers with
// { missing: true } (a 404), { stall: true } (the request taken and never answered), { delay: ms } (the
// answer begins that late), { rate: bytes a second } (the bytes keep coming,
// slowly), { cut: bytes } (the connection lost after that many) or
// { bytes } (another version's bytes under this name).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".json": "application/json",
  ".wasm": "application/wasm", ".png": "image/png", ".webmanifest": "application/manifest+json",
};
const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

async function send(response, body, { delay = 0, rate, cut } = {}) {
  await pause(delay);
  if (cut !== undefined) {
    response.write(body.subarray(0, cut));
    return response.destroy();
  }
  if (rate === undefined) return response.end(body);
  const step = Math.max(1, Math.round(rate / 10));
  for (let offset = 0; offset < body.length && !response.destroyed; offset += step) {
    response.write(body.subarray(offset, offset + step));
    await pause(100);
  }
  return response.end();
}

export async function serveSite(folder) {
  const served = { fault: () => undefined };
  const server = createServer(async (request, response) => {
    try {
      const path = normalize(decodeURIComponent(new URL(request.url, "http://here").pathname));
      const fault = served.fault(path.slice(1)) ?? {};
      if (fault.stall) return;
      if (fault.missing) throw new Error("not there");
      const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
      const modified = new Date(Math.floor((await stat(file)).mtimeMs / 1000) * 1000);
      const since = Date.parse(request.headers["if-modified-since"] ?? "");
      if (since >= modified.getTime() && !fault.bytes) return response.writeHead(304).end();
      const body = fault.bytes ?? await readFile(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
        "Content-Length": body.length, "Last-Modified": modified.toUTCString() });
      await send(response, body, fault);
    } catch {
      // Not there, or an address no file can have ("/%").
      if (!response.headersSent) response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return Object.assign(served, { server, address: `http://127.0.0.1:${server.address().port}/` });
}
