// The save file of a match in progress: it restores the match exactly, and
// whatever is wrong with it (damage, another version, cards missing or
// doubled) keeps it aside byte for byte with a log line, offers nothing to
// continue and leaves the preference file alone.
#include "storage/MatchSave.h"

#include <gtest/gtest.h>

#include "base/Log.h"
#include "rules/Autoplay.h"
#include "rules/MatchText.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi {
namespace {

// A match some decisions into its first round.
rules::Match matchUnderWay(std::uint64_t seed, int decisions) {
    // The match depends only on the seed and the number of decisions, so equal arguments give
    // equal matches. The damage test relies on this when it builds the match of seed 5 after 4
    // decisions more than once.
    rules::Match m(seed);
    m.newMatch({}, 1);
    for (int i = 0; i < decisions; ++i) rules::decide(m, {1, 1});
    return m;
}

// Only the first occurrence is replaced. A pattern that isn't found fails the test and returns the
// text unchanged, so a change in the save format can't quietly turn a damage case into a copy of
// the good save.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST_F(PrefsFileTest, SavedMatchComesBackExactlyAndIsGoneOnceRemoved) {
    const rules::Match m = matchUnderWay(11, 7);
    const std::string save = storage::matchSavePath(path_);
    {
        // The writing object goes out of scope before the file is opened again, so what the second
        // object offers can only have come from disk.
        storage::MatchSave file(save);
        EXPECT_FALSE(file.saved());
        ASSERT_TRUE(file.write({42, m}));
    }
    storage::MatchSave again(save);
    ASSERT_TRUE(again.saved());
    EXPECT_EQ(again.saved()->id, 42u);
    // Matches are compared through their text form, which covers whatever writeMatchText writes
    // out.
    EXPECT_EQ(rules::writeMatchText(again.saved()->match), rules::writeMatchText(m));
    // The restored match plays on exactly as the one saved.
    rules::Match original = m, restored = again.saved()->match;
    // Both copies are played on by the same rules. Something the text form left out would pass the
    // comparison above, but shows here as soon as it changes a later decision or deal.
    rules::playToEnd(original, {1, 1});
    rules::playToEnd(restored, {1, 1});
    EXPECT_EQ(rules::writeMatchText(restored), rules::writeMatchText(original));
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt.match"});  // no temporary left

    // Removal has to reach both the object and the disk: the same object offers nothing, the
    // folder is empty, and a fresh object finds nothing either.
    again.remove();
    EXPECT_FALSE(again.saved());
    EXPECT_TRUE(files().empty());
    EXPECT_FALSE(storage::MatchSave(save).saved());
}

