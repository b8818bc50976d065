#include "engine/sdl/Browser.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <memory>
#endif

namespace koikoi::engine::browser {

#ifdef __EMSCRIPTEN__

bool active() {
    return true;
}

bool viewportSize(int& width, int& height) {
    width = EM_ASM_INT({ return window.innerWidth; });
    height = EM_ASM_INT({ return window.innerHeight; });
    return width > 0 && height > 0;
}

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<double()> quiet;
};

// Shorter waits are not worth leaving the display's rhythm for.
constexpr double kShortestSleep = 0.05;

// Pauses the page's frames for `ms` milliseconds, or until the player
// touches, types, scrolls, resizes or turns the page, comes back to it or
// presses back: each of those wakes the loop at once (SDL's own listeners
// still queue the event for the next frame). The listeners are set once,
// before SDL's in the capture phase, and only wake.
EM_JS(void, sleepPage, (int ms), {
    if (!Module.koikoiSleep) {
        var sleep = { asleep: false, timer: 0, sleeps: 0 };
        sleep.wake = function () {
            if (!sleep.asleep) return;
            sleep.asleep = false;
            clearTimeout(sleep.timer);
            Browser.mainLoop.resume();
        };
        ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove',
         'touchend', 'touchcancel', 'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup',
         'resize', 'orientationchange', 'visibilitychange', 'focus', 'blur', 'pageshow', 'popstate']
            .forEach(function (type) {
                window.addEventListener(type, sleep.wake, { capture: true, passive: true });
            });
        if (window.visualViewport) window.visualViewport.addEventListener('resize', sleep.wake);
        Module.koikoiSleep = sleep;
    }
    var sleep = Module.koikoiSleep;
    sleep.asleep = true;
    sleep.sleeps++;
    sleep.timer = setTimeout(sleep.wake, ms);
});

void frameTrampoline(void* arg) {
    auto& loop = *static_cast<Loop*>(arg);
    if (!loop.frame()) {
        emscripten_cancel_main_loop();
        EM_ASM({ koikoiLeavePage(); });
        return;
    }
    const double quiet = loop.quiet();
    if (quiet < kShortestSleep) return;
    emscripten_pause_main_loop();
    sleepPage(static_cast<int>(quiet * 1000));
}

}  // namespace

bool runMainLoop(std::function<bool()> frame, std::function<double()> quiet) {
    // The loop outlives this call's frame: the browser calls it from its own
    // event loop. Simulating an infinite loop keeps the caller's stack (the
    // engine, the screens) alive, since main() never returns.
    auto* owned = new Loop{std::move(frame), std::move(quiet)};
    emscripten_set_main_loop_arg(frameTrampoline, owned, 0, 1);
    return true;
}

void persistStorage() {
    EM_ASM({ koikoiPersist(); });
}

bool storeHeldByAnotherTab() {
    return EM_ASM_INT({ return Module.koikoiStoreLock && !Module.koikoiStoreLock.owned ? 1 : 0; }) != 0;
}

int takeBackPresses() {
    return EM_ASM_INT({ return koikoiTakeBackPresses(); });
}

void setPageLanguage(const std::string& language) {
    EM_ASM({ koikoiSetLanguage(UTF8ToString($0)); }, language.c_str());
}

#else

bool active() {
    return false;
}
bool viewportSize(int&, int&) {
    return false;
}
bool runMainLoop(std::function<bool()>, std::function<double()>) {
    return false;
}
void persistStorage() {}
bool storeHeldByAnotherTab() {
    return false;
}
int takeBackPresses() {
    return 0;
}
void setPageLanguage(const std::string&) {}

#endif

}  // namespace koikoi::engine::browser
