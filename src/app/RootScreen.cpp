#include "app/RootScreen.h"

#include "app/EngineCheckScene.h"
#include "base/Log.h"

namespace koikoi::app {

std::unique_ptr<RootScreen> makeRootScreen(engine::Engine& engine, Prefs& /*prefs*/, Random& /*random*/,
                                           const AppOptions& options, std::string& error) {
    if (options.screen == "engine") return std::make_unique<EngineCheckScene>(engine);
    if (options.screen.empty()) {
        // Until the title menu is wired in here, the game opens on the engine check.
        logInfo("no game screens yet; showing the engine check screen");
        return std::make_unique<EngineCheckScene>(engine);
    }
    error = "unknown screen \"" + options.screen + "\" (known: engine)";
    return nullptr;
}

}  // namespace koikoi::app
