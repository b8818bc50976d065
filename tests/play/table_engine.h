#pragma once
// The engine a table test runs on: the fake backends at a screen size, the
// table's camera for that shape, the texts of one language from the game's
// own text files, preferences in memory, a seeded random source and the
// sounds played. Time is stepped in frames of 1/60 s; touches go to the
// screen point of a world point, as a finger would touch it. The table
// fixtures (TableFixture, GameFixture) build their table on it.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "engine/Engine.h"
#include "play/MainScene.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"
#include "storage/MemoryPrefs.h"
#include "support/fake_backend.h"

namespace koikoi::test {

struct TableEngine {
    TableEngine(std::uint64_t seed, int width, int height, const std::string& language,
                const std::function<void(storage::MemoryPrefs&)>& setPrefs = {})
        : backend{FakeRenderer(width, height), FakeAudio(), FakePlatform()},
          engine(backend.renderer, backend.audio, backend.platform),
          random(seed),
          texts(language, screens::textFilesIn(KOIKOI_ASSET_DIR)) {
        if (setPrefs) setPrefs(prefs);
        engine.camera().position = engine::Vec3{0, 0, -10};
        engine.camera().fieldOfView =
            screens::cameraFieldOfView(static_cast<float>(width) / static_cast<float>(height), 10.0f);
    }
    TableEngine(const TableEngine&) = delete;
    TableEngine& operator=(const TableEngine&) = delete;

    // The table's texts, language and sounds, from this engine's.
    play::TableServices services() {
        play::TableServices s;
        s.text = [this](const std::string& key) { return texts.GetValue(key); };
        s.language = [this] { return texts.language(); };
        s.playSound = [this](const std::string& name) { sounds.push_back(name); };
        return s;
    }

    void frame() { engine.update(1.0 / 60.0); }
    // Advances game time by `seconds` in whole frames.
    void step(double seconds) {
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) frame();
    }
    double now() { return engine.clock().time(); }
    // Advances to a moment of game time, in whole frames.
    void stepTo(double time) { step(time - now()); }
    // Steps until `done` holds or `limit` game seconds passed; true if it held.
    template <typename Pred>
    bool stepUntil(Pred done, double limit, double dt = 1.0 / 60.0) {
        const double end = engine.clock().time() + limit;
        while (!done()) {
            if (engine.clock().time() > end) return false;
            engine.update(dt);
        }
        return true;
    }

    // A touch phase on the screen point of a world point, then one frame.
    void touch(engine::PointerPhase phase, engine::Vec3 world) {
        const engine::Vec2 p = engine.camera().worldToScreen(world);
        backend.platform.pointer(phase, p.x, p.y);
        frame();
    }
    // A finger down and up again on the screen point of a world point.
    void tapWorld(engine::Vec3 world) {
        touch(engine::PointerPhase::Began, world);
        touch(engine::PointerPhase::Ended, world);
    }

    FakeBackend backend;
    engine::Engine engine;
    storage::MemoryPrefs prefs;
    base::Random random;
    screens::LocalizationManager texts;
    std::vector<std::string> sounds;
};

}  // namespace koikoi::test
