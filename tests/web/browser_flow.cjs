// The game in a phone's browser, played by touch as a player would:
//   node browser_flow.cjs URL OUTDIR
// 1. English phone: title → settings → back → Play, the dealer chosen by a
//    tap, a whole round against the Easy computer (each card played by
//    tap-raise-tap or by a drag, a draw that matches two table cards
//    settled by tapping one, a koi-koi question answered "Stop" if one comes)
//    to the score sheet; once, a card tapped while the computer moves, which
//    rises and plays when the player's turn begins; the statistics are in IndexedDB; the page is
//    reloaded in the middle of the match, the title then offers Continue
//    (the statistics button sits lower), and the statistics screen after
//    the reload shows the round.
// 2. Each of the four languages, set as the browser's language: its title,
//    settings, rules page and the dealt table, with no character missing
//    from the page's font subsets.
// 3. A small phone (360 × 740 at a device pixel ratio of 4): every screen,
//    the rules page scrolled and the table through a round the computer
//    plays for both sides, to the score sheet, draws no text below 12 CSS
//    pixels (the game's log names the smallest it drew), and neither does
//    the page itself (its loading, failure, sideways and closing covers).
// Screenshots of every step go to OUTDIR. Exits 1 with the reason on a failure.
'use strict';
const fs = require('fs');
const { Phone, nextMove, sleep } = require('./phone.cjs');

