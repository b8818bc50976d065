// What the game writes it can read back: every limit the readers keep (the
// preference file's size, its counters and keys, the match number, the
// koi-koi calls of a saved match) is kept by the writers, so a write past one
// is refused with a log line and the old file stays.
#include <gtest/gtest.h>

#include <climits>

#include "base/Log.h"
#include "rules/Autoplay.h"
#include "rules/MatchText.h"
#include "storage/Keys.h"
#include "storage/MatchKeeper.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi {
namespace {

constexpr const char* kStored = "koikoi-prefs 1\ngame_count=503\n";

TEST_F(PrefsFileTest, WhatThePreferenceFileWouldNotReadBackIsNeverWritten) {
    // The header, "game_count=503\n" and "k=" with its newline: what is left
    // of the size the file is read up to.
    const std::size_t room = (1u << 20) - std::string(kStored).size() - 3;
    struct Case {
        const char* what;
        std::string key, value;
        bool kept;
    } cases[] = {
        {"a counter below zero", storage::GameInfo::kWinCount, "-1", false},
        {"a counter that is no number", storage::GameInfo::kKoiKoiCount, "12a", false},
        {"a counter at the largest int", storage::GameInfo::kWinCount, std::to_string(INT_MAX), true},
        {"an empty key", "", "1", false},
        {"a text filling the file to its limit", "k", std::string(room, 'x'), true},
        {"a text one byte past it", "k", std::string(room + 1, 'x'), false},
        {"a text escaped past it", "k", std::string(room / 2 + 1, '='), false},
        {"control bytes", "k", std::string("\x01\n\r\t\\=", 6), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(path_, kStored);
        base::LogCapture log;
        {
            storage::PrefsFile prefs(path_);
            prefs.setText(c.key, c.value);
            EXPECT_EQ(prefs.getText(c.key).has_value(), c.kept);
            EXPECT_EQ(log.contains("not keeping"), !c.kept) << log.text();
            EXPECT_TRUE(prefs.flush());
        }
        const storage::PrefsFile again(path_);
        EXPECT_TRUE(again.asidePath().empty());
        EXPECT_EQ(again.getInt(storage::GameInfo::kGameCount, 0), 503);
        EXPECT_EQ(again.getText(c.key), c.kept ? std::optional(c.value) : std::nullopt);
        EXPECT_FALSE(log.contains("skipped")) << log.text();
        EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});
    }
    // The integer setter keeps to the same rule.
    storage::PrefsFile prefs(path_);
    base::LogCapture log;
    prefs.setInt(storage::GameInfo::kGameCount, -5);
    EXPECT_EQ(prefs.getInt(storage::GameInfo::kGameCount, 0), 503);
}

rules::Match roundUnderWay(std::uint64_t seed) {
    rules::Match m(seed);
    m.newMatch({}, 1);
    while (m.phase() != rules::Phase::play || m.player(0).hand.size() > 5 || m.actor() != 0)
        rules::decide(m, {1, 1});
    return m;
}

TEST_F(PrefsFileTest, ASaveThatWouldNotReadBackIsRefusedAndTheOldOneStays) {
    const rules::Match m = roundUnderWay(4);
    storage::MatchSave save(storage::matchSavePath(path_));
    ASSERT_TRUE(save.write({storage::kMaxMatchNumber, m}));
    const std::string largest = read(storage::matchSavePath(path_));
    base::LogCapture log;
    EXPECT_FALSE(save.write({storage::kMaxMatchNumber + 1, m}));
    EXPECT_TRUE(log.contains("would not read back")) << log.text();
    EXPECT_EQ(read(storage::matchSavePath(path_)), largest);
    const storage::MatchSave again(storage::matchSavePath(path_));
    ASSERT_TRUE(again.saved());
    EXPECT_EQ(again.saved()->id, storage::kMaxMatchNumber);
}

