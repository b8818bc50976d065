// At Master the table thinks a share of each frame: a decision spans
// frames, rests while the table is paused, and one dropped with the turn
// (the table left, a new match) never lands. That the moves are the
// simulator's is checked with the other levels in simulator_log_test.
#include <gtest/gtest.h>

#include "app/Simulate.h"
#include "play/match_fixture.h"
#include "storage/Keys.h"
#include "storage/Statistics.h"

namespace koikoi::test {
namespace {

struct MasterTable {
    MasterTable()
        : f(61, [](storage::MemoryPrefs& p) {
              p.setText(storage::kComputerLevel, "3");
              p.setText(storage::kSelectMonth, "0");
          }) {
        f.game->setAutoplay(true);
        f.game->autoRematch = false;
        // One slice a frame, so a search spans frames however fast the machine.
        f.turns().computer().thinking().setFrameShare(std::chrono::microseconds::zero());
        // The whole playout budget however slow the machine, as the simulator plays.
        f.turns().computer().thinking().setSearchLimit(std::chrono::microseconds::zero());
        f.game->match().onLoaded();
    }
    bool thinking() { return f.turns().computer().thinking().thinking(); }
    GameFixture f;
};

TEST(TableMaster, ADecisionSpansFramesAndTheMatchPlaysOut) {
    MasterTable t;
    int thoughts = 0, overSeveralFrames = 0, frames = 0;
    ASSERT_TRUE(t.f.stepUntil(
        [&] {
            if (t.thinking()) {
                if (++frames == 1) ++thoughts;
                if (frames == 2) ++overSeveralFrames;
            } else {
                frames = 0;
            }
            return t.f.game->matchesFinished == 1;
        },
        3600));
    EXPECT_EQ(t.f.scene().view().textOtherName().text().rfind("Master", 0), 0u);
    EXPECT_GT(thoughts, 20);
    EXPECT_EQ(overSeveralFrames, thoughts);

    // The statistics count the match against Master, as the simulator does for the same seed.
    EXPECT_EQ(t.f.prefs.getInt(storage::GameInfo::kMasterMatchCount, 0), 1);
    storage::MemoryPrefs simulated;
    simulated.setText(storage::kComputerLevel, "3");
    simulated.setText(storage::kSelectMonth, "0");
    app::AppOptions options;
    options.simulate = 1;
    app::simulate(options, 61, simulated, nullptr);
    for (const char* key : storage::kStatisticsKeys)
        EXPECT_EQ(t.f.prefs.getInt(key, 0), simulated.getInt(key, 0)) << key;
}

TEST(TableMaster, APausedTableRestsAndThenThinksOn) {
    MasterTable t;
    ASSERT_TRUE(t.f.stepUntil([&] { return t.thinking(); }, 60));
    const std::string logBefore = t.f.log.str();
    t.f.engine.clock().setTimeScale(0);
    for (int i = 0; i < 120; ++i) t.f.frame();
    EXPECT_TRUE(t.thinking());
    EXPECT_EQ(t.f.log.str(), logBefore);
    t.f.engine.clock().setTimeScale(1);
    ASSERT_TRUE(t.f.stepUntil([&] { return !t.thinking(); }, 10));
    ASSERT_TRUE(t.f.stepUntil([&] { return t.f.log.str() != logBefore; }, 10));
}

TEST(TableMaster, ADroppedDecisionNeverLands) {
    MasterTable t;
    ASSERT_TRUE(t.f.stepUntil([&] { return t.thinking(); }, 60));
    const std::string logBefore = t.f.log.str();
    t.f.turns().stop();  // as leaving the table or a new match does
    EXPECT_FALSE(t.thinking());
    t.f.step(5);
    EXPECT_EQ(t.f.log.str(), logBefore);
}

}  // namespace
}  // namespace koikoi::test
