// Measures browser builds side by side (not a test: the figures go to the report):
//   node tools/web/measure.cjs NAME=URL=DIR [NAME=URL=DIR ...]
// For each build, taking turns so that a busy machine weighs on all alike
// (the starts KOIKOI_MEASURE_RUNS times, 5 by default: their median and range):
// - size: every file the page loads, gzip- (level 9) and brotli-compressed
//   (quality 11) as a host could send them, and as served to the browser;
// - first title frame (navigation start to the game's "first frame drawn",
//   in headless Chromium as a phone, 390 × 844 at 3×): cold (a new profile),
//   from the browser's cache, offline after that first visit (with the HTTP
//   cache emptied, as it would be days later), and cold
//   through 4G throttling (9 Mbit/s down, 170 ms round trip);
// - frame cost during the deal: main-thread task time per displayed frame;
// - idle: CPU of all Chromium processes while a still screen (statistics) shows.
// Run it with tools/web/measure.sh, which builds nothing and serves the pages.
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { Phone, sleep } = require('../../tests/web/phone.cjs');

const kFourG = { offline: false, latency: 170, downloadThroughput: (9e6 / 8), uploadThroughput: (9e6 / 8) };
const builds = process.argv.slice(2).map((arg) => {
  const [name, url, dir] = arg.split('=');
  return { name, url, dir, figures: {} };
});
if (!builds.length || builds.some((b) => !b.dir)) {
  console.error('usage: node measure.cjs NAME=URL=DIR ...');
  process.exit(2);
}
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';
const s = (ms) => (ms === null ? 'fails' : (ms / 1000).toFixed(2) + ' s');

// The files a build's page loads: its worker's list, else the page of old.
function pageFiles(dir) {
  const worker = path.join(dir, 'sw.js');
  if (fs.existsSync(worker)) {
    const list = /var FILES = (\[.*\]);/.exec(fs.readFileSync(worker, 'utf8'))[1];
    return JSON.parse(list).map((f) => f.split('?')[0]).concat(['sw.js']);
  }
  return ['index.html', 'koikoi.js', 'koikoi.wasm', 'koikoi.data'];
}

function sizes(build) {
  let plain = 0, gz = 0, br = 0;
  for (const file of pageFiles(build.dir)) {
    const bytes = fs.readFileSync(path.join(build.dir, file));
    plain += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
    br += zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  }
  build.figures.size = `${mb(plain)} plain, ${mb(gz)} gzip, ${mb(br)} brotli`;
}

// A phone with a fresh profile that notes when the game's first frame came.
async function phoneFor(build, tag) {
  const out = fs.mkdtempSync('/tmp/koikoi-measure-');
  const phone = await Phone.open(out, tag, ['en-US']);
  phone.out = out;
  await phone.page.evaluateOnNewDocument(() => {
    const warn = console.warn.bind(console);
    console.warn = (...args) => {
      if (window.__firstFrame === undefined && /first frame drawn/.test(String(args[0])))
        window.__firstFrame = performance.now();
      warn(...args);
    };
  });
  phone.cdp = await phone.page.target().createCDPSession();
  return phone;
}

async function done(phone) {
  await phone.close();
  fs.rmSync(phone.out, { recursive: true, force: true });
}

async function firstFrame(phone, url, seconds = 60) {
  try {
    phone.lines.length = 0;
    await phone.page.goto(url, { waitUntil: 'load', timeout: seconds * 1000 });
    await phone.waitForLine(/first frame drawn/, seconds);
    return await phone.page.evaluate(() => window.__firstFrame);
  } catch (err) {
    return null;  // no page (offline without a copy), or no game
  }
}

// The middle of a build's samples, and their range: one start on a busy
// machine can be off by half a second either way.
function median(samples) {
  const sorted = samples.filter((v) => v !== null).sort((a, b) => a - b);
  if (!sorted.length) return 'fails';
  const mid = sorted[Math.floor(sorted.length / 2)];
  const failed = samples.length - sorted.length;
  return `${s(mid)} (${s(sorted[0])}–${s(sorted[sorted.length - 1])}` + (failed ? `, ${failed} failed)` : ')');
}