const [url, outDir] = process.argv.slice(2);
if (!url || !outDir) {
  console.error('usage: node browser_flow.cjs URL OUTDIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });
const prefsFile = '/libsdl/koikoi/prefs.txt';
const kLeftDealerCard = [118, 440];  // the left of the two cards offered to choose the dealer
const W = 390, H = 844, e = W / 1242;
// The koi-koi question's right button ("Stop"): its column, and the heights
// it may sit at as the question grows with the yaku it lists.
const kAnswerStopX = W / 2 + 230 * e;
const kAnswerStopYs = [472, 490, 511, 530, 550, 570, 455, 440];
const kHandCentre = [W / 2, 730];  // the middle of the player's hand: always on a card while any are left
// The table places: three rows of six columns beside the stock.
const kTableSlots = [];
for (const y of [368, 443, 518]) {
  for (const k of [-3, -2, -1, 1, 2, 3]) kTableSlots.push([195 + 53 * k, y]);
}

function check(condition, message) { if (!condition) throw new Error(message); }

// The page's fonts are subsets: a character cut from them would draw as a box.
function checkGlyphs(phone) {
  const missing = phone.lines.filter((l) => /has no glyph/.test(l));
  check(missing.length === 0, `${phone.name}: characters the page's fonts lack:\n  ` + missing.join('\n  '));
}

function gameUrl(extra) {
  // A fixed seed makes the deal repeat; the event log goes to the console.
  return url + '?log=debug&arg=--seed&arg=7&arg=--log&arg=/dev/stdout' + (extra || '');
}

async function toDealtTable(phone) {
  await phone.go('start', 'table');
  await phone.tap(...kLeftDealerCard);
  await phone.waitFor('the deal', () => phone.events('deal').length > 0, 20);
  await sleep(4000);  // the cards fly to their places
}

// A hand card tapped once while the computer moves (its card played, its draw
// to come) rises at once and plays as the player's turn begins, with no
// second tap, and never before the computer's draw.
async function playTappedDuringTheComputersMove(phone) {
  const mine = () => phone.events('play').filter((ev) => ev.player === 0).length;
  const before = mine();
  const computerDraws = phone.events('draw').filter((ev) => ev.player === 1).length;
  await phone.tap(...kHandCentre);
  await sleep(250);
  await phone.shot('card-raised-during-the-computers-move');
  await phone.waitFor('the card tapped during the computer\'s move to play on the player\'s turn',
                      () => mine() > before || phone.events('round_end').length > 0, 15);
  if (mine() === before) return false;  // the computer's draw ended the round
  // Nothing out of turn: the computer drew before that play.
  let plays = 0, draws = 0;
  for (const ev of phone.events()) {
    if (ev.event === 'draw' && ev.player === 1) draws++;
    if (ev.event === 'play' && ev.player === 0 && ++plays > before) break;
  }
  check(draws > computerDraws, 'the card tapped during the computer\'s move played before the computer drew');
  console.log('browser_flow: a card tapped during the computer\'s move played on the player\'s turn, one tap');
  return true;
}
let heldCardPlayed = false;

async function playRound(phone) {
  let plays = 0;
  let heldCardChecked = false;
  const end = Date.now() + 240 * 1000;
  while (Date.now() < end) {
    const events = phone.events();
    const move = nextMove(events);
    if (move === null) return plays;
    if (move === 'answer') {
      await sleep(1500);
      await phone.shot('koikoi-question');
      const before = phone.events('koikoi_answer').length;
      for (const y of kAnswerStopYs) {
        await phone.tap(kAnswerStopX, y);
        await sleep(700);
        if (phone.events('koikoi_answer').length > before) break;
      }
      await phone.waitFor('the koi-koi answer', () => phone.events('koikoi_answer').length > before, 5);
      continue;
    }
    if (move === 'draw') {
      // The draw follows the play within a second unless it waits for a choice.
      const draws = phone.events('draw').length;
      await sleep(2500);
      if (phone.events('draw').length > draws || nextMove(phone.events()) !== 'draw') continue;
      await phone.shot('choose-a-card');
      for (const slot of kTableSlots) {
        await phone.tap(...slot);
        await sleep(700);
        if (phone.events('draw').length > draws) break;
      }
      check(phone.events('draw').length > draws, 'no tap on the table chose a card for the draw');
      continue;
    }
    if (move !== 0) {
      const last = events[events.length - 1];
      if (!heldCardChecked && plays >= 1 && last.event === 'play' && last.player === 1) {
        heldCardChecked = true;
        heldCardPlayed = await playTappedDuringTheComputersMove(phone);
        if (!heldCardPlayed) return plays;
        plays++;
        continue;
      }
      await sleep(300);
      continue;
    }
    const before = phone.events('play').filter((ev) => ev.player === 0).length;
    await sleep(1200);  // the last draw settles
    const [x, y] = kHandCentre;
    if (plays % 2 === 0) {  // tap to raise, tap the raised card to play it
      await phone.tap(x, y);
      await sleep(500);
      if (plays === 0) await phone.shot('card-raised');
      await phone.tap(x, y - 25);
    } else {  // drag it up onto the table
      await phone.drag(x, y, x, y - 300);
    }
    try {
      await phone.waitFor('the card to be played', () =>
        phone.events('play').filter((ev) => ev.player === 0).length > before, 6);
      plays++;
      if (plays === 1) { await sleep(800); await phone.shot('first-card-played'); }
    } catch (err) {
      await phone.shot('card-not-played');
      // A touch that came while the table still moved: lower the card and try again.
      await phone.tap(W / 2, 420);
      await sleep(800);
    }
  }
  throw new Error('the round did not end; the last events:\n  ' +
                  phone.events().slice(-6).map((ev) => JSON.stringify(ev)).join('\n  '));
}

async function englishRound() {
  const phone = await Phone.open(outDir, 'en', ['en-US', 'en']);
  try {
    await phone.load(gameUrl());
    check(phone.count(/language = English/) > 0, 'the page did not follow the browser language (English)');
    await sleep(1000);
    await phone.shot('title');
    await phone.go('setting', 'settings');
    await phone.shot('settings');
    await phone.go('back', 'title');
    await phone.shot('title-from-settings');
    await toDealtTable(phone);
    await phone.shot('table-dealt');
    const plays = await playRound(phone);
    check(plays >= 1, 'the round ended before the player played a card');
    check(heldCardPlayed, 'the round ended before a card tapped during the computer\'s move could play');
    const end = phone.events('round_end')[0];
    await sleep(3500);
    await phone.shot('score-sheet');
    await phone.storageSettled();
    const saved = await phone.savedFile(prefsFile);
    check(saved && /\ngame_count=1\n/.test(saved), 'the statistics of the round are not in IndexedDB:\n' + saved);
    console.log(`browser_flow: en: round over (${end.how}, winner ${end.winner}) after ${plays} cards played by touch`);

    // The match is not over (three rounds): reload in the middle of it.
    await phone.load(gameUrl());
    const reloaded = await phone.savedFile(prefsFile);
    check(reloaded && /\ngame_count=1\n/.test(reloaded), 'the statistics did not survive the reload:\n' + reloaded);
    await sleep(1000);
    await phone.shot('title-after-reload');  // Continue offers the match
    await phone.go('recordsBelowContinue', 'records');
    await phone.shot('statistics-after-reload');
    check(phone.count(/pageerror/) === 0, 'the page threw: ' + phone.lines.filter((l) => /pageerror/.test(l)));
    checkGlyphs(phone);
  } finally {
    await phone.close();
  }
}

async function language(browserLanguages, expected, tag) {
  const phone = await Phone.open(outDir, tag, browserLanguages);
  try {
    await phone.load(gameUrl());
    check(phone.count(new RegExp('language = ' + expected)) > 0,
          `${tag}: the browser's language ${browserLanguages[0]} did not give ${expected}`);
    await sleep(1000);
    await phone.shot('title');
    await phone.go('setting', 'settings');
    await phone.shot('settings');
    await phone.go('back', 'title');
    await phone.go('rules', 'rules');
    await phone.shot('rules');
    await phone.go('back', 'title');
    await toDealtTable(phone);
    await phone.shot('table-dealt');
    checkGlyphs(phone);
    console.log(`browser_flow: ${tag}: ${expected} up to the dealt table`);
  } finally {
    await phone.close();
  }
}

const kSmallPhone = { width: 360, height: 740, deviceScaleFactor: 4, isMobile: true, hasTouch: true };
const kLeastCssPixels = 12;

async function smallPhone() {
  const phone = await Phone.open(outDir, 'small', ['en-US', 'en'], kSmallPhone);
  const seen = [];
  const measure = (screen) => {
    const least = phone.smallestText();
    check(least, `small phone: ${screen}: the game's log named no text drawn`);
    seen.push(`${screen} ${least.css.toFixed(1)} ("${least.text}")`);
    check(least.css >= kLeastCssPixels,
          `small phone: ${screen} draws "${least.text}" at ${least.css} CSS px, below ${kLeastCssPixels}`);
  };
  try {
    for (const screen of ['title', 'settings', 'statistics', 'rules']) {
      await phone.load(url + '?log=debug&arg=--screen&arg=' + screen);
      await sleep(2500);
      if (screen === 'rules') {
        // Down the page, past the yaku and their cards' captions.
        for (let i = 0; i < 4; i++) {
          await phone.drag(180, 620, 180, 160, 10);
          await sleep(900);
        }
      }
      await phone.shot(screen);
      measure(screen);
      checkGlyphs(phone);
    }
    // The page's own texts, hidden covers included.
    const pageTexts = await phone.page.evaluate(() => {
      const out = [];
      for (const el of document.querySelectorAll('body *')) {
        const own = [...el.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
        if (own) out.push({ text: el.textContent.trim().slice(0, 30), px: parseFloat(getComputedStyle(el).fontSize) });
      }
      return out;
    });
    check(pageTexts.length >= 3, 'small phone: the page has no texts of its own to measure');
    const smallest = pageTexts.reduce((a, b) => (b.px < a.px ? b : a));
    seen.push(`page ${smallest.px} ("${smallest.text}")`);
    check(smallest.px >= kLeastCssPixels, `small phone: the page sets "${smallest.text}" at ${smallest.px} CSS px`);
    // The table: the computer plays both sides to the end of the first round.
    await phone.load(url + '?log=debug&arg=--screen&arg=table&arg=--autoplay&arg=--seed&arg=7' +
                     '&arg=--log&arg=/dev/stdout');
    await phone.waitFor('the round to end', () => phone.events('round_end').length > 0, 180);
    await sleep(1200);
    await phone.shot('score-sheet');
    measure('table');
    console.log('browser_flow: small phone: smallest texts in CSS px: ' + seen.join(', '));
  } finally {
    await phone.close();
  }
}

(async () => {
  try {
    await englishRound();
    await language(['ja-JP', 'ja'], 'Japanese', 'ja');
    await language(['en-GB', 'en'], 'English', 'en-GB');
    await language(['zh-CN', 'zh'], 'ChineseSimplified', 'zh-CN');
    await language(['zh-TW', 'zh'], 'ChineseTraditional', 'zh-TW');
    await smallPhone();
    console.log('browser_flow: ok (screenshots in ' + outDir + ')');
  } catch (err) {
    console.error('browser_flow: FAIL: ' + err.message);
    process.exit(1);
  }
})();
