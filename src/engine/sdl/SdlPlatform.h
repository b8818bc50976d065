#pragma once
// Window events and device services over SDL.
//
// Input: the mouse acts as one finger (left button down → Began, motion →
// Moved, up → Ended); touch events feed the same pointer, following the first
// finger down and ignoring the others until it lifts. Positions are in the
// renderer's output pixels, which outnumber the window's on a high-density
// screen (a phone's browser draws at its device pixel ratio). Events SDL synthesises
// from one kind for the other are dropped, so a click is never seen twice.
// Escape, the Android back key and the browser's back button are Back;
// closing the window is Quit.
//
// Headless runs poll no SDL events; tests and the app push events with
// push(), which are delivered first by the next pollEvents(). With a virtual
// clock realSeconds() only moves by advanceRealTime(), so --fast runs and
// tests see real-time waits elapse in step with game time; the time of day
// then starts at kVirtualDayStart and moves with it, so the same run shows
// the same clock whenever it runs.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

union SDL_Event;

namespace koikoi::engine {

class SdlSubsystems;

struct PlatformOptions {
    bool windowed = false;          // poll SDL's window and input events
    std::string language;           // overrides the system language when not empty
    bool virtualClock = false;
    std::string organisation = {};  // the preference folder is <data>/<organisation>/koikoi/, or <data>/koikoi/ when empty
};

class SdlPlatform final : public Platform {
public:
    explicit SdlPlatform(PlatformOptions options);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    std::vector<PlatformEvent> pollEvents() override;
    std::string systemLanguage() const override;
    std::optional<float> batteryLevel() const override;
    std::string preferencePath() const override;
    bool openUrl(const std::string& url) override;
    double realSeconds() const override;
    TimeOfDay timeOfDay() const override;
    static constexpr TimeOfDay kVirtualDayStart{12, 0};

    void push(const PlatformEvent& event) { pending_.push_back(event); }
    void advanceRealTime(double seconds) { virtualSeconds_ += seconds; }
    bool virtualClock() const { return options_.virtualClock; }

private:
    void translate(const SDL_Event& event, std::vector<PlatformEvent>& out);

    PlatformOptions options_;
    std::unique_ptr<SdlSubsystems> events_;
    std::deque<PlatformEvent> pending_;
    std::optional<long long> finger_;  // the finger that acts as the pointer
    bool mouseDown_ = false;
    double virtualSeconds_ = 0;
    unsigned long long startCounter_ = 0;
};

// The preferred locale as "ja", "zh-TW", "en-US", ...; empty when the
// system names none (LANG=C).
std::string preferredLocale();

}  // namespace koikoi::engine
