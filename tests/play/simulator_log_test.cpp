// The table and the rules-only simulator run the same model: the table's
// event log of a seeded autoplayed match equals the simulator's for the same
// seed and settings, apart from the times. And the table's logs of a few
// seeded matches of each level and house-rule setting are pinned byte for
// byte, so a change of the table's behaviour or timing shows.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/Simulate.h"
#include "play/match_fixture.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

struct Setting {
    std::uint64_t seed;
    const char* level;   // computer_level
    const char* length;  // select_month: "0" 3 rounds, "1" 6, "2" 12
    bool jianJiu, sevenDouble, koiDouble, handFour;
};

void apply(const Setting& s, storage::Prefs& p) {
    p.setText(storage::kComputerLevel, s.level);
    p.setText(storage::kSelectMonth, s.length);
    p.setText(storage::kJianJiuEnabel, s.jianJiu ? "True" : "False");
    p.setText(storage::k7PtDoubleEnable, s.sevenDouble ? "True" : "False");
    p.setText(storage::kKoiDoubleEnable, s.koiDouble ? "True" : "False");
    p.setText(storage::kHandFour, s.handFour ? "True" : "False");
}

// One autoplayed match at the table, stepped in frames of `dt`.
std::string tableLog(const Setting& s, double dt) {
    GameFixture f(s.seed, [&s](storage::MemoryPrefs& p) { apply(s, p); });
    f.game->setAutoplay(true);
    f.game->autoRematch = false;
    // Master's whole playout budget, however slow the machine: the simulator's moves.
    f.turns().computer().thinking().setSearchLimit(std::chrono::microseconds::zero());
    f.game->match().onLoaded();
    EXPECT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 7200, dt)) << s.seed;
    return f.log.str();
}

std::string simulatorLog(const Setting& s) {
    storage::MemoryPrefs prefs;
    apply(s, prefs);
    app::AppOptions options;
    options.simulate = 1;
    std::ostringstream out;
    app::simulate(options, s.seed, prefs, &out);
    return out.str();
}

std::string withoutTimes(const std::string& log) {
    static const std::regex time("\"t\":[0-9.]+,");
    return std::regex_replace(log, time, "");
}

TEST(SimulatorLog, EqualsTheTablesAutoplayApartFromTheTimes) {
    const Setting settings[] = {
        {1, "0", "2", true, true, true, true},    {2, "1", "2", true, true, true, true},
        {3, "2", "2", true, true, true, true},    {4, "1", "1", false, true, true, true},
        {5, "2", "1", true, false, false, true},  {6, "0", "1", true, true, true, false},
        {7, "1", "2", false, false, true, false}, {8, "2", "0", true, true, false, true},
        {9, "1", "0", false, true, false, false}, {10, "0", "2", true, false, true, true},
        // Master searches over frames at the table and at once in the simulator.
        {11, "3", "0", true, true, true, true},   {12, "3", "1", false, true, false, true},
    };
    for (const Setting& s : settings) {
        const std::string table = withoutTimes(tableLog(s, 0.1));
        const std::string simulated = withoutTimes(simulatorLog(s));
        EXPECT_GT(table.size(), 1000u);
        EXPECT_EQ(simulated, table) << "seed " << s.seed << " level " << s.level;
    }
}

// FNV-1a over the whole log text, times included.
std::uint64_t fingerprint(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

TEST(PinnedLogs, SeededTableMatchesLogByteForByteAsPinned) {
    struct Pinned {
        Setting setting;
        std::uint64_t fingerprint;
    } pinned[] = {
        {{21, "0", "0", true, true, true, true}, 7754495230688085794ull},
        {{22, "1", "0", true, true, true, true}, 7074917833643042386ull},
        {{23, "2", "0", true, true, true, true}, 9559575341478487111ull},
        {{24, "0", "0", false, false, false, false}, 11280891023165777428ull},
        {{25, "1", "0", false, false, false, false}, 3907894201162916239ull},
        {{26, "2", "0", false, false, false, false}, 17362721023079108331ull},
        {{27, "1", "2", true, true, true, true}, 17416042024699975479ull},
    };
    for (const Pinned& p : pinned) {
        const std::string log = tableLog(p.setting, 1.0 / 60.0);
        EXPECT_EQ(fingerprint(log), p.fingerprint) << "seed " << p.setting.seed << "\n" << log;
    }
}

}  // namespace
}  // namespace koikoi::test
