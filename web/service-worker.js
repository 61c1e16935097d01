// Keeps the game for offline play: on install it stores every file of this build, then answers
// the page's requests from that store, so a visit without a network still starts the game.
// scripts/web-page writes this build's digest and file list in; a new build is a new worker,
// whose store replaces the old one once it is complete.
'use strict';

var BUILD = '@BUILD@';
var FILES = @FILES@;
var STORE = 'longshot-' + BUILD;

self.addEventListener('install', function (event) {
  event.waitUntil(
    caches.open(STORE).then(function (store) {
      // Past the browser's HTTP cache: the files of this build, not older copies.
      return store.addAll(FILES.map(function (file) {
        return new Request(file, {cache: 'reload'});
      }));
    }).then(function () {
      return self.skipWaiting();
    }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(
    caches.keys().then(function (names) {
      return Promise.all(names.filter(function (name) {
        return name.indexOf('longshot-') === 0 && name !== STORE;
      }).map(function (name) {
        return caches.delete(name);
      }));
    }).then(function () {
      return self.clients.claim();
    }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's options ride in the address (index.html?arg=...): the same stored page.
  event.respondWith(caches.open(STORE).then(function (store) {
    return store.match(request, {ignoreSearch: true}).then(function (stored) {
      return stored || fetch(request);
    });
  }));
});
