// The page around the game (index.html): it downloads koikoi.wasm and
// koikoi.data with a progress bar and a Retry on failure, then starts the
// game (koikoi.js); it lets the sound start at the first touch and holds it
// while the page is hidden; it covers the game with an "upright" hint while a
// phone is held sideways, pausing it where it is; and it shows a closing
// screen when the game quits. koikoiBuild (written into index.html by the
// build) names the build's version and the sizes of the files it downloads.

// ---- Texts, in the game's language (the last one it reported), else the browser's.
var koikoiLanguage = (function () {
  try {
    var saved = localStorage.getItem('koikoi-language');
    if (saved && koikoiPageTexts[saved]) return saved;
  } catch (e) { /* storage refused: the browser's language */ }
  var code = (navigator.language || 'en').toLowerCase();
  if (code.indexOf('ja') === 0) return 'Japanese';
  if (code.indexOf('zh') === 0) return /tw|hk|mo|hant/.test(code) ? 'ChineseTraditional' : 'ChineseSimplified';
  return 'English';
})();
var koikoiLangTags = { English: 'en', Japanese: 'ja', ChineseSimplified: 'zh-Hans', ChineseTraditional: 'zh-Hant' };

function koikoiText(key, fill) {
  var text = (koikoiPageTexts[koikoiLanguage] || koikoiPageTexts.English)[key];
  return text.replace(/\{(\w+)\}/g, function (all, name) { return fill && name in fill ? fill[name] : all; });
}

function koikoiShowTexts() {
  document.documentElement.lang = koikoiLangTags[koikoiLanguage];
  document.getElementById('retry').textContent = koikoiText('retry');
  document.getElementById('upright-text').textContent = koikoiText('upright');
  document.getElementById('upright-note').textContent = koikoiText('uprightNote');
  document.getElementById('closing-text').textContent = koikoiText('thanks');
  document.getElementById('play-again').textContent = koikoiText('playAgain');
}

// Called by the game with its language whenever it is chosen or changed.
function koikoiSetLanguage(name) {
  if (!koikoiPageTexts[name]) name = name.indexOf('Chinese') === 0 ? 'ChineseSimplified' : 'English';
  koikoiLanguage = name;
  try { localStorage.setItem('koikoi-language', name); } catch (e) { /* the next start uses the browser's */ }
  koikoiShowTexts();
}

// ---- The covers: one at a time over the canvas ('' shows the game).
var koikoiCoverShown = 'start';
function koikoiCover(id) {
  koikoiCoverShown = id;
  ['start', 'problem', 'upright', 'closing'].forEach(function (other) {
    document.getElementById(other).classList.toggle('shown', other === id);
  });
}

function koikoiProblem(text, retry) {
  document.getElementById('problem-text').textContent = text;
  var button = document.getElementById('retry');
  button.style.display = retry ? '' : 'none';
  button.onclick = retry || null;
  koikoiCover('problem');
  console.warn('koikoi page: ' + text);
}

// ---- The download.
var koikoiFiles = Object.keys(koikoiBuild.files);  // koikoi.wasm, koikoi.data
var koikoiReceived = {};  // bytes so far, by file
var koikoiBuffers = {};   // finished downloads, by file
var koikoiCompiled = null;  // the promise of the compiled koikoi.wasm

function koikoiUrl(name) { return name + '?v=' + koikoiBuild.version; }

function koikoiShowProgress() {
  var done = 0, total = 0;
  koikoiFiles.forEach(function (name) { done += koikoiReceived[name] || 0; total += koikoiBuild.files[name]; });
  var mb = function (bytes) { return (bytes / 1e6).toFixed(1); };
  document.querySelector('#bar div').style.width = Math.min(100, (100 * done) / total) + '%';
  document.getElementById('progress').textContent = koikoiText('loading', { done: mb(done), total: mb(total) });
}