// A match with as many koi-koi calls as the reader takes, played on to its
// end: every save on the way reads back, so Continue is never lost.
TEST_F(PrefsFileTest, KoiKoiCallsAtTheReadersLimitPlayOnToTheMatchsEnd) {
    for (const std::uint64_t seed : {4u, 9u, 21u}) {
        SCOPED_TRACE(seed);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const rules::Match m = roundUnderWay(seed);
        const std::string calls = std::to_string(8 - m.player(0).hand.size());
        std::string text = rules::writeMatchText(m);
        const auto at = text.find("\nkoikoi 0 0 0\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 14, "\nkoikoi 0 1 " + calls + "\n");
        write(storage::matchSavePath(path_), "koikoi-save 1\nmatch_id 1\n" + text);
        base::LogCapture log;
        {
            storage::PrefsFile prefs(path_);
            storage::MatchKeeper keeper(prefs, storage::matchSavePath(path_));
            ASSERT_TRUE(keeper.resumeSaved()) << log.text();
            rules::Match match = *keeper.saved();
            for (;;) {
                const rules::Phase phase = match.phase();
                if (match.actor() == 0 || phase == rules::Phase::roundOver ||
                    phase == rules::Phase::matchOver) {
                    keeper.atDecisionPoint(match);
                    if (phase != rules::Phase::matchOver) {
                        const storage::MatchSave reread(storage::matchSavePath(path_) );
                        ASSERT_TRUE(reread.saved()) << log.text();
                        ASSERT_EQ(rules::writeMatchText(reread.saved()->match),
                                  rules::writeMatchText(match));
                    }
                }
                if (phase == rules::Phase::matchOver) break;
                rules::decide(match, {1, 1});
            }
        }
        EXPECT_FALSE(log.contains("would not read back")) << log.text();
        EXPECT_EQ(storage::PrefsFile(path_).getInt(storage::GameInfo::kGameCount, 0), 3);
    }
}

// Plays seed 3's match (three rounds) on the store at `path`, handing every
// decision point to a keeper as the table does; true when a match was kept.
bool playKeptMatch(const std::string& path) {
    storage::PrefsFile prefs(path);
    storage::MatchKeeper keeper(prefs, storage::matchSavePath(path));
    keeper.startNew();
    rules::Match match(3);
    match.newMatch({}, 1);
    bool everKept = false;
    for (;;) {
        const rules::Phase phase = match.phase();
        if (match.actor() == 0 || phase == rules::Phase::roundOver ||
            phase == rules::Phase::matchOver) {
            keeper.atDecisionPoint(match);
            // A round's end is handed over at its booking and again at its sheet.
            if (phase == rules::Phase::roundOver) keeper.atDecisionPoint(match);
            everKept = everKept || fs::exists(storage::matchSavePath(path));
        }
        if (phase == rules::Phase::matchOver) return everKept;
        rules::decide(match, {1, 1});
    }
}

// The booking marker names the last match booked; the next match's number
// is one more, so a marker at the largest number keeps no match (its rounds
// are still booked, once), and one past it reads as nothing booked.
TEST_F(PrefsFileTest, MatchNumbersNeverWrapRoundSoNoRoundIsBookedTwice) {
    const struct {
        std::string marker;
        bool kept;
        std::string after;
    } cases[] = {
        {std::to_string(storage::kMaxMatchNumber - 1) + " 3", true, std::to_string(storage::kMaxMatchNumber) + " 3"},
        {std::to_string(storage::kMaxMatchNumber) + " 3", false, std::to_string(storage::kMaxMatchNumber) + " 3"},
        {"18446744073709551615 3", true, "1 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marker);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(path_, "koikoi-prefs 1\nbooked_round=" + c.marker + "\n");
        EXPECT_EQ(playKeptMatch(path_), c.kept);
        const storage::PrefsFile booked(path_);
        EXPECT_EQ(booked.getInt(storage::GameInfo::kGameCount, 0), 3);
        EXPECT_EQ(booked.getText(storage::kBookedRound, ""), c.after);
        fs::remove(path_ + ".damaged");  // a marker past the largest is damaged: next test
        EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});
    }
}

// A damaged marker reads as nothing booked. It is logged once, as the file
// is read, not at each of its reads in a match; the next save writes a sound
// marker in its place, keeps every other line, and the file as it was is
// kept aside.
TEST_F(PrefsFileTest, ADamagedBookingMarkerIsLoggedOnceAndMendedByTheNextSave) {
    for (const std::string marker : {"18446744073709551615 3", "7", "7 0", "7 -3", "x 3", "7 3 1"}) {
        SCOPED_TRACE(marker);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string stored = std::string(kStored) + "booked_round=" + marker + "\n";
        write(path_, stored);
        {
            base::LogCapture log;
            playKeptMatch(path_);
            const std::string& text = log.text();
            std::size_t reports = 0;
            for (auto at = text.find("booked_round holds"); at != std::string::npos;
                 at = text.find("booked_round holds", at + 1))
                ++reports;
            EXPECT_EQ(reports, 1u) << text;
        }
        EXPECT_EQ(read(path_ + ".damaged"), stored);
        base::LogCapture again;
        const storage::PrefsFile mended(path_);
        EXPECT_EQ(mended.getInt(storage::GameInfo::kGameCount, 0), 503 + 3);
        EXPECT_EQ(mended.getText(storage::kBookedRound, ""), "1 3");
        EXPECT_EQ(again.text(), "") << "the mended file is read without a word";
        EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt", "prefs.txt.damaged"}));
    }
}

}  // namespace
}  // namespace koikoi
