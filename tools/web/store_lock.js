// One tab at a time saves the game, as one window at a time does on a
// desktop (src/storage/StoreLock.h). Every tab of the page keeps its own copy
// of the saved files and writes the whole of it back to IndexedDB, so two
// saving tabs would overwrite each other's rounds.
//
// Before main() runs, the tab asks for the Web Lock "koikoi-store" without
// waiting. Granted, it holds the lock for the page's life (the browser lets
// go when the tab is closed, reloaded or crashes) and the game saves as
// before. Held by another tab, the game opens its store read-only: it says so
// on its title and writes nothing. That tab then looks every few seconds
// whether the lock is free; while it is, a bar offers to reload, which
// starts the game again on what the other tab saved, as the saving tab.
// A browser without Web Locks saves in every tab, as before.
var koikoiStoreLock = { name: 'koikoi-store', owned: true, reloadShown: false, watch: 0 };
Module['koikoiStoreLock'] = koikoiStoreLock;

var koikoiStoreLockTexts = {
  English: { free: 'The other window is closed now.', reload: 'Reload to save here', later: 'Later' },
  Japanese: { free: '別のウィンドウは閉じられました。', reload: '再読み込みしてここで保存', later: 'あとで' },
  ChineseSimplified: { free: '另一个窗口已经关闭。', reload: '重新加载，在这里保存', later: '稍后' },
  ChineseTraditional: { free: '另一個視窗已經關閉。', reload: '重新載入，在這裡儲存', later: '稍後' },
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof navigator !== 'object' || !navigator.locks || !navigator.locks.request) return;
  addRunDependency('koikoi-store-lock');
  navigator.locks.request(koikoiStoreLock.name, { ifAvailable: true }, function (lock) {
    koikoiStoreLock.owned = lock !== null;
    removeRunDependency('koikoi-store-lock');
    if (lock) return new Promise(function () { /* held until the page goes */ });
    console.warn('koikoi page: the game is already open in another tab; this one saves nothing');
    koikoiWatchStoreLock();
    return undefined;
  }).catch(function (error) {
    // A refused request (a sandboxed frame, say) is no lock at all: saving
    // as before is what a single tab would do.
    console.warn('koikoi page: no store lock (' + error.message + '); saving as one tab');
    removeRunDependency('koikoi-store-lock');
  });
});

// A query, not a queued request: a queued one would take the lock the
// moment the saving tab reloads, and leave the reloaded tab read-only.
function koikoiWatchStoreLock() {
  koikoiStoreLock.watch = setInterval(function () {
    navigator.locks.query().then(function (state) {
      var held = state.held.some(function (lock) { return lock.name === koikoiStoreLock.name; });
      koikoiShowReload(!held);
    });
  }, 2000);
}

function koikoiShowReload(shown) {
  if (shown === koikoiStoreLock.reloadShown) return;
  koikoiStoreLock.reloadShown = shown;
  var bar = document.getElementById('store-free');
  if (!bar) {
    var texts = koikoiStoreLockTexts[typeof koikoiLanguage === 'string' && koikoiLanguage] ||
                koikoiStoreLockTexts.English;
    bar = document.createElement('div');
    bar.id = 'store-free';
    bar.style.cssText = 'position:fixed;left:0;right:0;top:0;display:flex;flex-wrap:wrap;gap:8px 16px;' +
      'align-items:center;justify-content:center;padding:12px;' +
      'padding-top:max(12px, env(safe-area-inset-top));background:rgba(20,25,67,0.92);' +
      'color:#f4ecd8;font:16px/1.4 sans-serif;z-index:10';
    var text = document.createElement('span');
    text.textContent = texts.free;
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = texts.reload;
    button.style.cssText = 'font:bold 16px sans-serif;color:#fff;background:#c0392b;border:2px solid #f0c060;' +
      'border-radius:10px;padding:8px 20px';
    button.onclick = function () { location.reload(); };
    // The bar covers the top of the screen: it can be put away.
    var away = document.createElement('button');
    away.type = 'button';
    away.textContent = '\u00d7';
    away.setAttribute('aria-label', texts.later);
    away.style.cssText = 'font:bold 20px sans-serif;color:#f4ecd8;background:none;border:none;padding:4px 10px';
    away.onclick = function () {
      clearInterval(koikoiStoreLock.watch);
      koikoiShowReload(false);
    };
    bar.appendChild(text);
    bar.appendChild(button);
    bar.appendChild(away);
    document.body.appendChild(bar);
  }
  bar.style.display = shown ? 'flex' : 'none';
  console.log('koikoi page: ' + (shown ? 'the store is free: reload offered' : 'no reload offered'));
}
