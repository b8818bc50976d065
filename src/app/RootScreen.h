#pragma once
// The seam between the binary and the game: builds the game's first screen
// from the command line. Whatever it returns lives for the whole run and is
// destroyed before the engine.
#include <memory>
#include <string>

#include "app/Options.h"

namespace koikoi {
namespace storage {
class MatchKeeper;
class Prefs;
}
namespace base {
class Random;
}
namespace engine {
class Engine;
}
}  // namespace koikoi

namespace koikoi::app {

// The objects a screen owns for the run (screen controllers, the table, ...).
class RootScreen {
public:
    virtual ~RootScreen() = default;
};

// The first screen for options.screen (empty: the game's usual start), or
// nullptr with `error` set when no screen has that name. The game keeps its
// match in `keeper`; with options.resume the table opens on the saved one.
std::unique_ptr<RootScreen> makeRootScreen(engine::Engine& engine, storage::Prefs& prefs, storage::MatchKeeper& keeper,
                                           base::Random& random, const AppOptions& options,
                                           std::string& error);

}  // namespace koikoi::app
