#pragma once
// The real table screen under the real screen controller, on the fake
// backends, in English: enter the table, tap nodes, let time pass.
#include <memory>

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "screens/MainCamera.h"
#include "screens/StartScene.h"
#include "screens/TableScreen.h"
#include "storage/MemoryPrefs.h"
#include "support/fake_backend.h"

namespace koikoi::screens {

struct TableApp {
    // With `textMeasure` the labels are measured by that (real) renderer.
    explicit TableApp(int width = 1242, int height = 2208, const char* language = "en",
                      engine::Renderer* textMeasure = nullptr)
        : engine((backend.renderer.resize(width, height), backend.platform.language = language,
                  backend.renderer.textMeasure = textMeasure, backend.renderer),
                 backend.audio, backend.platform),
          camera(engine, prefs, [this](ScreenHost& host, engine::Node&) {
              auto made = std::make_unique<TableScreen>(engine, prefs, random, host);
              table = made.get();
              return made;
          }) {
        seconds(0.5);
    }
    void seconds(double s) {
        for (int i = static_cast<int>(s * 60 + 0.5); i > 0; --i) engine.frame(1.0 / 60);
    }
    void tap(engine::Node& node) {
        const engine::PixelRect r = node.rect()->screenBounds();
        for (auto phase : {engine::PointerPhase::Began, engine::PointerPhase::Ended}) {
            backend.platform.pointer(phase, r.x + r.w / 2, r.y + r.h / 2);
            engine.frame(1.0 / 60);
        }
    }
    void enterTable() {
        tap(camera.startScene().startBtn->node());
        seconds(3);  // the fade, the deal and the dealer choice under way
    }

    storage::MemoryPrefs prefs;
    base::Random random{7};
    koikoi::test::FakeBackend backend;
    engine::Engine engine;
    TableScreen* table = nullptr;
    MainCamera camera;
};

}  // namespace koikoi::screens
