// The page as a phone app, played by touch only (no autoplay exemption):
//   node app_flow.cjs URL OUTDIR
// 1. The first visit: koikoi.data fails once; the page says so and its
//    Retry (tapped) starts the game.
// 2. Reloaded: the sound is suspended until the first tap, running after it.
// 3. Mid-match, a card raised: turned sideways (844 × 390) the page shows
//    the upright hint and the game waits (no event, sound held); turned
//    back, the picture is the one before and a tap on the raised card plays it.
// 4. Another tab in front hides the page: the sound stops (its clock
//    stands still) and goes on when the page is back.
// 5. Chromium finds the page installable (its manifest, no errors).
// 6. Offline, a reload starts the game from the worker's cache, to the title.
// 7. Quit without a page to go back to: the closing screen stays, and
//    Play again brings the title back.
// Screenshots of every step go to OUTDIR. Exits 1 with the reason on a failure.
'use strict';
const fs = require('fs');
const { Phone, nextMove, sleep, kViewport } = require('./phone.cjs');

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error('usage: node app_flow.cjs URL OUTDIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const gameUrl = url + '?log=debug&arg=--seed&arg=7&arg=--log&arg=/dev/stdout';
const kHandCentre = [kViewport.width / 2, 730];
const kQuitYes = [123, 472];
const kCoverButton = '.cover.shown button';  // Retry, or Play again
// What stands still on the table: the top row right of the clock, and the
// table between the hands (the hand's highlights pulse; the raised card is
// checked by playing it).
const kStillClips = [{ x: 130, y: 0, width: kViewport.width - 130, height: 60 },
                     { x: 0, y: 60, width: kViewport.width, height: 500 }];
const stillPicture = async (phone) =>
  Buffer.concat(await Promise.all(kStillClips.map((clip) => phone.page.screenshot({ clip }))));

function check(condition, message) { if (!condition) throw new Error(message); }

async function coverShown(phone) {
  return phone.page.$eval('.cover.shown', (el) => el.id).catch(() => '');
}

async function tapElement(phone, selector) {
  const box = await (await phone.page.$(selector)).boundingBox();
  await phone.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// The context's clock, read without a user gesture (which would let sound start).
async function soundClock(cdp) {
  const { result } = await cdp.send('Runtime.evaluate', {
    expression: 'Module.SDL2.audioContext.currentTime', returnByValue: true, userGesture: false });
  return result.value;
}

async function failedDownloadThenRetry(phone) {
  let failures = 0;
  await phone.page.setRequestInterception(true);
  const failOnce = (request) => {
    if (/koikoi\.data/.test(request.url()) && failures++ === 0) request.abort('internetdisconnected');
    else request.continue();
  };
  phone.page.on('request', failOnce);
  await phone.load(gameUrl, { firstFrame: false });
  await phone.waitFor('the download failure message', async () => (await coverShown(phone)) === 'problem', 30);
  const text = await phone.page.$eval('#problem-text', (el) => el.textContent);
  check(/koikoi\.data/.test(text) && /connection/.test(text), 'the failure message does not say what failed: ' + text);
  await phone.shot('download-failed');
  await tapElement(phone, kCoverButton);
  await phone.waitForLine(/first frame drawn/, 60);
  check(failures === 2, 'Retry did not download koikoi.data again (' + failures + ' requests)');
  phone.page.off('request', failOnce);
  await phone.page.setRequestInterception(false);
  await sleep(1000);
  check((await coverShown(phone)) === '', 'a cover still hides the game after Retry');
  await phone.shot('title-after-retry');
}

async function firstTapStartsSound(phone) {
  await phone.load(gameUrl);  // a new page: Retry's tap let its sound start already
  await sleep(1000);
  check(phone.count(/koikoi page: sound suspended/) > 0 && phone.count(/koikoi page: sound running/) === 0,
        'the sound should wait for the first tap; the page said: ' + phone.lines.filter((l) => /sound/.test(l)));
  await phone.go('start', 'table');
  await phone.waitForLine(/koikoi page: sound running/, 5);
}

async function sidewaysMidMatch(phone, cdp) {
  await phone.tap(118, 440);  // the dealer card
  await phone.waitFor('the deal', () => phone.events('deal').length > 0, 20);
  await phone.waitFor('the player\'s turn', () => nextMove(phone.events()) === 0, 60);
  await sleep(1500);
  const [x, y] = kHandCentre;
  await phone.tap(x, y);
  await sleep(2500);  // the turn's words over the stock are gone by then
  const before = await stillPicture(phone);
  await phone.shot('card-raised');
  const events = phone.events().length;

  await phone.page.setViewport({ ...kViewport, width: 844, height: 390, isLandscape: true });
  await phone.waitForLine(/upright hint shown/, 5);
  check((await coverShown(phone)) === 'upright', 'no upright hint at 844 × 390');
  const clock = await soundClock(cdp);
  await sleep(2000);
  await phone.shot('sideways');
  check(phone.events().length === events, 'the game went on behind the upright hint');
  check(await soundClock(cdp) === clock, 'the sound went on behind the upright hint');

  await phone.page.setViewport(kViewport);
  await phone.waitForLine(/upright hint gone/, 5);
  await sleep(1500);
  const after = await stillPicture(phone);
  await phone.shot('upright-again');
  check(Buffer.compare(before, after) === 0, 'the table is not as it was before the phone turned');
  const plays = phone.events('play').filter((ev) => ev.player === 0).length;
  await phone.tap(x, y - 25);
  await phone.waitFor('the raised card to be played', () =>
    phone.events('play').filter((ev) => ev.player === 0).length > plays, 6);
}

async function hiddenPageHoldsSound(phone, cdp) {
  const suspended = phone.count(/koikoi page: sound suspended/);
  const running = phone.count(/koikoi page: sound running/);
  const other = await phone.browser.newPage();
  await other.bringToFront();
  await phone.waitForLine(/koikoi page: sound suspended/, 5, suspended);
  const clock = await soundClock(cdp);
  await sleep(1000);
  await phone.shot('hidden');
  check(await soundClock(cdp) === clock, 'the sound went on while the page was hidden');
  await other.close();
  await phone.page.bringToFront();
  await phone.waitForLine(/koikoi page: sound running/, 5, running);
  await phone.waitFor('the sound to go on', async () => (await soundClock(cdp)) > clock, 5);
}

async function installable(cdp) {
  const manifest = await cdp.send('Page.getAppManifest');
  check(manifest.errors.length === 0, 'manifest errors: ' + JSON.stringify(manifest.errors));
  const parsed = JSON.parse(manifest.data);
  check(parsed.display === 'fullscreen' && parsed.orientation === 'portrait', 'manifest: ' + manifest.data);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'not installable: ' + JSON.stringify(installabilityErrors));
}

async function offlineReload(phone) {
  // The worker has the whole version in its cache once it is active.
  await phone.waitFor('the offline copy', () => phone.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !!(registration && registration.active && (await caches.keys()).length === 1);
  }), 60);
  await phone.page.setOfflineMode(true);
  await phone.load(gameUrl);
  await sleep(1000);
  check((await coverShown(phone)) === '', 'offline, a cover hides the game: ' + (await coverShown(phone)));
  await phone.shot('title-offline');
}

