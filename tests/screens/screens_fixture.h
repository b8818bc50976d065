#pragma once
// The screens over a headless engine with the recording fakes: a memory
// preference store, the real text files, and a stand-in table screen that
// counts what the controller asks of it. Time moves in 1/60 s frames.
#include <algorithm>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "screens/LocalizationManager.h"
#include "screens/MainCamera.h"
#include "storage/MemoryPrefs.h"
#include "support/fake_backend.h"

namespace koikoi::screens::test {

class FakeTable : public Screen {
  public:
    explicit FakeTable(engine::Node& parent) : canvas(parent.createChild("mainCanvas")) {
        canvas.addCanvas();
        canvas.addRect();
    }
    engine::Node& canvasNode() override { return canvas; }
    void onLoaded() override { ++loaded; }
    void onBackKey() override { ++backKeys; }

    engine::Node& canvas;
    int loaded = 0;
    int backKeys = 0;
};

struct ScreensApp {
    explicit ScreensApp(const std::string& language = "en", int width = 1242, int height = 2208)
        : engine((backend.renderer.resize(width, height), backend.platform.language = language,
                  backend.renderer),
                 backend.audio, backend.platform),
          camera(engine, prefs, [this](ScreenHost&, engine::Node& parent) {
              auto made = std::make_unique<FakeTable>(parent);
              table = made.get();
              return made;
          }) {
        // Past the start-up: the title's dialog has finished closing.
        seconds(0.25);
    }

    LocalizationManager& text() { return camera.localization(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.frame(1.0 / 60);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }

    // A finger down and up again over the centre of a node.
    void tap(engine::Node& node) {
        const engine::PixelRect r = node.rect()->screenBounds();
        tapAt(r.x + r.w / 2, r.y + r.h / 2);
    }
    void tapAt(float x, float y) {
        backend.platform.pointer(engine::PointerPhase::Began, x, y);
        frames(1);
        backend.platform.pointer(engine::PointerPhase::Ended, x, y);
        frames(1);
    }
    // Scrolls a page until the node stands in the middle of its view.
    void reveal(engine::ScrollView& view, engine::Node& node) {
        const engine::PixelRect win = view.node().rect()->screenBounds();
        const engine::PixelRect r = node.rect()->screenBounds();
        const float scale = static_cast<float>(backend.renderer.width()) / 1242.0f;
        const float offset = (r.y + r.h / 2) - (win.y + win.h / 2);
        view.setPosition(std::clamp(view.position() + offset / scale, 0.0f, view.range()));
        frames(2);
    }
    void back() {
        backend.platform.back();
        frames(1);
    }
    // Taps a button and lets the whole change run (fade out, switch, fade in).
    void go(engine::Button& button) {
        tap(button.node());
        seconds(1.1);
    }
    const std::string& musicClip() {
        static const std::string none;
        return camera.audioSource().clip() ? camera.audioSource().clip()->path : none;
    }

    koikoi::test::FakeBackend backend;
    engine::Engine engine;
    storage::MemoryPrefs prefs;
    FakeTable* table = nullptr;
    MainCamera camera;
};

}  // namespace koikoi::screens::test
