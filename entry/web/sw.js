// The page's service worker: keeps every file of one build in a cache named after the build's
// content, so that the installed game starts without a network. scripts/build-web.sh fills in
// the version and the files. A new build installs beside the old one and takes over only when
// no page of the old one is open (no skipWaiting): the next start of the game, never the middle
// of a level. Its activation then drops the old build's cache.
'use strict';

const PREFIX = 'orbit-warden-';
const CACHE = PREFIX + '@OW_VERSION@';
const FILES = @OW_FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  // The page's address may carry options (?seed=1): every address of the page is index.html.
  const navigation = request.mode === 'navigate';
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache
        .match(navigation ? './' : request, { ignoreSearch: navigation })
        .then((hit) => hit || fetch(request)),
    ),
  );
});