// One file, its bytes counted as they come; rejects with a reason a player can read.
function koikoiDownload(name) {
  var expected = koikoiBuild.files[name];
  koikoiReceived[name] = 0;
  return fetch(koikoiUrl(name)).then(function (response) {
    if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
    // The code compiles as it arrives (and the browser keeps the compiled
    // code for the next start), from a copy of the stream counted below.
    var streamed = name === 'koikoi.wasm' && WebAssembly.compileStreaming ?
      WebAssembly.compileStreaming(response.clone()) : Promise.reject(new Error('no streaming compile'));
    streamed.catch(function () { /* compiled from the bytes below instead */ });
    var reader = response.body.getReader();
    var whole = new Uint8Array(expected);
    var size = 0;
    function next() {
      return reader.read().then(function (part) {
        if (part.done) return;
        if (size + part.value.length > expected) throw new Error(name + ': larger than this version\'s');
        whole.set(part.value, size);
        size += part.value.length;
        koikoiReceived[name] = size;
        koikoiShowProgress();
        return next();
      });
    }
    return next().then(function () {
      if (size !== expected) throw new Error(name + ': ' + size + ' of ' + expected + ' bytes');
      if (name === 'koikoi.wasm') {
        // A host that sends .wasm under another type gets no streaming compile.
        koikoiCompiled = streamed.catch(function () { return WebAssembly.compile(whole.buffer); });
      }
      return whole.buffer;
    });
  }).catch(function (error) {
    koikoiReceived[name] = 0;
    // fetch() and the stream fail with a TypeError when the network drops.
    console.warn('koikoi page: ' + name + ': ' + error.message);
    throw new Error(error instanceof TypeError ? name + ': ' + koikoiText('noConnection') : error.message);
  });
}

function koikoiDownloadAll() {
  koikoiCover('start');
  koikoiShowProgress();
  var missing = koikoiFiles.filter(function (name) { return !koikoiBuffers[name]; });
  Promise.all(missing.map(function (name) {
    return koikoiDownload(name).then(function (buffer) { koikoiBuffers[name] = buffer; });
  })).then(koikoiStartGame, function (error) {
    koikoiProblem(koikoiText('failed', { why: error.message }), koikoiDownloadAll);
  });
}

// ---- The game.
var koikoiRunning = false;  // main() has started and the game has not quit
var koikoiLastError = '';
var Module = {
  canvas: document.getElementById('canvas'),
  // The game's command line: ?arg=--seed&arg=3 runs it with --seed 3.
  arguments: new URLSearchParams(location.search).getAll('arg'),
  print: function (text) { console.log(text); },
  printErr: function (text) { console.warn(text); if (/error/i.test(text)) koikoiLastError = text; },
  setStatus: function () {},
  // The downloads above, handed over instead of fetched again.
  locateFile: function (path) { return koikoiUrl(path); },
  // The code compiled as it arrived, instantiated with the game's imports.
  instantiateWasm: function (imports, receive) {
    koikoiCompiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
    }).catch(function (error) {
      koikoiProblem(koikoiText('cannotStart', { why: 'koikoi.wasm: ' + error.message }));
    });
    return {};  // the exports come through receive()
  },
  getPreloadedPackage: function (name) {
    var buffer = koikoiBuffers['koikoi.data'];
    delete koikoiBuffers['koikoi.data'];
    return buffer;
  },
  onRuntimeInitialized: function () {
    koikoiRunning = true;
    if (koikoiCoverShown === 'upright') {
      koikoiCoverBeforeUpright = '';
      // main() has set its loop once this runs: it waits for the phone upright.
      setTimeout(function () { Module.pauseMainLoop(); }, 0);
    } else {
      koikoiCover('');
    }
    // The worker's first fill copies the whole version into its cache: not
    // while the title draws its first frames, but a second after them.
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { setTimeout(koikoiRegisterWorker, 1000); });
    });
  },
  onAbort: function (what) { koikoiRunning = false; koikoiProblem(koikoiText('stopped', { why: what })); },
  onExit: function (status) {
    koikoiRunning = false;
    if (status) koikoiProblem(koikoiText('cannotStart', { why: koikoiLastError || 'status ' + status }));
  },
  koikoiEnded: koikoiEnded,
};

