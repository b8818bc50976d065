#pragma once
// Drives a whole engine headless for flow tests: the real SDL renderer (real
// fonts and metrics) on an off-screen surface, silent audio, a platform on a
// virtual clock, and preferences in memory.
//
//     test::Harness h({.width = 1242, .height = 2208, .language = "ja"});
//     auto screen = std::make_unique<MyScreen>(h.engine(), h.prefs(), h.random());
//     h.step(1.0);                 // one second of game time, in 1/60 s frames
//     ASSERT_TRUE(h.tapNode("startBtn"));
//     h.step(0.6);
//     EXPECT_TRUE(h.find("table")->activeInHierarchy());
//     h.screenshot("/tmp/after.png");
//
// Time: every frame is engine.update(1/60) with the platform's real-time clock
// moved by the same step; a tap takes two frames (press, release). Nothing is
// drawn unless a screenshot or capture asks for it.
#include <memory>
#include <optional>
#include <string>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "storage/MemoryPrefs.h"

namespace koikoi::test {

struct HarnessOptions {
    int width = 1242;
    int height = 2208;
    std::string language = "ja";  // what the platform reports as the system language
    std::uint64_t seed = 1;
};

class Harness {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *engine_; }
    storage::MemoryPrefs& prefs() { return prefs_; }
    base::Random& random() { return random_; }
    engine::SdlPlatform& platform() { return *platform_; }
    engine::SdlRenderer& renderer() { return *renderer_; }

    // One frame of kFrame seconds; step(s) runs frames until s seconds have
    // passed (the last frame shorter if s is not a whole number of frames).
    void frame();
    void step(double seconds);

    // Touches at a screen point (pixels from the top-left corner).
    void press(engine::Vec2 at);
    void move(engine::Vec2 to);
    void release(engine::Vec2 at);
    void tap(engine::Vec2 at);  // press, one frame, release, one frame
    void back();                // the back key, delivered by the next frame

    // The node's screen point: the centre of its UI rectangle, or its world
    // position seen through the camera. Nothing when the node is missing or inactive.
    std::optional<engine::Vec2> screenPointOf(const std::string& name);
    // Taps that point; false (and no tap) when there is none.
    bool tapNode(const std::string& name);
    engine::Node* find(const std::string& name) { return engine_->find(name); }

    // Draws the current frame; writes it to a PNG, or returns its pixels.
    bool screenshot(const std::string& file);
    std::optional<engine::PixelImage> capture();

private:
    void advance(double dt);
    void pointer(engine::PointerPhase phase, engine::Vec2 at);

    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<engine::SdlAudio> audio_;
    std::unique_ptr<engine::SdlPlatform> platform_;
    storage::MemoryPrefs prefs_;
    base::Random random_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace koikoi::test
