#pragma once
// What the game asks of the web page when it is built for a browser with
// Emscripten. In the desktop build every call is a no-op or answers "not in
// a browser", so the callers keep one code path.
//
// The page side (tools/web/pre.js) mounts the per-user folder on IndexedDB
// before main() starts, counts presses of the browser's back button and
// keeps the canvas at the viewport's size.
#include <functional>
#include <string>

namespace koikoi::engine::browser {

// True in the browser build.
bool active();

// The page's viewport in CSS pixels; false outside a browser.
bool viewportSize(int& width, int& height);

// Hands the loop to the browser, which calls frame() once per display frame
// until it returns false; then the page is left, as quitting leaves an app
// on a phone. After each frame quiet() says how many seconds the game can
// wait: from a twentieth of a second up, the page stops calling frames for
// that long, or until input, a resize or the page shown again wakes it.
// Never returns in a browser; false (and nothing run) elsewhere.
bool runMainLoop(std::function<bool()> frame, std::function<double()> quiet);

// Writes the per-user folder to IndexedDB. Call after every save: a file is
// only safe across a reload once this sync has finished. A failed sync is
// logged by the page and tried again.
void persistStorage();

// True when another tab of the page holds the game's store (the page asks
// for a Web Lock before main() starts, tools/web/store_lock.js): this one
// must then write nothing. False outside a browser.
bool storeHeldByAnotherTab();

// Presses of the browser's back button since the last call.
int takeBackPresses();

// Tells the page the game's language (a name such as "Japanese"), so that
// what the page draws itself (the upright hint, the closing screen, the
// messages of the next start) speaks it too.
void setPageLanguage(const std::string& language);

}  // namespace koikoi::engine::browser
