#include "app/RootScreen.h"

#include "app/EngineCheckScene.h"
#include "base/Log.h"
#include "engine/AudioPlayer.h"
#include "engine/Engine.h"
#include "match/MainScene.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"

namespace koikoi::app {
namespace {

// The table on its own (`--screen table`), until the title menu leads there:
// a new match starts 0.2 s after it is shown. With --autoplay the first
// dealer-choice card is picked for the player.
class TableRoot : public RootScreen {
public:
    TableRoot(engine::Engine& engine, Prefs& prefs, Random& random, bool autoplay)
        : engine_(engine), effects_(engine.audio()) {
        engine::Camera& camera = engine.camera();
        camera.position = {0, 0, -10};
        camera.fieldOfView = screens::cameraFieldOfView(camera.aspect(), 10);
        auto& texts = engine.service<screens::LocalizationManager>();
        match::TableServices services;
        services.text = [&texts](const std::string& key) { return texts.GetValue(key); };
        services.language = [&texts] { return texts.language(); };
        services.playSound = [this](const std::string& name) {
            effects_.playOneShot(engine_.resources().audioClip("sound/" + name));
        };
        scene_ = std::make_unique<match::MainScene>(engine, prefs, random, services);
        engine.scheduler().invoke(this, "loadFinish", 0.2, [this] { scene_->gameStart(); });
        if (autoplay) {
            engine.scheduler().invoke(this, "pick", 2.1, [this] {
                if (scene_->gameState == match::GameState::selectQin && scene_->selCardOne) {
                    scene_->OnCardClick(*scene_->selCardOne);
                }
            });
        }
    }
    ~TableRoot() override { engine_.scheduler().cancelAll(this); }

private:
    engine::Engine& engine_;
    engine::EffectPlayer effects_;
    std::unique_ptr<match::MainScene> scene_;
};

}  // namespace

std::unique_ptr<RootScreen> makeRootScreen(engine::Engine& engine, Prefs& prefs, Random& random,
                                           const AppOptions& options, std::string& error) {
    if (options.screen == "engine") return std::make_unique<EngineCheckScene>(engine);
    if (options.screen == "table") {
        return std::make_unique<TableRoot>(engine, prefs, random, options.autoplay);
    }
    if (options.screen.empty()) {
        // Until the title menu is wired in here, the game opens on the engine check.
        logInfo("no game screens yet; showing the engine check screen");
        return std::make_unique<EngineCheckScene>(engine);
    }
    error = "unknown screen \"" + options.screen + "\" (known: engine, table)";
    return nullptr;
}

}  // namespace koikoi::app
