// The page's offline copy: a cache named with the build's version holds
// every file the page loads, so the next visit starts without a network.
// A new version is fetched whole into a cache of its own (any file missing,
// or an index.html of another version, and the update is dropped); it takes
// over only once no page of the old one is open, and then the old cache is
// deleted. A page therefore always runs one version's files, never a mix.
// (tools/web/finish_page.py fills in the version and the files.)
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'koikoi-' + VERSION;

function fetchForCache(file) {
  // The versioned files never change under their name; the others are
  // asked of the server itself, past any HTTP cache.
  var mode = file.indexOf('?v=') >= 0 ? 'default' : 'reload';
  return fetch(new Request(file, { cache: mode })).then(function (response) {
    if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
    return response;
  });
}

self.addEventListener('install', function (event) {
  event.waitUntil(Promise.all(FILES.map(fetchForCache)).then(function (responses) {
    return responses[0].clone().text().then(function (page) {
      if (page.indexOf(VERSION) < 0) throw new Error('index.html is not of version ' + VERSION);
      return caches.open(CACHE).then(function (cache) {
        return Promise.all(responses.map(function (response, i) { return cache.put(FILES[i], response); }));
      });
    });
  }).catch(function (error) {
    return caches.delete(CACHE).then(function () { throw error; });
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('koikoi-') === 0 && name !== CACHE; })
      .map(function (name) { return caches.delete(name); }));
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // Any address of the page (?arg=… included) is the one cached page.
  var key = request.mode === 'navigate' ? 'index.html' : request;
  event.respondWith(caches.open(CACHE).then(function (cache) { return cache.match(key); })
    .then(function (cached) { return cached || fetch(request); }));
});
