// An update of the installed page never mixes two versions:
//   node update_flow.cjs BUILD_WEB_DIR OUTDIR
// The page is served from a copy of the build whose version the test then
// changes, as a new build deployed to the host would:
// 1. The first visit fills a cache of its version; the second is served from it.
// 2. Half deployed (the new worker, the old index.html), the update is
//    refused: the one cache is still the old version's, whole.
// 3. Deployed whole, the new version is fetched into a cache of its own
//    while the open page (and a reload of it) keeps running the old one.
// 4. Once the old page is closed, a new visit runs the new version, and
//    only its cache is left.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { Phone, sleep } = require('./phone.cjs');

const [webDir, outDir] = process.argv.slice(2);
if (!webDir || !outDir) {
  console.error('usage: node update_flow.cjs BUILD_WEB_DIR OUTDIR');
  process.exit(2);
}
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

function check(condition, message) { if (!condition) throw new Error(message); }

// A copy of the page (the large files linked, not copied) and a plain server over it.
function host() {
  const dir = fs.mkdtempSync('/tmp/koikoi-update-');
  for (const name of ['index.html', 'shell.js', 'page_texts.js', 'sw.js', 'manifest.webmanifest'])
    fs.copyFileSync(path.join(webDir, name), path.join(dir, name));
  for (const name of ['koikoi.js', 'koikoi.wasm', 'koikoi.data', 'icons'])
    fs.symlinkSync(path.resolve(webDir, name), path.join(dir, name));
  const server = http.createServer((request, response) => {
    let file = path.join(dir, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (file.endsWith('/')) file += 'index.html';
    fs.readFile(file, (error, body) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-cache' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
    resolve({ dir, server, url: `http://127.0.0.1:${server.address().port}/?log=debug` })));
}

// The new build: the same files under a new version, in the page and the worker.
function deploy(dir, file, from, to) {
  const target = path.join(dir, file);
  fs.writeFileSync(target, fs.readFileSync(target, 'utf8').split(from).join(to));
}

const state = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return { page: koikoiBuild.version, caches: (await caches.keys()).sort(),
           active: !!(registration && registration.active), waiting: !!(registration && registration.waiting),
           installing: !!(registration && registration.installing),
           controlled: !!navigator.serviceWorker.controller };
});

async function settled(phone, what, predicate) {
  let last;
  await phone.waitFor(what, async () => predicate(last = await state(phone.page)), 60)
    .catch((err) => { throw new Error(err.message.split('\n')[0] + ': ' + JSON.stringify(last)); });
  return last;
}

(async () => {
  const site = await host();
  const phone = await Phone.open(outDir, 'update', ['en-US']);
  try {
    await phone.load(site.url);
    const old = (await state(phone.page)).page;
    const next = 'f'.repeat(old.length);
    await settled(phone, 'the first cache', (s) => s.active && s.caches.join() === 'koikoi-' + old);
    await phone.load(site.url);  // the worker serves the page from the second visit on
    check((await state(phone.page)).controlled, 'the second visit is not served by the worker');

    deploy(site.dir, 'sw.js', old, next);
    await phone.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    await sleep(1000);
    await settled(phone, 'the half-deployed update to be refused', (s) => !s.installing);
    const half = await state(phone.page);
    check(!half.waiting && half.caches.join() === 'koikoi-' + old,
          'a half-deployed update was taken: ' + JSON.stringify(half));

    deploy(site.dir, 'index.html', old, next);
    await phone.page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
    await settled(phone, 'the new version to wait', (s) => s.waiting &&
                  s.caches.join() === ['koikoi-' + next, 'koikoi-' + old].sort().join());
    await phone.load(site.url);
    check((await state(phone.page)).page === old, 'a reload of the open page changed its version');

    const fresh = await phone.browser.newPage();
    await phone.page.close();
    await sleep(1000);
    phone.page = fresh;
    fresh.on('console', (m) => phone.lines.push(m.text()));
    await phone.load(site.url);
    const after = await settled(phone, 'the new version alone', (s) => s.caches.join() === 'koikoi-' + next);
    check(after.page === next, 'the new visit runs version ' + after.page + ', not ' + next);
    console.log('update_flow: ok (' + old + ' then ' + next + ', never both in one page)');
  } catch (err) {
    console.error('update_flow: FAIL: ' + err.message);
    process.exitCode = 1;
  } finally {
    await phone.close();
    site.server.close();
    fs.rmSync(site.dir, { recursive: true, force: true });
  }
})();
