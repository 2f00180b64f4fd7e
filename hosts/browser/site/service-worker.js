// Keeps the whole site in the browser's cache, so that the page plays
// offline after its first visit and from a phone's home screen. site.cmake
// writes this file into the built site with the site's files and a version
// made from their contents: a new build is a new worker, which the browser
// finds on the next visit (it compares the worker's bytes on each).
//
// The new worker takes over as soon as it has cached the new site
// (skipWaiting, then clients.claim) and deletes the old cache, rather than
// waiting until every page of the old version is closed, which on a phone's
// home screen may be never. A page already open plays on: it fetched all it
// needs when it loaded. The visit after shows the new version.
"use strict";

const version = "@SITE_VERSION@";
const files = @SITE_FILES@;  // relative to this worker, "./" the page itself
const cacheName = `moonrattle-${version}`;

self.addEventListener("install", (event) => {
  // Each file checked with the server, not taken from the HTTP cache as it
  // stands, which a host may let keep an old file a while; a file that the
  // page has just fetched comes back as "not modified", not again whole.
  const requests = files.map((file) => new Request(file, { cache: "no-cache" }));
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const oldCaches = caches.keys().then((names) =>
    Promise.all(names.filter((name) => name.startsWith("moonrattle-") && name !== cacheName)
                     .map((name) => caches.delete(name))));
  event.waitUntil(oldCaches.then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
