#pragma once
// The whole table game on the engine with fake backends: a seed, a screen
// size, English texts from the game's own files and preferences in memory.
// Dialog hooks record what was opened so tests can answer them.
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "base/Random.h"
#include "engine/Engine.h"
#include "play/TableGame.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"
#include "storage/MemoryPrefs.h"
#include "support/fake_backend.h"

namespace koikoi::test {

struct GameFixture {
    explicit GameFixture(std::uint64_t seed = 1, std::function<void(storage::MemoryPrefs&)> setPrefs = {},
                         int width = 1242, int height = 2208)
        : backend{FakeRenderer(width, height), FakeAudio(), FakePlatform()},
          engine(backend.renderer, backend.audio, backend.platform),
          random(seed),
          texts("English", screens::textFilesIn(KOIKOI_ASSET_DIR)) {
        if (setPrefs) setPrefs(prefs);
        engine.camera().position = engine::Vec3{0, 0, -10};
        engine.camera().fieldOfView =
            screens::cameraFieldOfView(static_cast<float>(width) / static_cast<float>(height), 10.0f);
        play::TableServices services;
        services.text = [this](const std::string& key) { return texts.GetValue(key); };
        services.language = [this] { return texts.language(); };
        services.playSound = [this](const std::string& name) { sounds.push_back(name); };
        play::MatchHooks hooks;
        hooks.showGoStop = [this] { goStopShown = true; };
        hooks.closeGoStop = [this] { goStopShown = false; };
        hooks.dialogShown = [this] { return goStopShown || panelShown; };
        hooks.showRate = [this] { rateShows += 1; };
        hooks.leaveToTitle = [this] { leftTable += 1; };
        game = std::make_unique<play::TableGame>(engine, prefs, random, services, hooks);
        game->setLog(&log);
        frame();  // the start steps
    }

    void frame() { engine.update(1.0 / 60.0); }
    // Advances game time by `seconds` in whole frames.
    void step(double seconds) {
        const long frames = std::lround(seconds * 60.0);
        for (long i = 0; i < frames; ++i) frame();
    }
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
    double now() { return engine.clock().time(); }

    // Answers the koi-koi dialog as its buttons would.
    void answerGoStop(bool koikoi) {
        goStopShown = false;
        if (koikoi) {
            game->turns().onContinue();
        } else {
            game->turns().onStop();
        }
    }

    // A touch phase on the screen point of a world point, then one frame.
    void touch(engine::PointerPhase phase, engine::Vec3 world) {
        const engine::Vec2 p = engine.camera().worldToScreen(world);
        backend.platform.pointer(phase, p.x, p.y);
        frame();
    }

    play::MainScene& scene() { return game->scene(); }
    play::TurnFlow& turns() { return game->turns(); }

    FakeBackend backend;
    engine::Engine engine;
    storage::MemoryPrefs prefs;
    base::Random random;
    screens::LocalizationManager texts;
    std::vector<std::string> sounds;
    std::ostringstream log;
    bool goStopShown = false;
    bool panelShown = false;
    int rateShows = 0;
    int leftTable = 0;
    std::unique_ptr<play::TableGame> game;
};

}  // namespace koikoi::test
