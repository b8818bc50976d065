// Whole matches with both sides played by the computer, through the real
// flow in virtual time.
#include <gtest/gtest.h>

#include "play/match_fixture.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

TEST(MatchAutoplay, AThreeRoundMatchRunsToItsResult) {
    GameFixture f(7);
    f.game->setAutoplay(true);
    f.game->autoRematch = false;
    f.game->match().onLoaded();
    ASSERT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 3600, 0.05));
    EXPECT_EQ(f.scene().match().round(), 3);
    EXPECT_EQ(f.game->roundsFinished, 3);
}

}  // namespace
}  // namespace koikoi::test
