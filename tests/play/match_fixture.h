#pragma once
// The whole table game (TableGame) on a TableEngine: a seed, the
// preferences it starts from and a screen size, in English. Dialog hooks
// record what was opened so tests can answer them.
#include <functional>
#include <memory>
#include <sstream>

#include "play/TableGame.h"
#include "play/table_engine.h"

namespace koikoi::test {

struct GameFixture : TableEngine {
    explicit GameFixture(std::uint64_t seed = 1, std::function<void(storage::MemoryPrefs&)> setPrefs = {},
                         int width = 1242, int height = 2208)
        : TableEngine(seed, width, height, "English", setPrefs) {
        play::MatchHooks hooks;
        hooks.showGoStop = [this] { goStopShown = true; };
        hooks.closeGoStop = [this] { goStopShown = false; };
        hooks.dialogShown = [this] { return goStopShown || panelShown; };
        hooks.showRate = [this] { rateShows += 1; };
        hooks.leaveToTitle = [this] { leftTable += 1; };
        game = std::make_unique<play::TableGame>(engine, prefs, random, services(), hooks);
        game->setLog(&log);
        frame();  // the start steps
    }

    // Answers the koi-koi dialog as its buttons would.
    void answerGoStop(bool koikoi) {
        goStopShown = false;
        if (koikoi) {
            game->turns().onContinue();
        } else {
            game->turns().onStop();
        }
    }

    play::MainScene& scene() { return game->scene(); }
    play::TurnFlow& turns() { return game->turns(); }

    std::ostringstream log;
    bool goStopShown = false;
    bool panelShown = false;
    int rateShows = 0;
    int leftTable = 0;
    std::unique_ptr<play::TableGame> game;
};

}  // namespace koikoi::test
