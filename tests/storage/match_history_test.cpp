// The match history under its key: an old store has none, the 21st match
// pushes out the oldest, an entry that does not read is left out with a log
// line while the others stay, the file store keeps it through a restart,
// and a statistics reset empties it.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "storage/MatchHistory.h"
#include "storage/MemoryPrefs.h"
#include "storage/PrefsFile.h"
#include "storage/Statistics.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi {
namespace {

using storage::MatchRecord;

TEST(MatchHistory, KeepsTheLastTwentyOldestFirst) {
    storage::MemoryPrefs prefs;
    EXPECT_TRUE(storage::readMatchHistory(prefs).empty());
    for (int i = 0; i < 23; ++i) storage::recordMatchHistory(prefs, {i % 4, i * 3 - 30});
    const std::vector<MatchRecord> kept = storage::readMatchHistory(prefs);
    ASSERT_EQ(kept.size(), 20u);
    EXPECT_EQ(kept.front(), (MatchRecord{3, 3 * 3 - 30}));
    EXPECT_EQ(kept.back(), (MatchRecord{22 % 4, 22 * 3 - 30}));
}

TEST(MatchHistory, AnEntryThatDoesNotReadIsLeftOutAndTheRestKept) {
    const struct {
        const char* stored;
        std::vector<MatchRecord> read;
        bool logged;
    } cases[] = {
        {"", {}, false},
        {"2:+5 0:-12", {{2, 5}, {0, -12}}, false},
        {"2:5 x:3 1:-4", {{2, 5}, {1, -4}}, true},
        {"7:5 1:2", {{1, 2}}, true},     // no such strength
        {"3: 1:2 :4 3:9z", {{1, 2}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storage::MemoryPrefs prefs;
        prefs.setText(storage::kMatchHistory, c.stored);
        base::LogCapture log;
        EXPECT_EQ(storage::readMatchHistory(prefs), c.read);
        EXPECT_EQ(log.contains(storage::kMatchHistory), c.logged);
        // The next match writes the readable ones back with it.
        storage::recordMatchHistory(prefs, {1, 1});
        std::vector<MatchRecord> after = c.read;
        after.push_back({1, 1});
        EXPECT_EQ(storage::readMatchHistory(prefs), after);
    }
}

TEST_F(PrefsFileTest, TheMatchHistoryOutlivesARestartAndAResetEmptiesIt) {
    {
        storage::PrefsFile prefs(path_);
        storage::recordMatchHistory(prefs, {3, -7});
        storage::recordMatchHistory(prefs, {0, 21});
        ASSERT_TRUE(prefs.flush());
    }
    storage::PrefsFile again(path_);
    EXPECT_EQ(storage::readMatchHistory(again), (std::vector<MatchRecord>{{3, -7}, {0, 21}}));
    storage::resetStatistics(again);
    EXPECT_TRUE(storage::readMatchHistory(again).empty());
}

}  // namespace
}  // namespace koikoi
