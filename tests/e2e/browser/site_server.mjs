// A static file server for the built site on the loopback, on a port of its
// own, so that every test file can run beside the others. close() stops it
// at once, connections kept alive too: the site is then offline.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".woff2": "font/woff2",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".txt": "text/plain; charset=utf-8",
};

// A request's path, decoded and without any "..".
export function requestPath(request) {
  return normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
}

// One file of the site as the answer, with its type; 404 where there is none.
export async function sendFile(response, file) {
  try {
    const body = await readFile(file);
    response.writeHead(200, { "Content-Type": types[extname(file)] ?? "application/octet-stream" });
    response.end(body);
  } catch {
    response.writeHead(404);
    response.end();
  }
}

export async function serveSite(siteDirectory) {
  const server = createServer(async (request, response) => {
    const path = requestPath(request);
    await sendFile(response, join(siteDirectory, path.endsWith("/") ? join(path, "index.html") : path));
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}
