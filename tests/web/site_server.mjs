// Serves the built site on a free port of this machine, as a static host
// would: with each file's Last-Modified, so that browsers keep files in their
// HTTP cache by it and ask again with If-Modified-Since.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".json": "application/json",
  ".wasm": "application/wasm", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

export async function serveSite(folder) {
  const server = createServer(async (request, response) => {
    try {
      const path = normalize(decodeURIComponent(new URL(request.url, "http://here").pathname));
      const file = join(folder, path.endsWith("/") ? `${path}index.html` : path);
      const modified = new Date(Math.floor((await stat(file)).mtimeMs / 1000) * 1000);
      const since = Date.parse(request.headers["if-modified-since"] ?? "");
      if (since >= modified.getTime()) return response.writeHead(304).end();
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream",
        "Last-Modified": modified.toUTCString() });
      response.end(body);
    } catch {
      // Not there, or an address no file can have ("/%").
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { server, address: `http://127.0.0.1:${server.address().port}/` };
}