TEST_F(PrefsFileTest, DamagedSavedMatchIsKeptAsideAndThePreferencesStayAsTheyWere) {
    const std::string good = storage::writeSaveText({3, matchUnderWay(5, 4)});
    // The first card of the deck line, doubled over the second.
    const auto deck = good.find("\ndeck ") + 6;
    // The cards are cut out as runs of five characters, separator included. Writing the first run
    // twice therefore keeps the line's length and layout, and only the set of cards is wrong.
    const std::string first = good.substr(deck, 5), second = good.substr(deck + 5, 5);
    // The first card of the human's hand, gone from the match.
    std::string oneCardLess = good;
    // The tag is eight characters long with its line break, so the erase starts at the hand's
    // first card and takes that card with its separator.
    oneCardLess.erase(good.find("\nhand 0 ") + 8, 5);
    const rules::Match underWay = matchUnderWay(5, 4);
    // A hand starts with 8 cards, so the difference is what the human has played. With 6 cards
    // left, played is 2 and the case below claims 3 koi-koi calls, the smallest count that cannot
    // be true.
    const int played = 8 - static_cast<int>(underWay.player(0).hand.size());
    rules::Match ended = matchUnderWay(5, 0);
    rules::playToEnd(ended, {1, 1});
    // Apart from the first three and the ended match, each case is the good save with one thing
    // altered, so a refusal points at that one check. The binary case gives its length of 18
    // because a plain C string would stop at the first zero byte.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"the first line alone, unended", "koikoi-save 1"},
        {"not ours", std::string("\x89PNG\r\n\x1a\n\0\0 binary", 18)},
        {"another version", replaced(good, "koikoi-save 1", "koikoi-save 2")},
        {"match text of another version", replaced(good, "koikoi-match 1", "koikoi-match 9")},
        {"no match number", replaced(good, "match_id 3", "match_id x")},
        {"cut off in the middle", good.substr(0, good.size() / 2)},
        {"a card doubled", replaced(good, first + second, first + first)},
        {"a card missing", oneCardLess},
        {"no end line", replaced(good, "\nend", "\n")},
        {"far too large", good + std::string(100000, '#')},
        {"a match that has ended", storage::writeSaveText({3, ended})},
        {"a match number past the largest",
         replaced(good, "match_id 3", "match_id " + std::to_string(storage::kMaxMatchNumber + 1))},
        {"the match number 2^64-1", replaced(good, "match_id 3", "match_id 18446744073709551615")},
        {"more koi-koi calls than cards played",
         replaced(good, "\nkoikoi 0 0 0\n", "\nkoikoi 0 1 " + std::to_string(played + 1) + "\n")},
        {"a pending round not at a round's end",
         replaced(good, "match_id 3\n", "match_id 3\npending_round 3\n" + rules::writeMatchText(underWay))},
        {"a pending round cut off", replaced(good, "match_id 3\n", "match_id 3\npending_round 3\n")},
    };
    const std::string prefsText = "koikoi-prefs 1\ngame_count=9\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(path_, prefsText);
        const std::string save = storage::matchSavePath(path_);
        write(save, c.text);
        // The capture has to exist before the MatchSave, since the damage is logged while the file
        // is being read.
        base::LogCapture log;
        {
            storage::PrefsFile prefs(path_);
            storage::MatchSave file(save);
            EXPECT_FALSE(file.saved());
            EXPECT_TRUE(log.contains("damaged")) << log.text();
            EXPECT_EQ(file.asidePath(), save + ".damaged");
            EXPECT_EQ(prefs.getInt("game_count", 0), 9);
        }
        EXPECT_EQ(read(save + ".damaged"), c.text);
        // Read after the block, so that a write made by the closing preference store would show
        // here too.
        EXPECT_EQ(read(path_), prefsText);
        // The exact listing shows that the save was moved and not copied: its own name is free
        // again and no temporary is left.
        EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt", "prefs.txt.match.damaged"}));
    }
}

TEST_F(PrefsFileTest, ALinkWhereTheSaveGoesIsSetAsideSayingWhatItIs) {
    const std::string save = storage::matchSavePath(path_);
    write(path_ + ".elsewhere", storage::writeSaveText({3, matchUnderWay(5, 4)}));
    // The link is relative, so it resolves inside the test folder. Its target is a whole, valid
    // save, which means it is refused for being a link and not for its content.
    fs::create_symlink("prefs.txt.elsewhere", save);
    base::LogCapture log;
    const storage::MatchSave file(save);
    EXPECT_FALSE(file.saved());
    EXPECT_TRUE(log.contains("is a symbolic link to 'prefs.txt.elsewhere'")) << log.text();
    EXPECT_TRUE(fs::is_symlink(save + ".damaged"));  // the link itself, its target untouched
}

TEST_F(PrefsFileTest, FolderWhereTheSaveGoesIsNeitherMovedNorWrittenOver) {
    const std::string save = storage::matchSavePath(path_);
    fs::create_directories(save);
    base::LogCapture log;
    storage::MatchSave file(save);
    EXPECT_FALSE(file.saved());
    // Two different matches are tried, so the refusal has to hold for later saves as well as for
    // the first.
    EXPECT_FALSE(file.write({1, matchUnderWay(2, 1)}));
    EXPECT_FALSE(file.write({1, matchUnderWay(2, 2)}));
    EXPECT_TRUE(log.contains("not written over")) << log.text();
    EXPECT_TRUE(log.contains("not ours to replace")) << log.text();
    // The folder is empty, so a plain filesystem remove would delete it. The next line checks that
    // remove() tells a folder from a save.
    file.remove();
    EXPECT_TRUE(fs::is_directory(save));
}

}  // namespace
}  // namespace koikoi
