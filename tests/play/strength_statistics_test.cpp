// The statistics kept per computer strength: seeded matches at each level,
// played and booked as the simulator books them, land in that level's
// counters and nowhere else, and add up to the overall counters.
#include <gtest/gtest.h>

#include <array>

#include "app/Simulate.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"
#include "storage/Settings.h"

namespace koikoi::test {
namespace {

struct Counts {
    int matches = 0, won = 0, rounds = 0;
    long long points = 0;
};

TEST(StrengthStatistics, EachLevelCountsItsOwnMatchesRoundsAndPoints) {
    const struct {
        const char* level;
        std::uint64_t seed;
        int matches;
    } cases[] = {
        {"0", 3, 2}, {"1", 7, 2}, {"2", 11, 2}, {"3", 61, 1}, {"0", 5, 1}, {"2", 9, 1},
    };
    // One store for the whole table, as a player who changes strength keeps one.
    storage::MemoryPrefs prefs;
    prefs.setText(storage::kSelectMonth, "0");
    std::array<Counts, 4> expected{};
    Counts overall;
    for (const auto& c : cases) {
        prefs.setText(storage::kComputerLevel, c.level);
        app::AppOptions options;
        options.simulate = c.matches;
        const app::SimulationSummary s = app::simulate(options, c.seed, prefs, nullptr);
        ASSERT_EQ(s.matches, c.matches);
        for (Counts* counts : {&expected[static_cast<std::size_t>(c.level[0] - '0')], &overall}) {
            counts->matches += s.matches;
            counts->won += s.won[0];
            counts->rounds += s.rounds;
            counts->points += s.points[0];
        }
    }
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        const storage::LevelStatisticsKeys& keys = storage::kLevelStatisticsKeys[static_cast<std::size_t>(level)];
        const Counts& e = expected[static_cast<std::size_t>(level)];
        EXPECT_EQ(prefs.getInt(keys.matches, -1), e.matches);
        EXPECT_EQ(prefs.getInt(keys.matchesWon, -1), e.won);
        EXPECT_EQ(prefs.getInt(keys.rounds, -1), e.rounds);
        EXPECT_EQ(prefs.getInt(keys.points, -1), e.points);
    }
    // The table's seeds give the human some wins and some losses, so a
    // counter booked under the wrong condition shows.
    EXPECT_GT(overall.won, 0);
    EXPECT_LT(overall.won, overall.matches);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kRoundCount, -1), overall.matches);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGameCount, -1), overall.rounds);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGainScore, -1), overall.points);
}

}  // namespace
}  // namespace koikoi::test
