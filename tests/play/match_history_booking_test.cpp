// The match history the statistics chart draws: seeded matches at every
// strength, booked as the simulator (and so the table) books them, leave
// the last 20 matches' strength and score difference, oldest first, as
// each match's own end line in the event log tells them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Simulate.h"
#include "storage/Keys.h"
#include "storage/MatchHistory.h"
#include "storage/MemoryPrefs.h"

namespace koikoi::test {
namespace {

int numberAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find("\"" + key + "\":");
    return at == std::string::npos ? -9999 : std::stoi(line.substr(at + key.size() + 3));
}

// The matches the log tells of: the strength at each start, the points at each end.
std::vector<storage::MatchRecord> matchesInLog(const std::string& log) {
    std::vector<storage::MatchRecord> matches;
    std::istringstream lines(log);
    std::string line;
    int level = -1;
    while (std::getline(lines, line)) {
        if (line.find("\"match_start\"") != std::string::npos) level = numberAfter(line, "level");
        if (line.find("\"match_end\"") != std::string::npos)
            matches.push_back({level, numberAfter(line, "you") - numberAfter(line, "opponent")});
    }
    return matches;
}

TEST(MatchHistoryBooking, TheLastTwentyMatchesWithTheirStrengthAndDifference) {
    const struct {
        const char* level;
        std::uint64_t seed;
        int matches;
    } cases[] = {{"0", 3, 6}, {"1", 7, 6}, {"2", 11, 5}, {"3", 61, 1}, {"0", 5, 2}, {"1", 9, 2}};
    storage::MemoryPrefs prefs;
    prefs.setText(storage::kSelectMonth, "0");
    std::vector<storage::MatchRecord> played;
    for (const auto& c : cases) {
        prefs.setText(storage::kComputerLevel, c.level);
        app::AppOptions options;
        options.simulate = c.matches;
        std::ostringstream log;
        ASSERT_EQ(app::simulate(options, c.seed, prefs, &log).matches, c.matches);
        const std::vector<storage::MatchRecord> told = matchesInLog(log.str());
        ASSERT_EQ(static_cast<int>(told.size()), c.matches);
        played.insert(played.end(), told.begin(), told.end());
    }
    ASSERT_GT(played.size(), 20u);
    const std::vector<storage::MatchRecord> last(played.end() - 20, played.end());
    EXPECT_EQ(storage::readMatchHistory(prefs), last);
    // Both signs, and every strength, among the kept matches.
    bool ahead = false, behind = false;
    std::array<bool, 4> levels{};
    for (const storage::MatchRecord& m : last) {
        ahead |= m.difference > 0;
        behind |= m.difference < 0;
        levels[static_cast<std::size_t>(m.level)] = true;
    }
    EXPECT_TRUE(ahead && behind);
    EXPECT_EQ(levels, (std::array<bool, 4>{true, true, true, true}));
}

}  // namespace
}  // namespace koikoi::test