async function quitToTheClosingScreen(phone, cdp) {
  await phone.page.evaluate(() => history.back());  // the phone's back key
  await sleep(1500);
  await phone.shot('quit-question');
  // As if opened from a home screen: no page before this one.
  await cdp.send('Page.resetNavigationHistory');
  await phone.tap(...kQuitYes);
  await phone.waitForLine(/koikoi page: closing screen/, 10);
  await sleep(1500);
  check((await coverShown(phone)) === 'closing', 'no closing screen after quitting');
  await phone.shot('closing-screen');
  const frames = phone.count(/first frame drawn/);
  await tapElement(phone, kCoverButton);
  await phone.waitForLine(/first frame drawn/, 30, frames);
  await sleep(1000);
  check((await coverShown(phone)) === '', 'Play again left a cover: ' + (await coverShown(phone)));
  await phone.shot('title-after-closing');
}

(async () => {
  const phone = await Phone.open(outDir, 'app', ['en-US', 'en']);
  try {
    const cdp = await phone.page.target().createCDPSession();
    await failedDownloadThenRetry(phone);
    await firstTapStartsSound(phone);
    await sidewaysMidMatch(phone, cdp);
    await hiddenPageHoldsSound(phone, cdp);
    await installable(cdp);
    await offlineReload(phone);
    await quitToTheClosingScreen(phone, cdp);
    check(phone.count(/pageerror/) === 0, 'the page threw: ' + phone.lines.filter((l) => /pageerror/.test(l)));
    console.log('app_flow: ok (screenshots in ' + outDir + ')');
  } catch (err) {
    console.error('app_flow: FAIL: ' + err.message);
    process.exitCode = 1;
  } finally {
    await phone.close();
  }
})();
