// A phone in headless Chromium, for the browser tests: a 390 × 844 viewport
// at a device pixel ratio of 3 with touch, the page's console collected, the
// game's event log (--log /dev/stdout) parsed from it, and helpers that tap,
// drag and wait as a player and a tester would.
'use strict';
const fs = require('fs');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kViewport = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kChromiumArgs = ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                       '--mute-audio'];

function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

async function launch(profileDir) {
  return puppeteer.launch({ executablePath: process.env.KOIKOI_CHROMIUM || '/usr/bin/chromium', headless: 'new',
                            args: kChromiumArgs, userDataDir: profileDir });
}

// The layout's reference size: the game's points below are given on it and
// scaled to the viewport the way the game scales its canvas (by the width,
// or by the height for what is anchored to the centre's height).
const W = kViewport.width, H = kViewport.height, e = W / 1242, f = H / 2208;
// The title's buttons fill the room between the logo and the wave band (an
// upright viewport no wider than 9:16): the centre of button i of n.
function titleButton(i, n) {
  const room = 1638 * f - 816 * e, bh = 171 * e;
  const gap = Math.min(Math.max((room - n * bh) / (n + 1), 24 * e), (n === 4 ? 80 : 120) * e);
  const top = 200 * f + 786 * e + (room - n * bh - (n - 1) * gap) / 2;
  return [W / 2, top + i * (bh + gap) + bh / 2];
}
const points = {
  start: titleButton(0, 3),
  records: titleButton(1, 3),
  rules: titleButton(2, 3),
  // With a match to continue, Continue heads the buttons:
  continue: titleButton(0, 4),
  recordsBelowContinue: titleButton(2, 4),
  setting: [W - 110.5 * e, 112 * e],
  back: [102 * e, 122 * e],
};

// Whose move the table waits for, from the event log: 0 the player, 1 the
// computer, 'answer' when the player is asked koi-koi, 'draw' when the
// player's turn waits for its draw (which asks the player to choose between
// two table cards when it matches both), null when the round is over.
function nextMove(events) {
  for (let i = events.length - 1; i >= 0; i--) {
    const ev = events[i];
    if (ev.event === 'round_end') return null;
    if (ev.event === 'play') return ev.player === 0 ? 'draw' : 1;
    if (ev.event === 'koikoi_question') return ev.player === 0 ? 'answer' : 1;
    if (ev.event === 'koikoi_answer') return 1 - ev.player;
    if (ev.event === 'draw') return 1 - ev.player;
    if (ev.event === 'deal') return ev.dealer;
  }
  return undefined;
}

class Phone {
  constructor(browser, page, outDir, name, viewport = kViewport) {
    this.viewport = viewport;
    this.browser = browser;
    this.page = page;
    this.outDir = outDir;
    this.name = name;
    this.lines = [];
    this.step = 0;
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (err) => this.lines.push('pageerror: ' + err.message));
  }

  // A phone of another screen than the usual 390 × 844 at 3 takes a viewport;
  // the named points (go) are those of the usual one.
  static async open(outDir, name, languages, viewport = kViewport) {
    const browser = await launch(path.join(outDir, 'profile-' + name));
    const page = await browser.newPage();
    await page.emulate({ viewport,
                         userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) AppleWebKit/537.36 Mobile Safari/537.36' });
    if (languages) {
      // The browser's language, as the page reads it.
      await page.evaluateOnNewDocument((langs) => {
        Object.defineProperty(navigator, 'language', { get: () => langs[0] });
        Object.defineProperty(navigator, 'languages', { get: () => langs });
      }, languages);
    }
    return new Phone(browser, page, outDir, name, viewport);
  }

  // Opens url; waits for the game's first frame unless firstFrame is false.
  async load(url, { firstFrame = true } = {}) {
    this.lines.length = 0;
    await this.page.goto(url, { waitUntil: 'load' });
    if (firstFrame) await this.waitForLine(/first frame drawn/, 30);
  }

  events(kind) {
    const out = [];
    for (const line of this.lines) {
      if (!line.startsWith('{')) continue;
      try {
        const event = JSON.parse(line);
        if (!kind || event.event === kind) out.push(event);
      } catch (err) { /* a log line that only looks like JSON */ }
    }
    return out;
  }

  // The smallest text the game drew since the page was loaded, in CSS
  // pixels (its log at ?log=debug names it in device pixels), or null.
  smallestText() {
    let least = null;
    for (const line of this.lines) {
      const found = /smallest text yet: (\d+) px \("(.*)"\)/.exec(line);
      if (found) least = { css: Number(found[1]) / this.viewport.deviceScaleFactor, text: found[2] };
    }
    return least;
  }

  count(pattern) { return this.lines.filter((l) => pattern.test(l)).length; }

  async waitFor(what, predicate, seconds) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      if (await predicate()) return;
      await sleep(100);
    }
    throw new Error(this.name + ': waited ' + seconds + ' s in vain for ' + what + '\n  last lines:\n    ' +
                    this.lines.slice(-25).join('\n    '));
  }

  async waitForLine(pattern, seconds, before = 0) {
    await this.waitFor(String(pattern), () => this.count(pattern) > before, seconds);
  }

  // Taps a named point and waits for the screen it leads to.
  async go(point, screen) {
    const pattern = new RegExp('screen shown: ' + screen + '$');
    const before = this.count(pattern);
    await this.tap(...points[point]);
    await this.waitForLine(pattern, 20, before);
    await sleep(1400);  // the fade out and in
  }

  async back(screen) {
    const pattern = new RegExp('screen shown: ' + screen + '$');
    const before = this.count(pattern);
    await this.page.keyboard.press('Escape');
    await this.waitForLine(pattern, 20, before);
    await sleep(1400);
  }

  async tap(x, y) { await this.page.touchscreen.tap(x, y); }

  async drag(x0, y0, x1, y1, steps = 8) {
    await this.page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= steps; i++) {
      await this.page.touchscreen.touchMove(x0 + ((x1 - x0) * i) / steps, y0 + ((y1 - y0) * i) / steps);
      await sleep(30);
    }
    await this.page.touchscreen.touchEnd();
  }

  async shot(label) {
    this.step++;
    const file = path.join(this.outDir, `${this.name}-${String(this.step).padStart(2, '0')}-${label}.png`);
    await this.page.screenshot({ path: file });
    return file;
  }

  async savedFile(file) {
    return this.page.evaluate((p) => { try { return Module.koikoiReadFile(p); } catch (err) { return null; } }, file);
  }

  // Waits until every save has reached IndexedDB.
  async storageSettled() {
    await this.waitFor('the IndexedDB sync', () => this.page.evaluate(
      () => Module.koikoiStorage.loaded && !Module.koikoiStorage.busy && !Module.koikoiStorage.again), 20);
  }

  async close() { await this.browser.close(); }
}

module.exports = { Phone, points, nextMove, sleep, launch, kViewport };
