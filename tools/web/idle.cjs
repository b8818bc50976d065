// The page's main thread while nothing changes, builds side by side (not a
// test: the figures go to the report):
//   node tools/web/idle.cjs NAME=URL[=DIR] [NAME=URL[=DIR] ...]
// For each build, taking turns: the title 8 s after its first frame, and the
// table 14 s after its deal began (the player's turn, its highlights at
// rest), each watched for 10 s: main-thread task time (Chrome's TaskDuration)
// as a share of the time, the display frames the page asked for, and the
// game's sleeps where the build has them. Run it with
// KOIKOI_MEASURE=tools/web/idle.cjs bash tools/web/measure.sh [BASELINE_DIR]
// (KOIKOI_IDLE_RUNS=N: N runs of each build, default 2).
'use strict';
const fs = require('fs');
const { Phone, sleep } = require('../../tests/web/phone.cjs');

const builds = process.argv.slice(2).map((arg) => {
  const [name, url] = arg.split('=');
  return { name, url, figures: {} };
});
if (!builds.length || builds.some((b) => !b.url)) {
  console.error('usage: node idle.cjs NAME=URL[=DIR] ...');
  process.exit(2);
}
const kWatch = 10;
const runs = Number(process.env.KOIKOI_IDLE_RUNS || 2);

async function watch(phone) {
  const cdp = phone.cdp;
  const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  // Counts the display frames the game's loop asked for: requestAnimationFrame
  // calls other than this counter's own are the game's.
  await phone.page.evaluate(() => {
    window.__gameFrames = 0;
    window.__sleeps0 = Module.koikoiSleep ? Module.koikoiSleep.sleeps : null;
  });
  const t0 = await task();
  await sleep(kWatch * 1000);
  const t1 = await task();
  const { frames, sleeps } = await phone.page.evaluate(() => ({
    frames: window.__gameFrames,
    sleeps: Module.koikoiSleep ? Module.koikoiSleep.sleeps - window.__sleeps0 : null,
  }));
  return { share: (t1 - t0) / kWatch * 100, frames, sleeps };
}

async function measure(build, run) {
  const out = fs.mkdtempSync('/tmp/koikoi-idle-');
  const phone = await Phone.open(out, 'idle', ['en-US']);
  phone.cdp = await phone.page.target().createCDPSession();
  await phone.page.evaluateOnNewDocument(() => {
    const raf = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (fn) => { window.__gameFrames = (window.__gameFrames || 0) + 1; return raf(fn); };
  });
  try {
    await phone.load(build.url + '?log=debug&arg=--seed&arg=7&arg=--log&arg=/dev/stdout');
    await phone.cdp.send('Performance.enable');
    await sleep(8000);
    const title = await watch(phone);
    await phone.go('start', 'table');
    await phone.tap(118, 440);  // picks a card for the dealer
    await phone.waitFor('the deal', () => phone.events('deal').length > 0, 20);
    await sleep(14000);
    const table = await watch(phone);
    await phone.page.screenshot({ path: `/tmp/koikoi-idle-${build.name}-table-${run}.png` });
    for (const [key, m] of [['title', title], ['table', table]]) {
      (build.figures[key] = build.figures[key] || []).push(m);
    }
  } finally {
    await phone.close();
    fs.rmSync(out, { recursive: true, force: true });
  }
}

(async () => {
  for (let run = 0; run < runs; run++)
    for (const build of builds)
      await measure(build, run).catch((err) => console.error(`idle: ${build.name}: ${err.message.split('\n')[0]}`));
  for (const [label, key] of [['title, still', 'title'], ['table, the player\'s turn at rest', 'table']]) {
    console.log(`${label} (${kWatch} s each run):`);
    for (const build of builds) {
      const ms = build.figures[key] || [];
      const text = ms.map((m) => `${m.share.toFixed(2)} % of the main thread, ${m.frames} frames asked` +
                               (m.sleeps === null ? '' : `, ${m.sleeps} sleeps`)).join('; ');
      console.log(`  ${build.name.padEnd(8)} ${text || '(not measured)'}`);
    }
  }
  console.log(`the table as each run left it: /tmp/koikoi-idle-NAME-table-RUN.png`);
})();
