// The served site's service worker: keeps a copy of every file of the site
// so that it starts without a network after the first visit. The network
// comes first, so a new version on the server is what the next visit gets
// (and its files replace the copy); the copy answers when there is none.
// scripts/build-web.sh writes the version (from the files' contents) and
// the list of files. The simulator is not among them: it is large and only
// some learners use it, so it is kept when first fetched, and from then on
// taken from the copy (it is the same for the whole version).
'use strict';

const version = 'unstamped';
const files = ['./', 'index.html'];
const cacheName = 'kanalsim-' + version;
// A network that hangs is no network.
const networkPatienceMs = 6000;
const keptAtFirstUse = new Set(['eecircuit-engine.mjs']);

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil((async () => {
    const old = (await caches.keys()).filter((name) => name.startsWith('kanalsim-') && name !== cacheName);
    await Promise.all(old.map((name) => caches.delete(name)));
    if (old.length === 0) return;
    const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
    for (const page of pages) page.postMessage({ kind: 'updated', version });
  })());
});

async function fromNetwork(request) {
  const stop = new AbortController();
  const timer = setTimeout(() => stop.abort(), networkPatienceMs);
  try {
    return await fetch(request, { signal: stop.signal });
  } finally {
    clearTimeout(timer);
  }
}

async function answer(request, event) {
  const cache = await caches.open(cacheName);
  const large = keptAtFirstUse.has(new URL(request.url).pathname.split('/').pop());
  if (large) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
  }
  try {
    const response = await fromNetwork(request);
    if (response.ok && response.type === 'basic') {
      const stored = cache.put(request, response.clone());
      // The page reads a large file as it arrives, not once it is stored.
      if (large) event.waitUntil(stored.catch(() => {}));
      else await stored;
    }
    return response;
  } catch (e) {
    const kept = await cache.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw e;
  }
}

self.addEventListener('fetch', (e) => {
  const url = new URL(e.request.url);
  if (e.request.method !== 'GET' || url.origin !== self.location.origin) return;
  e.respondWith(answer(e.request, e));
});
