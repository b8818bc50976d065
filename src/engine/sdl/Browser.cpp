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

void frameTrampoline(void* arg) {
    auto& frame = *static_cast<std::function<bool()>*>(arg);
    if (frame()) return;
    emscripten_cancel_main_loop();
    EM_ASM({ koikoiLeavePage(); });
}

}  // namespace

bool runMainLoop(std::function<bool()> frame) {
    // The loop outlives this call's frame: the browser calls it from its own
    // event loop. Simulating an infinite loop keeps the caller's stack (the
    // engine, the screens) alive, since main() never returns.
    auto* owned = new std::function<bool()>(std::move(frame));
    emscripten_set_main_loop_arg(frameTrampoline, owned, 0, 1);
    return true;
}

void persistStorage() {
    EM_ASM({ koikoiPersist(); });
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
bool runMainLoop(std::function<bool()>) {
    return false;
}
void persistStorage() {}
int takeBackPresses() {
    return 0;
}
void setPageLanguage(const std::string&) {}

#endif

}  // namespace koikoi::engine::browser
