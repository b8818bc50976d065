// Computer against computer through the real table flow in virtual time,
// with the invariants checked after every step. The round count can be
// raised for a longer run: KOIKOI_SOAK_ROUNDS=10000.
#include <gtest/gtest.h>

#include <cstdlib>

#include "play/match_fixture.h"
#include "soak/soak_invariants.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

int soakRounds() {
    const char* env = std::getenv("KOIKOI_SOAK_ROUNDS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 1000;
}

TEST(Soak, SeededRoundsKeepEveryCardInOnePlace) {
    const int wanted = soakRounds();
    int rounds = 0;
    std::uint64_t seed = 1;
    while (rounds < wanted) {
        // Each seed plays one 12-round match at a strength that changes with the seed.
        GameFixture f(seed, [seed](storage::MemoryPrefs& p) {
            p.setText(storage::kSelectMonth, "2");
            p.setText(storage::kComputerLevel, std::to_string(seed % 3));
        });
        f.game->setLog(nullptr);
        f.game->setAutoplay(true);
        f.game->autoRematch = false;
        std::string fault;
        int switches = 0;
        f.turns().onTurnSwitch = [&] {
            switches += 1;
            if (fault.empty()) fault = betweenTurnsFault(*f.game);
        };
        f.game->match().onLoaded();
        int seen = 0;
        double lastProgress = f.now();
        while (f.game->matchesFinished == 0 && rounds < wanted) {
            f.engine.update(0.05);
            // Dealing and gathering move cards between places; they are checked in play.
            if (fault.empty() && f.turns().inRound) fault = cardPlaceFault(*f.game);
            ASSERT_EQ(fault, "") << "seed " << seed << " round " << f.scene().match().round() << " at " << f.now();
            if (f.game->roundsFinished != seen) {
                rounds += f.game->roundsFinished - seen;
                seen = f.game->roundsFinished;
                lastProgress = f.now();
            }
            // A round with every announcement and sheet line lasts well under two minutes.
            ASSERT_LT(f.now() - lastProgress, 300.0) << "stalled: seed " << seed << " round " << f.scene().match().round();
        }
        EXPECT_GT(switches, 0);
        seed += 1;
    }
    EXPECT_GE(rounds, wanted);
}

}  // namespace
}  // namespace koikoi::test
