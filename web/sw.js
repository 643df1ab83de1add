// The service worker: every file of the site kept at the first visit, so that the game starts with no network
// afterwards. A new build has a new list (its name carries the files' digest), and the old one is dropped.
const Cache = 'vantor-SITE_DIGEST';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const files = await fetch('site-files.json').then((response) => response.json());
    const cache = await caches.open(Cache);
    await cache.addAll(files);
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== Cache) await caches.delete(name);
    await self.clients.claim();
  })());
});

// The kept file first, whatever the query (?level= opens the same page); the network for anything else.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const kept = await cache.match(event.request, { ignoreSearch: true });
    return kept ?? fetch(event.request);
  })());
});
