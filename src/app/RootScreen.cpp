#include "app/RootScreen.h"

#include "app/EngineCheckScene.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "match/MainScene.h"
#include "screens/MainCamera.h"
#include "screens/TableScreen.h"

namespace koikoi::app {

namespace {
// The game: the screen controller with the title menu and the table. With
// --autoplay the first dealer-choice card is picked for the player.
class GameRoot : public RootScreen {
public:
    GameRoot(engine::Engine& engine, Prefs& prefs, Random& random, bool autoplay)
        : engine_(engine),
          camera_(engine, prefs, [this, &engine, &prefs, &random](screens::ScreenHost& host, engine::Node&) {
              auto table = std::make_unique<screens::TableScreen>(engine, prefs, random, host);
              table_ = table.get();
              return table;
          }),
          autoplay_(autoplay) {}
    ~GameRoot() override { engine_.scheduler().cancelAll(this); }

    void open(int sceneId) {
        camera_.openDirectly(sceneId);
        if (sceneId != screens::ScreenHost::kMainScene || !autoplay_) return;
        engine_.scheduler().invoke(this, "pick", 2.1, [this] {
            match::MainScene& scene = table_->scene();
            if (scene.gameState == match::GameState::selectQin && scene.selCardOne) {
                scene.OnCardClick(*scene.selCardOne);
            }
        });
    }

private:
    engine::Engine& engine_;
    screens::TableScreen* table_ = nullptr;
    screens::MainCamera camera_;
    bool autoplay_;
};

// --screen names of the screens a run can open on.
struct NamedScreen {
    const char* name;
    int id;
};
constexpr NamedScreen kScreens[] = {
    {"title", screens::ScreenHost::kStartScene},    {"table", screens::ScreenHost::kMainScene},
    {"records", screens::ScreenHost::kRecordScene}, {"rules", screens::ScreenHost::kRuleScene},
    {"settings", screens::ScreenHost::kSettingScene},
};
}  // namespace

std::unique_ptr<RootScreen> makeRootScreen(engine::Engine& engine, Prefs& prefs, Random& random,
                                           const AppOptions& options, std::string& error) {
    if (options.screen == "engine") return std::make_unique<EngineCheckScene>(engine);
    for (const NamedScreen& s : kScreens) {
        if (options.screen != s.name && !(options.screen.empty() && s.id == 0)) continue;
        auto root = std::make_unique<GameRoot>(engine, prefs, random, options.autoplay);
        if (s.id != screens::ScreenHost::kStartScene) root->open(s.id);
        return root;
    }
    error = "unknown screen \"" + options.screen + "\" (known: title, table, records, rules, settings, engine)";
    return nullptr;
}

}  // namespace koikoi::app
