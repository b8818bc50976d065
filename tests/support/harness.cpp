/*
 * Builds a real engine over off-screen SDL parts and plays a user's input into it. Touches and the
 * back key are only queued on the platform; they take effect once a frame runs, so press, move and
 * release each queue one event and then run one frame. All time passes through advance, which
 * keeps the platform's clock and the engine in step.
 */
#include "support/harness.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>

#include "engine/Node.h"
#include "engine/ui/RectTransform.h"

namespace koikoi::test {

Harness::Harness(HarnessOptions options) : random_(options.seed) {
    engine::RendererOptions render;
    render.headless = true;
    render.width = options.width;
    render.height = options.height;
    renderer_ = engine::SdlRenderer::create(render);
    if (!renderer_) {
        ADD_FAILURE() << "the off-screen renderer could not be made";
        std::abort();  // nothing below can run without it
    }
    audio_ = std::make_unique<engine::SdlAudio>(false);
    engine::PlatformOptions platform;
    platform.language = options.language;
    platform.virtualClock = true;
    platform_ = std::make_unique<engine::SdlPlatform>(platform);
    engine_ = std::make_unique<engine::Engine>(*renderer_, *audio_, *platform_);
}

// Members go in reverse order of declaration, so the engine goes before the platform, audio and
// renderer it was built on.
Harness::~Harness() = default;

// The clock moves first, so during the update the platform already tells the time at the step's
// end.
void Harness::advance(double dt) {
    platform_->advanceRealTime(dt);
    engine_->update(dt);
}

void Harness::frame() { advance(kFrame); }

void Harness::step(double seconds) {
    // Whole frames, counted so that rounding never adds a frame.
    const auto frames = static_cast<long long>(seconds / kFrame + 1e-9);
    for (long long i = 0; i < frames; ++i) frame();
    // For 0.025 s, 1.5 frames, one whole frame has run and about 0.0083 s is left. A rest within
    // rounding error, even just below zero, is dropped.
    const double rest = seconds - static_cast<double>(frames) * kFrame;
    if (rest > 1e-9) advance(rest);
}

void Harness::pointer(engine::PointerPhase phase, engine::Vec2 at) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Pointer;
    e.phase = phase;
    e.x = at.x;
    e.y = at.y;
    platform_->push(e);
}

void Harness::press(engine::Vec2 at) {
    pointer(engine::PointerPhase::Began, at);
    frame();
}

void Harness::move(engine::Vec2 to) {
    pointer(engine::PointerPhase::Moved, to);
    frame();
}

void Harness::release(engine::Vec2 at) {
    pointer(engine::PointerPhase::Ended, at);
    frame();
}

void Harness::tap(engine::Vec2 at) {
    press(at);
    release(at);
}

void Harness::back() {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Back;
    platform_->push(e);
}

std::optional<engine::Vec2> Harness::screenPointOf(const std::string& name) {
    engine::Node* node = engine_->find(name);
    if (!node || !node->activeInHierarchy()) return std::nullopt;
    if (const engine::RectTransform* rect = node->rect()) {
        const engine::PixelRect bounds = rect->screenBounds();
        return engine::Vec2{bounds.x + bounds.w / 2, bounds.y + bounds.h / 2};
    }
    return engine_->camera().worldToScreen(node->worldPosition());
}

bool Harness::tapNode(const std::string& name) {
    // The point is taken once: press and release both land there, even if the node moves in
    // between.
    const auto at = screenPointOf(name);
    if (at) tap(*at);
    return at.has_value();
}

bool Harness::screenshot(const std::string& file) {
    engine_->render();
    return renderer_->saveScreenshot(file);
}

// Goes through a PNG with a random name, removed whether or not it could be read; empty when
// saving fails.
std::optional<engine::PixelImage> Harness::capture() {
    std::random_device seed;
    const auto file = std::filesystem::temp_directory_path() / ("koikoi-capture-" + std::to_string(seed()) + ".png");
    std::optional<engine::PixelImage> image;
    if (screenshot(file.string())) image = engine::readPng(file.string());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return image;
}

}  // namespace koikoi::test
