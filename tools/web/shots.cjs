// Pictures of the page to look at (not a test): every screen, and the
// page's own start, failure and closing covers, at a phone's and a tablet's
// sizes, upright and sideways, in headless Chromium as a touch device.
//   node tools/web/shots.cjs URL OUTDIR [LANGUAGE]
// Run it with tools/web/shots.sh, which serves the page.
'use strict';
const fs = require('fs');
const { Phone, sleep, kViewport } = require('../../tests/web/phone.cjs');

const [url, outDir, language = 'en-US'] = process.argv.slice(2);
const kSizes = [[360, 740], [390, 844], [768, 1024], [844, 390]];
const kScreens = ['title', 'settings', 'records', 'rules', 'table'];
const kSlowNetwork = { offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 };

async function phoneAt(width, height) {
  const phone = await Phone.open(fs.mkdtempSync('/tmp/koikoi-shots-'), 'shots', [language]);
  await phone.page.setViewport({ ...kViewport, width, height, isLandscape: width > height });
  return phone;
}

async function shoot(phone, file) {
  await phone.page.screenshot({ path: `${outDir}/${file}.png` });
  console.log(`${outDir}/${file}.png`);
}

async function size(width, height) {
  const tag = `${width}x${height}`;
  const phone = await phoneAt(width, height);
  const cdp = await phone.page.target().createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });  // every start downloads
  try {
    for (const screen of kScreens) {
      await phone.load(`${url}?arg=--screen&arg=${screen}&arg=--seed&arg=3`, { firstFrame: false });
      await sleep(3500);
      await shoot(phone, `${tag}-${screen}`);
    }
    // The closing screen, as after quitting with no page to go back to.
    await cdp.send('Page.resetNavigationHistory');
    await phone.page.evaluate(() => koikoiEnded());
    await sleep(500);
    await shoot(phone, `${tag}-closing`);
    // The start, through a slow network, and a download that fails.
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions', kSlowNetwork);
    phone.page.goto(url, { waitUntil: 'domcontentloaded' }).catch(() => {});
    await sleep(1500);
    await shoot(phone, `${tag}-progress`);
    await cdp.send('Network.emulateNetworkConditions', { ...kSlowNetwork, latency: 0 });
    await phone.page.setRequestInterception(true);
    phone.page.on('request', (r) => (/koikoi\.data/.test(r.url()) ? r.abort('internetdisconnected') : r.continue()));
    await phone.load(url, { firstFrame: false });
    await sleep(1500);
    await shoot(phone, `${tag}-failure`);
  } finally {
    await phone.close();
  }
}

(async () => {
  fs.mkdirSync(outDir, { recursive: true });
  for (const [width, height] of kSizes) await size(width, height);
})().catch((err) => { console.error('shots: ' + err.message); process.exit(1); });
