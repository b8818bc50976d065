#include "play/TableKeeping.h"

#include <utility>

#include "play/TableGame.h"
#include "storage/MatchKeeper.h"

namespace koikoi::play {

void keepMatch(TableGame& game, storage::MatchKeeper& keeper) {
    game.onDecisionPoint = [&keeper](const rules::Match& match) { keeper.atDecisionPoint(match); };
    game.roundEnd().roundBooker = [&keeper](const rules::Match& ended) {
        return keeper.atDecisionPoint(ended);
    };
    // The result table: the match has ended, and a rematch starts a new one.
    game.onMatchOver = [&game, &keeper, shown = std::move(game.onMatchOver)] {
        keeper.atDecisionPoint(game.scene().match());
        if (shown) shown();
    };
    // Leaving for the title, whatever stood: nothing to continue.
    MatchHooks& hooks = game.hooks();
    hooks.leaveToTitle = [&keeper, leave = std::move(hooks.leaveToTitle)] {
        keeper.leave();
        if (leave) leave();
    };
}

}  // namespace koikoi::play
