// Keeps every file of one version of the page, so that the game plays offline after its first visit. The build
// writes in the version and the list of files; a new version is a new cache, which takes over once no tab of the
// old one is open, so that a running game never mixes the files of two versions.
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `gravelight-${VERSION}`;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)));
});

self.addEventListener("activate", event => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith("gravelight-") && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", event => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== "GET" || url.origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const key = request.mode === "navigate" && url.pathname.endsWith("/") ? new URL("index.html", url) : url;
    const kept = await cache.match(key, { ignoreSearch: true });
    if (kept) return kept;
    return fetch(request);
  })());
});
