#include "app/RootScreen.h"

#include <fstream>

#include "app/EngineCheckScene.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "play/TableKeeping.h"
#include "screens/KeptMatchOffer.h"
#include "screens/MainCamera.h"
#include "screens/StartScene.h"
#include "screens/TableScreen.h"

namespace koikoi::app {

namespace {
// The game: the screen controller with the title menu and the table. With
// --autoplay the computer plays the human's side as well; a headless
// autoplay run ends after one match. --log writes the game's event log. The
// match in progress is kept through a kill, and the title offers to
// continue it (--resume opens it at once).
class GameRoot : public RootScreen {
  public:
    GameRoot(engine::Engine& engine, storage::Prefs& prefs, storage::MatchKeeper& keeper, base::Random& random,
             const AppOptions& options)
        : engine_(engine),
          keeper_(keeper),
          offer_(keeper),
          camera_(engine, prefs,
                  [this, &engine, &prefs, &random](screens::ScreenHost& host, engine::Node&) {
                      auto table =
                          std::make_unique<screens::TableScreen>(engine, prefs, random, host);
                      table_ = table.get();
                      return table;
                  }),
          autoplay_(options.autoplay) {
        // The table's pictures are decoded ahead from the moment the player
        // heads for it (Play or Continue, or any other way the table comes
        // up), not while the title waits: a title session holds only the
        // title's pictures.
        for (engine::Button* toTable : {camera_.startScene().startBtn, camera_.startScene().resumeBtn})
            if (toTable) toTable->addListener([&engine] { engine.renderer().decodeAhead(); });
        tableWatch_ = engine.addFrameHandler(engine.uiRoot(), [this, &engine] {
            if (camera_.curScene() != screens::ScreenHost::kMainScene) return;
            engine.renderer().decodeAhead();
            engine.removeFrameHandler(tableWatch_);
        });
        if (!table_) return;
        play::TableGame& game = table_->game();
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
                base::logWarning("the event log ", options.logFile,
                           " cannot be written; the game runs without it");
            }
        }
        play::keepMatch(game, keeper_);
        table_->continuedMatch = [this] { return offer_.takeContinued(); };
        camera_.setSavedMatchOffer(&offer_);
    }
    ~GameRoot() override {
        engine_.scheduler().cancelAll(this);
        engine_.removeFrameHandler(tableWatch_);
    }

    void open(int sceneId) { camera_.openDirectly(sceneId); }
    // The table straight away on the saved match.
    void openSavedMatch() {
        offer_.continueSavedMatch();
        camera_.openDirectly(screens::ScreenHost::kMainScene);
    }
    // The table straight away on a new match: a saved one is dropped.
    void openNewMatch() {
        keeper_.startNew();
        camera_.openDirectly(screens::ScreenHost::kMainScene);
    }

  private:
    engine::Engine& engine_;
    storage::MatchKeeper& keeper_;
    screens::KeptMatchOffer offer_;
    screens::TableScreen* table_ = nullptr;
    std::ofstream log_;  // before the camera: the table writes to it until it is gone
    screens::MainCamera camera_;
    bool autoplay_;
    engine::FrameHandlerId tableWatch_ = 0;
};

// --screen names of the screens a run can open on.
struct NamedScreen {
    const char* name;
    int id;
};
constexpr NamedScreen kScreens[] = {
    {"title", screens::ScreenHost::kStartScene},      {"table", screens::ScreenHost::kMainScene},
    {"statistics", screens::ScreenHost::kRecordScene},   {"rules", screens::ScreenHost::kRuleScene},
    {"settings", screens::ScreenHost::kSettingScene},
};
}  // namespace

std::unique_ptr<RootScreen> makeRootScreen(engine::Engine& engine, storage::Prefs& prefs, storage::MatchKeeper& keeper,
                                           base::Random& random, const AppOptions& options,
                                           std::string& error) {
    if (options.screen == "engine") return std::make_unique<EngineCheckScene>(engine);
    if (options.resume) {
        auto root = std::make_unique<GameRoot>(engine, prefs, keeper, random, options);
        root->openSavedMatch();
        return root;
    }
    for (const NamedScreen& s : kScreens) {
        if (options.screen != s.name && !(options.screen.empty() && s.id == 0)) continue;
        auto root = std::make_unique<GameRoot>(engine, prefs, keeper, random, options);
        if (s.id == screens::ScreenHost::kMainScene)
            root->openNewMatch();
        else if (s.id != screens::ScreenHost::kStartScene)
            root->open(s.id);
        return root;
    }
    error = "unknown screen \"" + options.screen +
            "\" (known: title, table, statistics, rules, settings, engine)";
    return nullptr;
}

}  // namespace koikoi::app
