/*
 * Connects the game to the system through SDL: input and window events, language, battery,
 * preference folder, links and time. Each poll hands out the events already pending, then
 * translates SDL's own, then adds the browser's back presses. Mouse and touch are merged into a
 * single pointer in output pixels, and the pressed button or the tracked finger, kept between
 * polls, decides which device drives it. With the virtual clock, both time functions follow the
 * same virtual seconds instead of the system.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include <chrono>
#include <ctime>

#include "base/Log.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/SdlInit.h"

namespace koikoi::engine {
namespace {

PlatformEvent pointer(PointerPhase phase, float x, float y) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Pointer;
    e.phase = phase;
    e.x = x;
    e.y = y;
    return e;
}

PlatformEvent simple(PlatformEvent::Kind kind) {
    PlatformEvent e;
    e.kind = kind;
    return e;
}

// The size the window is drawn at: its renderer's output, which is larger
// than the window on a high-density screen (a phone's browser draws at the
// device pixel ratio). 0 × 0 when the window is gone.
void outputSize(Uint32 windowID, int& w, int& h) {
    // Cleared first, so that a window that no longer exists yields zeros.
    w = h = 0;
    SDL_Window* window = SDL_GetWindowFromID(windowID);
    if (!window) return;
    // A window without a renderer, or one whose output size cannot be read, is measured by its
    // window size instead.
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0)
        SDL_GetWindowSize(window, &w, &h);
}

// A finger position (0..1 of the window) in output pixels.
void fingerPixels(const SDL_TouchFingerEvent& f, float& x, float& y) {
    int w = 0, h = 0;
    outputSize(f.windowID, w, h);
    // A finger at 0.25 on an output 1200 pixels wide lands at 300.
    x = f.x * static_cast<float>(w);
    y = f.y * static_cast<float>(h);
}

// A mouse position in window coordinates, in output pixels.
void mousePixels(Uint32 windowID, int wx, int wy, float& x, float& y) {
    // The window coordinates stand as they are if no scale can be worked out below.
    x = static_cast<float>(wx);
    y = static_cast<float>(wy);
    SDL_Window* window = SDL_GetWindowFromID(windowID);
    int ww = 0, wh = 0, ow = 0, oh = 0;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    outputSize(windowID, ow, oh);
    // Needs all four sizes: a zero window side would divide by zero, and a zero output side would
    // pull the position to 0.
    if (ww > 0 && wh > 0 && ow > 0 && oh > 0) {
        // With a window 400 wide and an output of 1200, x = 100 becomes 300.
        x = x * static_cast<float>(ow) / static_cast<float>(ww);
        y = y * static_cast<float>(oh) / static_cast<float>(wh);
    }
}

}  // namespace

// Gives the most preferred locale as "de-AT", or just "de" when no country is known, and an empty
// string when the system names none.
std::string preferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string result;
    if (locales && locales[0].language) {
        result = locales[0].language;
        if (locales[0].country) result += std::string("-") + locales[0].country;
    }
    // The list is one block owned by the caller, entries and strings together, so it is freed only
    // after the texts were copied.
    SDL_free(locales);
    return result;
}

SdlPlatform::SdlPlatform(PlatformOptions options) : options_(std::move(options)) {
    // Without a window the event subsystem is not started, and pollEvents() then hands out pending
    // events only.
    if (options_.windowed) events_ = std::make_unique<SdlSubsystems>(SDL_INIT_EVENTS);
    // The zero point from which realSeconds() counts.
    startCounter_ = SDL_GetPerformanceCounter();
}

SdlPlatform::~SdlPlatform() = default;

std::vector<PlatformEvent> SdlPlatform::pollEvents() {
    std::vector<PlatformEvent> out;
    while (!pending_.empty()) {
        out.push_back(pending_.front());
        pending_.pop_front();
    }
    if (!events_) return out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, out);
    // The browser's back button acts as the device's back key.
    for (int presses = browser::takeBackPresses(); presses > 0; --presses)
        out.push_back(simple(PlatformEvent::Kind::Back));
    return out;
}

// Appends what one SDL event means to the game, which may be nothing, one event or two. Pointer
// events also update the held button or finger, so they must be passed in the order they arrived.
void SdlPlatform::translate(const SDL_Event& event, std::vector<PlatformEvent>& out) {
    switch (event.type) {
        case SDL_QUIT: out.push_back(simple(PlatformEvent::Kind::Quit)); break;
        case SDL_KEYDOWN:
            // Repeats are dropped, so holding the key down goes back only once.
            if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                out.push_back(simple(PlatformEvent::Kind::Back));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                PlatformEvent e = simple(PlatformEvent::Kind::Resize);
                // The size as the event carries it, in window units; unlike pointer positions, it
                // is not converted to output pixels.
                e.x = static_cast<float>(event.window.data1);
                e.y = static_cast<float>(event.window.data2);
                out.push_back(e);
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                out.push_back(simple(PlatformEvent::Kind::Hidden));
            } else if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                // Brought back from the task bar: RESTORED, or MAXIMIZED when
                // it was maximised before.
                if (event.window.event != SDL_WINDOWEVENT_EXPOSED)
                    out.push_back(simple(PlatformEvent::Kind::Shown));
                // Comes after Shown when the window was brought back; a plain EXPOSED gives this
                // one alone.
                out.push_back(simple(PlatformEvent::Kind::Expose));
            }
            break;
        // After a reset, the contents of render targets, or after a device reset the textures
        // themselves, are lost, so the game is told to draw again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            out.push_back(simple(PlatformEvent::Kind::Expose));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Mouse events that SDL makes out of touches are dropped, because the finger events
            // below already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a change that does not alter the button's state. If a press was ignored
            // because a finger was down, its release is ignored too, even after the finger has
            // lifted, so no Ended comes without a Began.
            if (down == mouseDown_ || finger_) break;
            mouseDown_ = down;
            float x = 0, y = 0;
            mousePixels(event.button.windowID, event.button.x, event.button.y, x, y);
            out.push_back(pointer(down ? PointerPhase::Began : PointerPhase::Ended, x, y));
            break;
        }
        case SDL_MOUSEMOTION: {
            // Motion is reported with no button held as well, but not while a finger drives the
            // pointer.
            if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
            float x = 0, y = 0;
            mousePixels(event.motion.windowID, event.motion.x, event.motion.y, x, y);
            out.push_back(pointer(PointerPhase::Moved, x, y));
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The pointer where the wheel turned, as the event carries it.
#if SDL_VERSION_ATLEAST(2, 26, 0)
            const int wx = event.wheel.mouseX, wy = event.wheel.mouseY;
#else
            // Older SDL versions do not put the position in the wheel event, so the current mouse
            // position stands in for it.
            int wx = 0, wy = 0;
            SDL_GetMouseState(&wx, &wy);
#endif
            float x = 0, y = 0;
            mousePixels(event.wheel.windowID, wx, wy, x, y);
            PlatformEvent e = pointer(PointerPhase::Moved, x, y);
            // The precise value keeps the fractions of a step that fine wheels and touchpads send.
            e.wheel = event.wheel.preciseY;
            out.push_back(e);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse's own copy
            const long long id = static_cast<long long>(event.tfinger.fingerId);
            float x = 0, y = 0;
            fingerPixels(event.tfinger, x, y);
            if (event.type == SDL_FINGERDOWN) {
                // The first contact keeps the pointer: a second finger, or a finger put down while
                // the mouse button is held, is ignored.
                if (finger_ || mouseDown_) break;
                finger_ = id;
                out.push_back(pointer(PointerPhase::Began, x, y));
            } else if (finger_ == id) {
                const bool up = event.type == SDL_FINGERUP;
                out.push_back(pointer(up ? PointerPhase::Ended : PointerPhase::Moved, x, y));
                // Frees the pointer for the next touch. A finger ignored earlier and still down
                // does not take over, since only a new FINGERDOWN sets the id.
                if (up) finger_.reset();
            }
            break;
        }
        default: break;
    }
}

std::string SdlPlatform::systemLanguage() const {
    // A language set in the options takes precedence over the system's.
    return options_.language.empty() ? preferredLocale() : options_.language;
}

std::optional<float> SdlPlatform::batteryLevel() const {
    int percent = -1;
    const SDL_PowerState state = SDL_GetPowerInfo(nullptr, &percent);
    // SDL reports a negative percentage when it cannot tell the charge, so a battery that is
    // present may still give no level.
    if (state == SDL_POWERSTATE_NO_BATTERY || state == SDL_POWERSTATE_UNKNOWN || percent < 0) return std::nullopt;
    return static_cast<float>(percent) / 100.0f;
}

std::string SdlPlatform::preferencePath() const {
    char* path = SDL_GetPrefPath(options_.organisation.c_str(), "koikoi");
    if (!path) {
        base::logWarning("no per-user preference folder (", SDL_GetError(), "); using the current folder");
        // Ends in a separator like the path SDL returns, so a file name can be appended to either.
        return "./";
    }
    std::string result = path;
    // SDL allocated the string, so SDL must free it, once it has been copied.
    SDL_free(path);
    return result;
}

bool SdlPlatform::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    base::logWarning("cannot open ", url, ": ", SDL_GetError());
    return false;
}

TimeOfDay SdlPlatform::timeOfDay() const {
    if (options_.virtualClock) {
        // Whole minutes since the virtual midnight; started seconds are cut off. From a start of
        // 9:00, 3661 seconds give 61 + 540 = 601 minutes, which is 10:01.
        const auto minutes = static_cast<long long>(virtualSeconds_ / 60.0) + kVirtualDayStart.hour * 60 +
                             kVirtualDayStart.minute;
        // Hours wrap at midnight: 1500 minutes are 25 hours, shown as 1:00.
        return TimeOfDay{static_cast<int>(minutes / 60 % 24), static_cast<int>(minutes % 60)};
    }
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return TimeOfDay{local.tm_hour, local.tm_min};
}

double SdlPlatform::realSeconds() const {
    if (options_.virtualClock) return virtualSeconds_;
    const auto elapsed = SDL_GetPerformanceCounter() - startCounter_;
    // Ticks over ticks per second: 25,000,000 ticks at 10,000,000 a second are 2.5 seconds.
    return static_cast<double>(elapsed) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace koikoi::engine