function koikoiStartGame() {
  document.getElementById('progress').textContent = koikoiText('starting');
  delete koikoiBuffers['koikoi.wasm'];  // compiled, or compiling, already
  var script = document.createElement('script');
  script.src = koikoiUrl('koikoi.js');  // preloaded by index.html
  script.onerror = function () {
    script.remove();
    koikoiProblem(koikoiText('failed', { why: 'koikoi.js: ' + koikoiText('noConnection') }), koikoiStartGame);
  };
  document.body.appendChild(script);
}

function koikoiRegisterWorker() {
  if (!('serviceWorker' in navigator) || !/^https?:/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch(function (error) {
    console.warn('koikoi page: no offline copy (' + error.message + ')');
  });
}

// ---- Sound. Browsers start a page's sound only in answer to an event that
// carries the player's activation (not touchstart); every such event tries
// again until the sound runs. It is held while the page is hidden, while the
// upright hint shows and after the game quit.
function koikoiAudioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

function koikoiSoundFollows() {
  var context = koikoiAudioContext();
  if (!context || context.state === 'closed') return;
  var wanted = !document.hidden && koikoiCoverShown === '';
  if (wanted && context.state !== 'running') context.resume().catch(function () { /* the next touch tries */ });
  if (!wanted && context.state === 'running') context.suspend();
}

['touchend', 'pointerup', 'click', 'keydown'].forEach(function (type) {
  window.addEventListener(type, koikoiSoundFollows, true);
});
document.addEventListener('visibilitychange', koikoiSoundFollows);

// The game opens its sound as it starts: report the context's state from then on.
var koikoiSoundWatch = setInterval(function () {
  var context = koikoiAudioContext();
  if (!context) return;
  clearInterval(koikoiSoundWatch);
  var report = function () { console.log('koikoi page: sound ' + context.state); };
  context.addEventListener('statechange', report);
  report();
  koikoiSoundFollows();
}, 200);

// ---- Held sideways, a phone shows the upright hint and the game waits.
var koikoiSideways = window.matchMedia('(orientation: landscape) and (pointer: coarse) and (max-height: 599px)');

function koikoiFollowOrientation() {
  var sideways = koikoiSideways.matches;
  if (sideways && koikoiCoverShown !== 'upright' && koikoiCoverShown !== 'closing') {
    koikoiCoverBeforeUpright = koikoiCoverShown;
    koikoiCover('upright');
    if (koikoiRunning) Module.pauseMainLoop();
    console.log('koikoi page: upright hint shown');
  } else if (!sideways && koikoiCoverShown === 'upright') {
    koikoiCover(koikoiCoverBeforeUpright);
    if (koikoiRunning) Module.resumeMainLoop();
    console.log('koikoi page: upright hint gone');
  }
  koikoiSoundFollows();
}
var koikoiCoverBeforeUpright = '';
koikoiSideways.addEventListener('change', koikoiFollowOrientation);

// ---- The game quit: a closing screen; without a page to go back to it
// stays, and Play again starts the game anew at its title.
function koikoiEnded() {
  koikoiRunning = false;
  koikoiCover('closing');
  koikoiSoundFollows();
  console.log('koikoi page: closing screen');
  // Our own two entries (the page and the back-button guard) are all there
  // is when the game was opened from a home screen.
  if (history.length > 2) history.go(-2);
}
document.getElementById('play-again').onclick = function () { location.reload(); };

// ---- Start.
koikoiShowTexts();
function koikoiWebglWorks() {
  try { return !!document.createElement('canvas').getContext('webgl'); } catch (e) { return false; }
}
if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
  koikoiProblem(koikoiText('noWasm'));
} else if (!koikoiWebglWorks()) {
  koikoiProblem(koikoiText('noWebgl'));
} else {
  koikoiDownloadAll();
  koikoiFollowOrientation();
}
