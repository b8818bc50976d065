// koikoi --resume as a script runs it: with no match to continue (none, or a
// damaged one) it exits 2 with "no saved match"; with one it plays it on
// headless with --autoplay, --fast and --log, the log going on exactly from
// where the saved match stood, and nothing is kept once it has ended.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "rules/Autoplay.h"
#include "rules/GameLog.h"
#include "rules/MatchLog.h"
#include "storage/MatchSave.h"
#include "storage/PrefsFile.h"
#include "storage/Keys.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

using test::slurp;

struct Finished {
    int status = -1;
    std::string err;
};

Finished resume(const test::TempDir& dir, const std::string& extra = "") {
    const std::string command = std::string("env -u DISPLAY SDL_AUDIODRIVER=dummy ") + KOIKOI_BINARY +
                                " --headless --fast --autoplay --resume --prefs " + dir.file("p.txt") + " " +
                                extra + " >/dev/null 2>" + dir.file("err.txt") + " </dev/null";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(dir.file("err.txt"))};
}

TEST(BinaryResume, WithNothingToContinueItExitsTwoSayingSo) {
    test::TempDir dir;
    // The reason is the last line the run prints.
    const auto endsSaying = [](const std::string& err) {
        const std::string last = "no saved match\n";
        return err.size() >= last.size() && err.compare(err.size() - last.size(), last.size(), last) == 0 &&
               (err.size() == last.size() || err[err.size() - last.size() - 1] == '\n');
    };
    Finished r = resume(dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(endsSaying(r.err)) << r.err;

    // A damaged save is kept aside, and there is still nothing to continue.
    std::ofstream(dir.file("p.txt.match")) << "koikoi-save 1\nmatch_id 2\n";
    r = resume(dir);
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(endsSaying(r.err)) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir.file("p.txt.match.damaged")));
}

TEST(BinaryResume, SavedMatchPlaysOnAndItsLogGoesOnFromWhereItStood) {
    const std::regex time("\"t\":[0-9.]+,");
    struct Case {
        std::uint64_t seed;
        int level, rounds, decisions;  // decisions taken before the save
        bool atRoundEnd = false;       // then played on to the round's end (its sheet)
    } cases[] = {{4, 1, 3, 9}, {12, 2, 6, 40}, {31, 0, 3, 1}, {4, 1, 3, 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        test::TempDir dir;
        rules::Match m(c.seed);
        rules::HouseRules house;
        house.rounds = c.rounds;
        m.newMatch(house, c.level);
        for (int i = 0; i < c.decisions || m.actor() != 0; ++i) rules::decide(m, {1, c.level});
        while (c.atRoundEnd && m.phase() != rules::Phase::roundOver) rules::decide(m, {1, c.level});
        const int bookedBefore = m.round() - 1;
        ASSERT_TRUE(storage::MatchSave(dir.file("p.txt.match")).write({1, m}));

        // The same match played on by the rules alone, logged from here.
        std::ostringstream expected;
        rules::GameLog gameLog(expected);
        rules::MatchLog log(gameLog);
        m.setListener(&log);
        // A round's end is saved before its sheet shows the total: the
        // resumed sheet writes the round's end line.
        if (c.atRoundEnd) log.told(m, rules::RoundEnded{m.lastResult()});
        rules::playToEnd(m, {1, c.level});

        const Finished r = resume(dir, "--log " + dir.file("log.jsonl"));
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string logged = std::regex_replace(slurp(dir.file("log.jsonl")), time, "");
        EXPECT_NE(logged.find("\"match_end\""), std::string::npos);
        EXPECT_EQ(logged, std::regex_replace(expected.str(), time, ""));
        EXPECT_FALSE(std::filesystem::exists(dir.file("p.txt.match"))) << "a finished match keeps nothing";
        const storage::PrefsFile prefs(dir.file("p.txt"));
        EXPECT_EQ(prefs.getInt(storage::GameInfo::kGameCount, 0), c.rounds - bookedBefore)
            << "the rounds played on, each booked once";
    }
}

}  // namespace
}  // namespace koikoi::app
