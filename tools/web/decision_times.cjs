// Master's decision times in the page (not a test: the figures go to a report):
//   node tools/web/decision_times.cjs URL ROUNDS SEED [SEED ...]
// For each seed, headless Chromium opens the table at URL (served as
// tools/web.sh serve does) with the computer at Master, the player's side
// played by the autoplay, a match of ROUNDS (3, 6 or 12), and plays it in
// real time to its end. The game's debug log names each of Master's searches
// ("computer: search decided in ..."): its search time, the frames it took
// and the wait since it was asked, measured inside the page. Those lines go
// to stdout for tools/decision_times.py. Run through tools/decision_times.sh web.
//
// Chromium runs on its own, its console written to stderr (--enable-logging),
// and not through puppeteer: with DevTools attached the page's WebAssembly
// ran about three times slower here, which is not what a player's browser does.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');

const [url, rounds, ...seeds] = process.argv.slice(2);
const months = { 3: 0, 6: 1, 12: 2 }[rounds];
if (!url || months === undefined || !seeds.length) {
  console.error('usage: node decision_times.cjs URL ROUNDS(3|6|12) SEED [SEED ...]');
  process.exit(2);
}
const chromium = process.env.KOIKOI_CHROMIUM || '/usr/bin/chromium';
// A phone's viewport; the same software GL as the browser tests.
const flags = ['--headless=new', '--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader',
               '--enable-unsafe-swiftshader', '--mute-audio', '--enable-logging=stderr', '--v=0',
               '--window-size=390,844'];

function playOne(seed) {
  return new Promise((resolve, reject) => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'koikoi-decisions-'));
    const args = ['--screen', 'table', '--autoplay', '--seed', seed, '--set', 'computer_level=3',
                  '--set', `select_month=${months}`, '--log', '/dev/stdout'];
    const page = url + '?log=debug' + args.map((a) => '&arg=' + encodeURIComponent(a)).join('');
    const browser = spawn(chromium, [...flags, '--user-data-dir=' + profile, page],
                          { stdio: ['ignore', 'ignore', 'pipe'] });
    const found = [];
    let rest = '', ended = false;
    const limit = setTimeout(() => finish(new Error(`seed ${seed}: no match end in time`)), rounds * 120 * 1000);
    function finish(err) {
      if (ended) return;
      ended = true;
      clearTimeout(limit);
      browser.kill();
      browser.on('close', () => {
        fs.rmSync(profile, { recursive: true, force: true });
        err ? reject(err) : resolve(found);
      });
    }
    browser.stderr.setEncoding('utf8');
    browser.stderr.on('data', (chunk) => {
      const lines = (rest + chunk).split('\n');
      rest = lines.pop();
      for (const line of lines) {
        const search = /computer: search decided in [^"]*/.exec(line);
        if (search) found.push(search[0]);
        if (/"event\\?":\\?"match_end/.test(line)) finish();
      }
    });
    browser.on('error', finish);
  });
}

(async () => {
  for (const seed of seeds) {
    const lines = await playOne(seed);
    for (const line of lines) console.log(line);
    console.error(`decision_times: seed ${seed}: ${lines.length} searches`);
  }
})().catch((err) => {
  console.error('decision_times: FAIL: ' + err.message);
  process.exit(1);
});
