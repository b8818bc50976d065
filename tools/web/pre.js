// The page's side of the game's browser services (src/engine/sdl/Browser.h),
// run inside the module before the game starts.
//
// Storage: the game keeps its files in SDL's per-user folder under /libsdl.
// That folder lives in IndexedDB: it is read before main() runs, and written
// back after every save of the preferences. A write is safe only once its
// sync has called back; a failed one is logged and tried again, with a
// growing pause, until it succeeds. If the saved data could not be read at
// start, nothing is written, so that the defaults the game starts on never
// replace what is stored.
var koikoiStorage = { loaded: false, busy: false, again: false, retryMs: 1000, saves: 0, failures: 0 };
var koikoiBackPresses = 0;
Module['koikoiStorage'] = koikoiStorage;

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  // The game refuses a window on a video driver it did not ask for.
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  // ?log=debug is KOIKOI_LOG=debug: the log goes to the browser's console.
  var query = new URLSearchParams(location.search);
  if (query.get('log')) ENV['KOIKOI_LOG'] = query.get('log');
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('koikoi-storage');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('koikoi: saved data could not be read from IndexedDB (' + error +
                    '); playing on defaults and saving nothing this session');
    } else {
      koikoiStorage.loaded = true;
    }
    removeRunDependency('koikoi-storage');
  });
});

function koikoiPersist() {
  if (!koikoiStorage.loaded) return;
  if (koikoiStorage.busy) {
    koikoiStorage.again = true;  // one more sync once this one is done
    return;
  }
  koikoiStorage.busy = true;
  koikoiStorage.again = false;
  FS.syncfs(false, function (error) {
    koikoiStorage.busy = false;
    if (error) {
      koikoiStorage.failures++;
      console.error('koikoi: saving to IndexedDB failed (' + error + '); trying again in ' +
                    koikoiStorage.retryMs / 1000 + ' s');
      setTimeout(koikoiPersist, koikoiStorage.retryMs);
      koikoiStorage.retryMs = Math.min(koikoiStorage.retryMs * 2, 30000);
      return;
    }
    koikoiStorage.retryMs = 1000;
    koikoiStorage.saves++;
    if (koikoiStorage.again) koikoiPersist();
  });
}

// A saved file's text, for tests and for looking at from the console.
Module['koikoiReadFile'] = function (path) { return FS.readFile(path, { encoding: 'utf8' }); };

// The browser's back button is the phone's back key: the page keeps one
// history entry of its own on top, and each press that pops it is counted
// and the entry put back.
function koikoiWatchBackButton() {
  history.pushState({ koikoi: true }, '');
  window.addEventListener('popstate', koikoiOnBack);
}
function koikoiOnBack() {
  koikoiBackPresses++;
  history.pushState({ koikoi: true }, '');
}
function koikoiTakeBackPresses() {
  var presses = koikoiBackPresses;
  koikoiBackPresses = 0;
  return presses;
}
if (typeof window === 'object') koikoiWatchBackButton();

// Quitting the game: the page (tools/web/shell.js) shows its closing screen
// and leaves for the previous page if there is one, as quitting leaves an
// app on a phone.
function koikoiLeavePage() {
  window.removeEventListener('popstate', koikoiOnBack);
  Module['koikoiEnded']();
}
