// The game open in two tabs of one browser, as a player who opened the page
// twice:   node two_tabs.cjs URL OUTDIR
// 1. The first tab plays (the computer on the player's side too) and books
//    its first round into IndexedDB.
// 2. The second tab opens on the same store: its title says the game is
//    already open in another window, and the first one's says nothing. Then
//    both play on, side by side.
// 3. The first tab is paused: every round it ended is in IndexedDB, exactly
//    as it holds them, and the second tab wrote nothing (no save of its own
//    reached IndexedDB; a third tab reads back the first one's file byte for
//    byte, and is read-only too while the first is open).
// 4. The first tab is closed: the third offers to reload, and reloaded it is
//    the tab that saves (no notice, the same rounds).
// Screenshots of every step go to OUTDIR. Exits 1 with the reason on a failure.
'use strict';
const fs = require('fs');
const path = require('path');
const { Phone, launch, kViewport, sleep } = require('./phone.cjs');

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error('usage: node two_tabs.cjs URL OUTDIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
// A store of its own in the page's lasting folder (IndexedDB): the player's
// folder inside it is made only by a run without --prefs.
const prefsFile = '/libsdl/prefs-two-tabs.txt';
const kReadOnly = /already open in another tab; this one saves nothing/;
const kNotice = /title notice: StoreInUse/;

function check(condition, message) { if (!condition) throw new Error(message); }

function gameUrl(seed) {
  // The computer plays the player's side too, on a store that lasts.
  return url + '?log=debug&arg=--autoplay&arg=--prefs&arg=' + prefsFile + '&arg=--seed&arg=' + seed +
         '&arg=--log&arg=/dev/stdout';
}

// Each tab in a window of its own, so that neither is hidden behind the
// other (a hidden page gets no frames) and both play at once.
async function openTab(browser, name) {
  const session = await browser.target().createCDPSession();
  const blank = 'about:blank#' + name;
  await session.send('Target.createTarget', { url: blank, newWindow: true });
  await session.detach();
  const target = await browser.waitForTarget((t) => t.url() === blank);
  const page = await target.page();
  await page.emulate({ viewport: kViewport,
                       userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 Mobile Safari/537.36' });
  return new Phone(browser, page, outDir, name);
}

function gameCount(text) {
  const found = /\ngame_count=(\d+)\n/.exec(text || '');
  return found ? Number(found[1]) : 0;
}

async function roundsPlayed(tab, atLeast, seconds) {
  await tab.waitFor(atLeast + ' rounds played', () => tab.events('round_end').length >= atLeast, seconds);
}

(async () => {
  const browser = await launch(path.join(outDir, 'profile-two-tabs'));
  try {
    const first = await openTab(browser, 'tab1');
    await first.load(gameUrl(7));
    await sleep(1000);
    await first.shot('title');
    check(first.count(kReadOnly) === 0 && first.count(kNotice) === 0,
          'the first tab opened read-only:\n  ' + first.lines.join('\n  '));
    await first.go('start', 'table');
    await roundsPlayed(first, 1, 240);
    await first.storageSettled();
    check(gameCount(await first.savedFile(prefsFile)) === 1, 'the first round is not in the first tab\'s store');

    const second = await openTab(browser, 'tab2');
    await second.load(gameUrl(11));
    await sleep(1000);
    await second.shot('title-read-only');
    check(second.count(kReadOnly) === 1, 'the second tab did not find the store held');
    check(second.count(kNotice) > 0, 'the second tab\'s title does not say the game is open elsewhere');
    check(gameCount(await second.savedFile(prefsFile)) >= 1, 'the second tab did not read the first one\'s rounds');
    // The first tab's match, as it kept it after its first round.
    await second.go('continue', 'table');
    // Side by side: both tabs end rounds from here on.
    const firstBefore = first.events('round_end').length;
    await roundsPlayed(second, 2, 420);
    await roundsPlayed(first, firstBefore + 1, 240);
    await second.shot('table-read-only');

    // The first tab stops where it is and its last save settles.
    await first.page.evaluate(() => Module.pauseMainLoop());
    await sleep(500);
    await first.storageSettled();
    const rounds = first.events('round_end').length;
    const stored = await first.savedFile(prefsFile);
    check(gameCount(stored) === rounds,
          `the first tab ended ${rounds} rounds but its store holds ${gameCount(stored)}`);
    const secondSaves = await second.page.evaluate(() => Module.koikoiStorage.saves + Module.koikoiStorage.failures);
    check(secondSaves === 0, `the second tab wrote to IndexedDB ${secondSaves} times`);
    await second.page.close();

    const third = await openTab(browser, 'tab3');
    await third.load(gameUrl(7));
    check(third.count(kReadOnly) === 1, 'the third tab took the store the first one holds');
    check(await third.savedFile(prefsFile) === stored,
          'IndexedDB does not hold the first tab\'s file as it is:\n' + (await third.savedFile(prefsFile)));
    console.log(`two_tabs: the first tab's ${rounds} rounds are stored; the second played ` +
                `${second.events('round_end').length} rounds and wrote nothing`);

    // Closed, the first tab lets go: the third offers to reload and saves then.
    await first.page.close();
    await third.waitForLine(/the store is free: reload offered/, 10);
    await third.shot('reload-offered');
    const reloaded = third.page.waitForNavigation({ waitUntil: 'load' });
    await third.page.click('#store-free button');
    await reloaded;
    third.lines.length = 0;
    await third.waitForLine(/first frame drawn/, 30);
    await sleep(1000);
    await third.shot('title-after-take-over');
    check(third.count(kReadOnly) === 0 && third.count(kNotice) === 0, 'the reloaded tab is still read-only');
    check(gameCount(await third.savedFile(prefsFile)) === rounds, 'the reloaded tab lost rounds');
    for (const tab of [first, second, third])
      check(tab.count(/pageerror/) === 0, tab.name + ': the page threw: ' + tab.lines.filter((l) => /pageerror/.test(l)));
    console.log('two_tabs: ok (screenshots in ' + outDir + ')');
  } catch (err) {
    console.error('two_tabs: FAIL: ' + err.message);
    process.exitCode = 1;
  } finally {
    await browser.close();
  }
})();
