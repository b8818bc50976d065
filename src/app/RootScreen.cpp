#include "app/RootScreen.h"

#include <fstream>

#include "app/EngineCheckScene.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "screens/MainCamera.h"
#include "screens/TableScreen.h"

namespace koikoi::app {

namespace {
// The game: the screen controller with the title menu and the table. With
// --autoplay the computer plays the human's side as well; a headless
// autoplay run ends after one match. --log writes the game's event log.
class GameRoot : public RootScreen {
  public:
    GameRoot(engine::Engine& engine, Prefs& prefs, Random& random, const AppOptions& options)
        : engine_(engine),
          camera_(engine, prefs,
                  [this, &engine, &prefs, &random](screens::ScreenHost& host, engine::Node&) {
                      auto table =
                          std::make_unique<screens::TableScreen>(engine, prefs, random, host);
                      table_ = table.get();
                      return table;
                  }),
          autoplay_(options.autoplay) {
        if (!table_) return;
        match::TableGame& game = table_->game();
        game.setAutoplay(autoplay_);
        if (autoplay_ && options.headless && options.screenshotFile.empty()) {
            game.autoRematch = false;
            game.onMatchOver = [&engine] { engine.requestQuit(); };
        }
        if (!options.logFile.empty()) {
            log_.open(options.logFile, std::ios::out | std::ios::trunc);
            if (log_) {
                game.setLog(&log_);
            } else {
                logWarning("the event log ", options.logFile,
                           " cannot be written; the game runs without it");
            }
        }
    }
    ~GameRoot() override { engine_.scheduler().cancelAll(this); }

    void open(int sceneId) { camera_.openDirectly(sceneId); }

  private:
    engine::Engine& engine_;
    screens::TableScreen* table_ = nullptr;
    std::ofstream log_;  // before the camera: the table writes to it until it is gone
    screens::MainCamera camera_;
    bool autoplay_;
};

// --screen names of the screens a run can open on.
struct NamedScreen {
    const char* name;
    int id;
};
constexpr NamedScreen kScreens[] = {
    {"title", screens::ScreenHost::kStartScene},      {"table", screens::ScreenHost::kMainScene},
    {"records", screens::ScreenHost::kRecordScene},   {"rules", screens::ScreenHost::kRuleScene},
    {"settings", screens::ScreenHost::kSettingScene},
};
}  // namespace

std::unique_ptr<RootScreen> makeRootScreen(engine::Engine& engine, Prefs& prefs, Random& random,
                                           const AppOptions& options, std::string& error) {
    if (options.screen == "engine") return std::make_unique<EngineCheckScene>(engine);
    for (const NamedScreen& s : kScreens) {
        if (options.screen != s.name && !(options.screen.empty() && s.id == 0)) continue;
        auto root = std::make_unique<GameRoot>(engine, prefs, random, options);
        if (s.id != screens::ScreenHost::kStartScene) root->open(s.id);
        return root;
    }
    error = "unknown screen \"" + options.screen +
            "\" (known: title, table, records, rules, settings, engine)";
    return nullptr;
}

}  // namespace koikoi::app