// One start of each kind, added to the build's samples.
async function starts(build) {
  const url = build.url + '?log=debug&arg=--seed&arg=7';
  const samples = build.samples || (build.samples = { cold: [], cached: [], offline: [], fourG: [] });
  const phone = await phoneFor(build, 'start');
  let served = 0;
  try {
    phone.cdp.on('Network.loadingFinished', (e) => { served += e.encodedDataLength; });
    await phone.cdp.send('Network.enable');
    samples.cold.push(await firstFrame(phone, url));
    build.figures.wire = mb(served) + ' over the wire at the first visit';
    if (fs.existsSync(path.join(build.dir, 'sw.js'))) {
      // The worker fills its cache.
      await phone.waitFor('the offline copy', () => phone.page.evaluate(() => navigator.serviceWorker.getRegistration()
        .then((registration) => !!(registration && registration.active))), 30).catch(() => {});
    }
    samples.cached.push(await firstFrame(phone, url));
    // Offline days later: the browser's HTTP cache no longer vouches for
    // the files, so only an offline copy of the page's own can start it.
    await phone.cdp.send('Network.clearBrowserCache');
    await phone.page.setOfflineMode(true);
    samples.offline.push(await firstFrame(phone, url, 20));
  } finally {
    await done(phone);
  }

  const slow = await phoneFor(build, 'fourg');
  try {
    await slow.cdp.send('Network.enable');
    await slow.cdp.send('Network.emulateNetworkConditions', kFourG);
    const shot = sleep(2500).then(() => slow.page.screenshot({ path: `/tmp/koikoi-measure-${build.name}-4g-2.5s.png` }));
    samples.fourG.push(await firstFrame(slow, url, 120));
    await shot.catch(() => {});
  } finally {
    await done(slow);
  }
  build.figures.firstFrame = `cold ${median(samples.cold)}, cached ${median(samples.cached)}, ` +
                             `offline ${median(samples.offline)}`;
  build.figures.fourG = median(samples.fourG);
}

// The page's main-thread task time so far (Performance.enable first).
async function mainThreadSeconds(phone) {
  const { metrics } = await phone.cdp.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value;
}

async function frames(build) {
  const phone = await phoneFor(build, 'frames');
  try {
    await firstFrame(phone, build.url + '?log=debug&arg=--seed&arg=7&arg=--log&arg=/dev/stdout');
    await phone.cdp.send('Performance.enable');
    const taskSeconds = () => mainThreadSeconds(phone);
    await sleep(1000);
    await phone.go('start', 'table');
    await phone.tap(118, 440);
    await phone.waitFor('the deal', () => phone.events('deal').length > 0, 20);
    await phone.page.evaluate(() => { window.__frames = 0; const tick = () => { window.__frames++; requestAnimationFrame(tick); }; requestAnimationFrame(tick); });
    const t0 = await taskSeconds();
    await sleep(3000);
    const count = await phone.page.evaluate(() => window.__frames);
    const t1 = await taskSeconds();
    build.figures.deal = `${((t1 - t0) * 1000 / count).toFixed(1)} ms a frame (${count} frames in 3 s)`;
  } finally {
    await done(phone);
  }
}

async function cpuSeconds(browser) {
  // utime + stime of the browser and every process under it.
  const root = browser.process().pid;
  const parent = {}, ticks = {};
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent[pid] = fields[1];
      ticks[pid] = Number(fields[11]) + Number(fields[12]);
    } catch (err) { /* gone */ }
  }
  const inTree = (pid) => { for (let p = pid; p && p !== '0' && p !== '1'; p = parent[p]) if (p == root) return true; return false; };
  return Object.keys(ticks).filter(inTree).reduce((sum, p) => sum + ticks[p], 0) / 100;
}

async function idle(build) {
  // A still screen: the statistics, reached from a fresh title.
  const phone = await phoneFor(build, 'idle');
  try {
    await firstFrame(phone, build.url + '?log=debug&arg=--seed&arg=7');
    await phone.cdp.send('Performance.enable');
    const taskSeconds = () => mainThreadSeconds(phone);
    await sleep(1000);
    await phone.go('records', 'records');
    await sleep(2000);
    const c0 = await cpuSeconds(phone.browser), m0 = await taskSeconds();
    await sleep(10000);
    const c1 = await cpuSeconds(phone.browser), m1 = await taskSeconds();
    build.figures.idle = `${((c1 - c0) / 10 * 100).toFixed(1)} % of a core for all of Chromium's processes, ` +
                         `${((m1 - m0) / 10 * 100).toFixed(1)} % on the page's main thread`;
  } finally {
    await done(phone);
  }
}

const kRuns = Number(process.env.KOIKOI_MEASURE_RUNS || 5);

(async () => {
  for (const build of builds) sizes(build);
  const steps = [...Array(kRuns).fill(starts), frames, idle];
  for (const step of steps) {
    for (const build of builds) {
      // A build whose screens sit elsewhere (an older title, say) misses one figure, not all.
      await step(build).catch((err) => console.error(`measure: ${build.name}: ${step.name}: ` +
                                                     err.message.split('\n')[0]));
    }
  }
  const rows = [['size of the page', 'size'], ['served, first visit', 'wire'],
                ['first title frame', 'firstFrame'], ['first frame, 4G', 'fourG'],
                ['frame during the deal', 'deal'], ['idle on the statistics screen', 'idle']];
  for (const [label, key] of rows) {
    console.log(label + ':');
    for (const build of builds) console.log(`  ${build.name.padEnd(8)} ${build.figures[key] || '(not measured)'}`);
  }
  console.log('pictures of each page 2.5 s into its 4G start: /tmp/koikoi-measure-NAME-4g-2.5s.png');
})().catch((err) => { console.error('measure: ' + err.message); process.exit(1); });
