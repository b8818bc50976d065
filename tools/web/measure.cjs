// Measures the browser build (not a test: the figures go to the report):
//   node tools/web/measure.cjs URL BUILD_WEB_DIR NATIVE_ASSET_DIR
// - size: every file the page loads, gzip-compressed (level 9) as a server
//   would send it, beside what the unreduced assets (the desktop's pictures
//   and sounds, the whole Noto CJK collections) would weigh;
// - first title frame: navigation start to the game's "first frame drawn",
//   in headless Chromium as a phone (390 × 844 at 3×);
// - frame cost during the deal: main-thread task time per displayed frame;
// - idle: CPU of all Chromium processes while a still screen (statistics) shows.
// Run it with tools/web/measure.sh, which serves the page.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { Phone, sleep } = require('../../tests/web/phone.cjs');

const [url, webDir, nativeAssets] = process.argv.slice(2);
const gz = (file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length;
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

function walk(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((d) =>
    d.isDirectory() ? walk(path.join(dir, d.name)) : [path.join(dir, d.name)]);
}

function sizes() {
  const page = ['index.html', 'koikoi.js', 'koikoi.wasm', 'koikoi.data'];
  const parts = page.map((f) => [f, gz(path.join(webDir, f))]);
  const total = parts.reduce((s, [, n]) => s + n, 0);
  console.log('size: page ' + mb(total) + ' gzip-compressed (' +
              parts.map(([f, n]) => f + ' ' + mb(n)).join(', ') + ')');
  const byFolder = {};
  for (const file of walk(path.join(webDir, 'assets'))) {
    const top = path.relative(path.join(webDir, 'assets'), file).split(path.sep)[0];
    byFolder[fs.statSync(file).isFile() && top.includes('.') ? 'texts' : top] =
      (byFolder[top] || 0) + gz(file);
  }
  console.log('size: packed assets by folder, each gzip-compressed: ' +
              Object.entries(byFolder).map(([k, n]) => k + ' ' + mb(n)).join(', '));
  if (nativeAssets) {
    let plain = 0;
    for (const file of walk(nativeAssets)) plain += gz(file);
    const noto = '/usr/share/fonts/opentype/noto';
    let fonts = 0;
    for (const f of ['NotoSansCJK-Regular.ttc', 'NotoSansCJK-Bold.ttc', 'NotoSerifCJK-Bold.ttc'])
      fonts += gz(path.join(noto, f));
    const code = parts.filter(([f]) => f !== 'koikoi.data').reduce((s, [, n]) => s + n, 0);
    console.log('size: before the size work it would be ' + mb(code + plain + fonts) + ' (desktop assets ' +
                mb(plain) + ', whole font collections ' + mb(fonts) + ')');
  }
}

async function cpuSeconds(browser) {
  // utime + stime of the browser and every process under it.
  const root = browser.process().pid;
  const all = fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d));
  const parent = {}, ticks = {};
  for (const pid of all) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent[pid] = fields[1];
      ticks[pid] = Number(fields[11]) + Number(fields[12]);
    } catch (err) { /* gone */ }
  }
  const inTree = (pid) => { for (let p = pid; p && p !== '0' && p !== '1'; p = parent[p]) if (p == root) return true; return false; };
  return Object.keys(ticks).filter(inTree).reduce((s, p) => s + ticks[p], 0) / 100;
}

async function timings() {
  const out = fs.mkdtempSync('/tmp/koikoi-measure-');
  const phone = await Phone.open(out, 'measure', ['en-US']);
  try {
    await phone.page.evaluateOnNewDocument(() => {
      const warn = console.warn.bind(console);
      console.warn = (...args) => {
        if (window.__firstFrame === undefined && /first frame drawn/.test(String(args[0])))
          window.__firstFrame = performance.now();
        warn(...args);
      };
    });
    const firsts = [];
    for (let run = 0; run < 3; run++) {
      await phone.load(url + '?log=debug&arg=--seed&arg=7&arg=--log&arg=/dev/stdout');
      firsts.push(await phone.page.evaluate(() => window.__firstFrame));
    }
    console.log('first title frame after navigation: ' + firsts.map((t) => (t / 1000).toFixed(2) + ' s').join(', ') +
                ' (first load, then two reloads from the cache)');

    const cdp = await phone.page.target().createCDPSession();
    await cdp.send('Performance.enable');
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    await sleep(1000);
    await phone.go('start', 'table');
    await phone.tap(118, 380);
    await phone.waitFor('the deal', () => phone.events('deal').length > 0, 20);
    await phone.page.evaluate(() => { window.__frames = 0; const tick = () => { window.__frames++; requestAnimationFrame(tick); }; requestAnimationFrame(tick); });
    const t0 = await taskSeconds();
    await sleep(3000);
    const frames = await phone.page.evaluate(() => window.__frames);
    const t1 = await taskSeconds();
    console.log(`frame during the deal: ${((t1 - t0) * 1000 / frames).toFixed(1)} ms of main-thread work a frame ` +
                `(${frames} frames in 3 s)`);

    // A still screen: the statistics, reached from a fresh title.
    await phone.load(url + '?log=debug&arg=--seed&arg=7');
    await sleep(1000);
    await phone.go('records', 'records');
    await sleep(2000);
    const c0 = await cpuSeconds(phone.browser), m0 = await taskSeconds();
    await sleep(10000);
    const c1 = await cpuSeconds(phone.browser), m1 = await taskSeconds();
    console.log(`idle on the statistics screen: ${((c1 - c0) / 10 * 100).toFixed(1)} % of a core for all of ` +
                `Chromium's processes, ${((m1 - m0) / 10 * 100).toFixed(1)} % on the page's main thread`);
  } finally {
    await phone.close();
    fs.rmSync(out, { recursive: true, force: true });
  }
}

(async () => {
  sizes();
  await timings();
})().catch((err) => { console.error('measure: ' + err.message); process.exit(1); });
