// A match kept through kills: seeded matches played on the rules alone with
// the computer's rules on both sides, the match kept and its rounds booked
// into real files, the process killed (SIGKILL, in a child) at every step of
// every write (the temporary made, half written, written, synced, renamed,
// the folder synced), then resumed from what lay on disk. Each must end
// exactly as the same seed uninterrupted: the same final match (rounds,
// sheets, result), the same preference file (statistics, history, rating
// counter, the booking marker: no round booked twice or lost), the same
// event log from the resume on, and no file left but the preferences.
#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <span>
#include <sstream>
#include <vector>

#include "base/Log.h"
#include "rules/Autoplay.h"
#include "rules/GameLog.h"
#include "rules/MatchLog.h"
#include "rules/MatchText.h"
#include "storage/AtomicFile.h"
#include "storage/Keys.h"
#include "storage/MatchHistory.h"
#include "storage/MatchKeeper.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"
#include "support/killed_child.h"

namespace koikoi {
namespace {

struct Setting {
    std::uint64_t seed;
    int rounds;
    int level;
    bool jianJiu;
    int stride = 1;  // kill at every stride-th write step
};

// How the run ended: the final match's text and the event log from the
// (re)start on.
struct KeptRun {
    std::string finalMatch;
    std::string log;
    std::array<int, 12> history{};
    bool resumed = false;
};

// Plays the match kept in `dir`'s files to its end: the saved one when there
// is one, else a new match of `setting`. The human's decisions and the
// sheets are the points where the table saves.
// The human's decision other than the computer's rules would make it: another
// hand card, the other pile, the other answer to the koi-koi question.
void decideOtherwise(rules::Match& match) {
    rules::Match copy = match;
    const rules::Phase phase = match.phase();
    if (phase == rules::Phase::dealerPick) {
        match.pickDealerCard(1);
    } else if (phase == rules::Phase::play) {
        const rules::CardCode usual = rules::ruleOfThumb(copy, 1).card;
        const auto& hand = match.player(0).hand;
        match.playCard(hand.size() > 1 && hand.front() == usual ? hand[1] : hand.front());
    } else if (phase == rules::Phase::choosePile) {
        const int usual = rules::ruleOfThumb(copy, 1).pile;
        const auto piles = match.pendingChoice().piles;
        match.choosePile(usual == piles[0] ? piles[1] : piles[0]);
    } else if (phase == rules::Phase::koikoi) {
        match.answerKoiKoi(!rules::ruleOfThumb(copy, 1).koikoi);
    }
}

// With `otherwise` the human decides otherwise than the computer's rules.
KeptRun playKept(const std::string& prefsPath, const Setting& setting, bool otherwise = false) {
    storage::PrefsFile prefs(prefsPath);
    storage::MatchKeeper keeper(prefs, storage::matchSavePath(prefsPath));
    KeptRun run;
    rules::Match match(setting.seed);
    if (keeper.resumeSaved()) {
        match = *keeper.saved();
        run.resumed = true;
    }
    std::ostringstream logText;
    rules::GameLog gameLog(logText);
    rules::MatchLog log(gameLog);
    match.setListener(&log);
    if (!run.resumed) {
        keeper.startNew();
        rules::HouseRules rules;
        rules.rounds = setting.rounds;
        rules.jianJiu = setting.jianJiu;
        match.newMatch(rules, setting.level);
    }
    for (;;) {
        const rules::Phase phase = match.phase();
        if (match.actor() == 0 || phase == rules::Phase::roundOver ||
            phase == rules::Phase::matchOver)
            keeper.atDecisionPoint(match);
        if (phase == rules::Phase::matchOver) break;
        if (otherwise && match.actor() == 0)
            decideOtherwise(match);
        else
            rules::decide(match, {1, setting.level});
    }
    run.finalMatch = rules::writeMatchText(match);
    run.history = match.scoreHistory();
    run.log = logText.str();
    return run;
}

// The step of the atomic writes at which the child kills itself, and the
// steps that wrote the preference file.
int stepsTaken = 0;
int killAtStep = 0;
std::vector<int> prefsSteps;
void countStep(storage::WriteStep, const std::string& path) {
    if (++stepsTaken == killAtStep) std::raise(SIGKILL);
    if (path.ends_with("prefs.txt")) prefsSteps.push_back(stepsTaken);
}

class MatchKeeperKill : public PrefsFileTest {
  protected:
    MatchKeeperKill() : PrefsFileTest(test::ramBackedTempRoot()) {}
    void TearDown() override {
        storage::setWriteStepProbe(nullptr);
        PrefsFileTest::TearDown();
    }
    void clearFolder() {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    // Plays the match of `setting` in a child process that kills itself at
    // write step `cut`.
    void playKilledAt(int cut, const Setting& setting) {
        ASSERT_TRUE(test::killedItself([&] {
            stepsTaken = 0;
            killAtStep = cut;
            storage::setWriteStepProbe(countStep);
            playKept(path_, setting);
        })) << "the cut was never reached";
    }
    // Kills the match of every setting at each of its write steps and checks
    // its resume; counts the cut points tried.
    void killAtEveryStep(std::span<const Setting> settings) {
        for (const Setting& setting : settings) {
            SCOPED_TRACE("seed " + std::to_string(setting.seed));
            clearFolder();
            // Statistics from an earlier match, so a booking is added to them.
            write(path_, "koikoi-prefs 1\ngame_count=4\nwin_count=2\ncur_win_count=1\n");
            const std::string before = read(path_);
            stepsTaken = 0;
            killAtStep = 0;
            storage::setWriteStepProbe(countStep);
            const KeptRun whole = playKept(path_, setting);
            storage::setWriteStepProbe(nullptr);
            const int steps = stepsTaken;
            const std::string wholePrefs = read(path_);
            ASSERT_EQ(files(), std::vector<std::string>{"prefs.txt"});
            {
                const storage::PrefsFile booked(path_);
                ASSERT_EQ(booked.getInt(storage::GameInfo::kGameCount, 0), 4 + setting.rounds);
                ASSERT_EQ(booked.getText(storage::kBookedRound, ""), "1 " + std::to_string(setting.rounds));
            }

            for (int cut = 1; cut <= steps; cut += setting.stride) {
                SCOPED_TRACE("killed at write step " + std::to_string(cut) + " of " +
                             std::to_string(steps));
                clearFolder();
                write(path_, before);
                playKilledAt(cut, setting);
                ASSERT_FALSE(HasFatalFailure());
                ++cutPoints_;

                base::LogCapture quiet;
                const KeptRun resumed = playKept(path_, setting);
                EXPECT_EQ(resumed.finalMatch, whole.finalMatch);
                EXPECT_EQ(read(path_), wholePrefs);
                // The resumed log is the uninterrupted one from where the save stood.
                EXPECT_TRUE(whole.log.ends_with(resumed.log)) << resumed.log;
                EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});
                if (HasFailure()) return;
            }
        }
    }
    int cutPoints_ = 0;
};
class MatchKeeperKillLong : public MatchKeeperKill {};

// Killed around a round's end, and the human then decides otherwise than
// before the kill (so the round may end otherwise): the statistics must still be those of the rounds the
// resumed match shows, so a round end is saved before it is booked.
TEST_F(MatchKeeperKill, StatisticsAreTheRoundsTheResumedMatchShowsWhateverTheHumanDoesNext) {
    int cuts = 0;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Setting setting{seed, 3, 1, true};
        write(path_, "koikoi-prefs 1\n");
        prefsSteps.clear();
        stepsTaken = 0;
        killAtStep = 0;
        storage::setWriteStepProbe(countStep);
        playKept(path_, setting);
        storage::setWriteStepProbe(nullptr);
        const std::vector<int> bookings = prefsSteps;
        ASSERT_EQ(bookings.size(), 6u * setting.rounds);  // one flush of six steps a round
        for (std::size_t b = 0; b < bookings.size(); b += 6) {
            // From the save before the round's end to the end of its booking.
            for (int cut = bookings[b] - 6; cut < bookings[b] + 6; ++cut) {
                SCOPED_TRACE("killed at write step " + std::to_string(cut));
                clearFolder();
                write(path_, "koikoi-prefs 1\n");
                playKilledAt(cut, setting);
                ASSERT_FALSE(HasFatalFailure());
                ++cuts;
                base::LogCapture quiet;
                const KeptRun resumed = playKept(path_, setting, true);
                int won = 0, gained = 0;
                for (int r = 0; r < setting.rounds; ++r) {
                    won += resumed.history[static_cast<std::size_t>(r)] > 0;
                    gained += std::max(0, resumed.history[static_cast<std::size_t>(r)]);
                }
                const storage::PrefsFile booked(path_);
                EXPECT_EQ(booked.getInt(storage::GameInfo::kGameCount, 0), setting.rounds);
                EXPECT_EQ(booked.getInt(storage::GameInfo::kWinCount, 0), won);
                EXPECT_EQ(booked.getInt(storage::GameInfo::kGainScore, 0), gained);
                EXPECT_EQ(booked.getInt(storage::kRateCount, 0), setting.rounds);
                // The strength's counters go in the same flush: booked once too.
                const storage::LevelStatisticsKeys& level =
                    storage::kLevelStatisticsKeys[static_cast<std::size_t>(setting.level)];
                EXPECT_EQ(booked.getInt(level.rounds, 0), setting.rounds);
                EXPECT_EQ(booked.getInt(level.points, 0), gained);
                EXPECT_EQ(booked.getInt(level.matches, 0), 1);
                // And the match goes into the chart's history once, with its difference.
                int net = 0;
                for (int r = 0; r < setting.rounds; ++r) net += resumed.history[static_cast<std::size_t>(r)];
                EXPECT_EQ(storage::readMatchHistory(booked),
                          (std::vector<storage::MatchRecord>{{setting.level, net}}));
                if (HasFailure()) return;
            }
        }
    }
    std::printf("[ cut points ] %d\n", cuts);
}

// Killed between a round end's save and its booking, then the sheet left at
// once on resume: the round is booked as the match resumes, and only once
// however often it is resumed.
TEST_F(MatchKeeperKill, RoundEndSavedButNotBookedIsBookedOnceAsItResumes) {
    rules::Match m(3);
    m.newMatch({}, 1);
    while (m.phase() != rules::Phase::roundOver) rules::decide(m, {1, 1});
    write(path_, "koikoi-prefs 1\n");
    ASSERT_TRUE(storage::MatchSave(storage::matchSavePath(path_)).write({1, m}));
    for (int resumes = 0; resumes < 2; ++resumes) {
        storage::PrefsFile prefs(path_);
        storage::MatchKeeper keeper(prefs, storage::matchSavePath(path_));
        ASSERT_TRUE(keeper.resumeSaved());
    }
    {
        storage::PrefsFile prefs(path_);
        storage::MatchKeeper keeper(prefs, storage::matchSavePath(path_));
        ASSERT_TRUE(keeper.resumeSaved());
        keeper.leave();  // the player leaves the sheet through the menu
    }
    const storage::PrefsFile booked(path_);
    EXPECT_EQ(booked.getInt(storage::GameInfo::kGameCount, 0), 1);
    EXPECT_EQ(booked.getText(storage::kBookedRound, ""), "1 1");
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});
}

TEST_F(MatchKeeperKill, ThreeRoundMatchKilledAtEveryWriteStepEndsAsUninterrupted) {
    const Setting settings[] = {{3, 3, 1, true}};
    killAtEveryStep(settings);
    std::printf("[ cut points ] %d\n", cutPoints_);
    EXPECT_GT(cutPoints_, 100);
}

// Longer matches: a 6-round one at every step, a 12-round one at every
// fifth (a minute or two, mostly waiting for the disk: the slow label).
TEST_F(MatchKeeperKillLong, LongMatchesKilledAtEveryWriteStepEndAsUninterrupted) {
    const Setting settings[] = {{8, 6, 2, false}, {21, 12, 0, true, 5}};
    killAtEveryStep(settings);
    std::printf("[ cut points ] %d\n", cutPoints_);
    EXPECT_GT(cutPoints_, 500);
}

}  // namespace
}  // namespace koikoi
