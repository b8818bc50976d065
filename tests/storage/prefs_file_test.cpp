/*
 * Checks the preference store against real files: reading, escaping, setting damaged input aside,
 * and replacing the file safely. Most tests write a file or fill a store, let that store go out of
 * scope, which saves pending changes, and then open a second store on the same path to see what
 * reached the disk. The fixture gives each of them its own folder, whose exact listing shows
 * whether a temporary or a copy was left behind. Log captures are set up before the store whose
 * messages they check, because reading happens as the store is made. The last test works on a
 * system file instead and needs no folder.
 */
#include "storage/PrefsFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Log.h"
#include "storage/prefs_file_fixture.h"
#include "storage/RoundBooking.h"
#include "storage/Statistics.h"

namespace koikoi {
namespace {

TEST_F(PrefsFileTest, ValuesRoundTripThroughTheFile) {
    // The entries aim at what the line format itself uses: the separator inside a key and a value,
    // line breaks, backslashes (one at the very end), control bytes, and spaces at both ends that
    // trimming would lose.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"is_sound_effect_on", "False"},
        {"with=equals", "a=b==c"},
        {"multi", "line one\nline two\r\n"},
        {"backslash\\key", "C:\\path\\x41\\"},
        {"tabs", "\t\x01\x7f end"},
        {"unicode", "こいこい 花見酒"},
        {"empty", ""},
        {"  spaced  ", "  both sides  "},
    };
    {
        base::LogCapture log;
        storage::PrefsFile prefs(path_);
        for (const auto& [k, v] : entries) prefs.setText(k, v);
        // Negative numbers are fine under a key that isn't one of the game's counters;
        // win_count=-3 would be dropped as malformed on reading.
        prefs.setInt("some_number", -42);
        ASSERT_TRUE(prefs.flush());
    }
    base::LogCapture log;
    storage::PrefsFile again(path_);
    for (const auto& [k, v] : entries) EXPECT_EQ(again.getText(k), v) << k;
    EXPECT_EQ(again.getInt("some_number", 0), -42);
    // The extra one is some_number. An exact count also shows that no value with a line break was
    // split into further entries.
    EXPECT_EQ(again.entries().size(), entries.size() + 1);
    EXPECT_FALSE(log.contains("malformed"));
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});  // no temporary left
}

TEST_F(PrefsFileTest, AStoreFromBeforeTheStrengthCountersReadsWithWhatItHas) {
    // Written before the counters per strength: Master's matches only.
    write(path_, "koikoi-prefs 1\nround_count=7\ngame_count=21\ngain_score=40\nmaster_match_count=2\n"
                 "master_win_count=1\ncomputer_level=1\n");
    {
        base::LogCapture log;
        storage::PrefsFile prefs(path_);
        EXPECT_FALSE(log.contains("malformed"));
        EXPECT_FALSE(log.contains("damaged"));
        EXPECT_EQ(prefs.getInt(storage::GameInfo::kRoundCount, 0), 7);
        // The screen's rows per strength: matches, won, rounds, points.
        const std::vector<std::string> shown = {"0", "0", "0", "0", "0", "0", "0", "0",
                                                "0", "0", "0", "0", "2", "1", "0", "0"};
        // There are sixteen rows, four for each of four strengths. Master comes last, so its 2
        // matches and 1 win from the old file appear at rows 12 and 13, and counters the file
        // lacks read as 0.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(storage::statisticsValueText(prefs, storage::kFirstLevelRow + i), shown[static_cast<std::size_t>(i)]) << i;
        // One won round of 6 points at strength 1 is booked into a store that had no such
        // counters, so they have to start from 0.
        storage::recordLevelRound(prefs, 1, true, 6);
        ASSERT_TRUE(prefs.flush());
    }
    storage::PrefsFile again(path_);
    // The overall gain stays at 40 and does not become 46: this call adds to the counters of the
    // strength only.
    EXPECT_EQ(again.getInt(storage::GameInfo::kGainScore, 0), 40);
    EXPECT_EQ(again.getInt(storage::GameInfo::kMasterMatchCount, 0), 2);
    EXPECT_EQ(again.getInt(storage::kLevelStatisticsKeys[1].rounds, 0), 1);
    EXPECT_EQ(again.getInt(storage::kLevelStatisticsKeys[1].points, 0), 6);
}

TEST_F(PrefsFileTest, EscapesAreStableText) {
    // The separator and the backslash get a backslash in front, while the line break becomes its
    // two-digit hex code. The input of 7 characters grows to 12.
    EXPECT_EQ(storage::PrefsFile::escape("a=b\\c\nd"), "a\\=b\\\\c\\x0Ad");
    std::string out;
    // In turn: nothing after the backslash, an unknown letter, one hex digit where two are needed,
    // and two characters that aren't hex digits.
    for (const char* bad : {"\\", "\\q", "\\x4", "\\xZZ"})
        EXPECT_FALSE(storage::PrefsFile::unescape(bad, out)) << bad;
    // Read from the left, the hex code 41 gives A, the escaped separator gives = and the doubled
    // backslash gives one backslash.
    EXPECT_TRUE(storage::PrefsFile::unescape("\\x41\\=\\\\", out));
    EXPECT_EQ(out, "A=\\");
}

TEST_F(PrefsFileTest, MissingFileStartsOnDefaultsAndWritesNothingUntilAsked) {
    base::LogCapture log;
    {
        storage::PrefsFile prefs(path_);
        EXPECT_TRUE(prefs.entries().empty());
        EXPECT_EQ(prefs.getText("is_card_tip_on", "True"), "True");
        // True means that nothing is left unsaved, not that a file exists. The listing after the
        // block shows that closing the store created none either.
        EXPECT_TRUE(prefs.flush());
    }
    EXPECT_TRUE(files().empty());
}

TEST_F(PrefsFileTest, UnsavedChangesAreWrittenWhenTheStoreCloses) {
    {
        // There is no flush here on purpose: the destructor has to do the saving.
        storage::PrefsFile prefs(path_);
        prefs.setInt("win_count", 3);
    }
    storage::PrefsFile again(path_);
    EXPECT_EQ(again.getInt("win_count", 0), 3);
}

TEST_F(PrefsFileTest, DamagedFileIsKeptAsideAndTheGameStartsOnDefaults) {
    const std::string garbage = std::string("\x89PNG\r\n\x1a\n\0\0 binary", 18);
    // The second round finds .damaged already taken and must move on to .damaged.2. Reusing the
    // first name would destroy the earlier copy.
    for (int round = 1; round <= 2; ++round) {
        write(path_, garbage);
        base::LogCapture log;
        storage::PrefsFile prefs(path_);
        EXPECT_TRUE(prefs.entries().empty());
        EXPECT_TRUE(log.contains("damaged"));
        const std::string aside = path_ + (round == 1 ? ".damaged" : ".damaged.2");
        EXPECT_EQ(prefs.asidePath(), aside);
        EXPECT_EQ(read(aside), garbage);  // kept byte for byte, never overwritten
        // Saving is allowed again because the original has been moved away. In the next round the
        // garbage replaces this file.
        prefs.setText("is_koi_double_on", "False");
        ASSERT_TRUE(prefs.flush());
    }
    EXPECT_EQ(read(path_ + ".damaged"), garbage);
    storage::PrefsFile again(path_);
    EXPECT_EQ(again.getText("is_koi_double_on", ""), "False");
}

TEST_F(PrefsFileTest, MalformedLinesAreSkippedAndTheRestKept) {
    const std::string content =
        "koikoi-prefs 1\n"
        "game_count=5\n"
        "no separator here\n"
        "=empty key\n"
        "bad\\qescape=1\n"
        "\n"
        "win_count=2\r\n"
        "tail=\\x4";
    write(path_, content);
    base::LogCapture log;
    storage::PrefsFile prefs(path_);
    EXPECT_EQ(prefs.getInt("game_count", 0), 5);
    // The line ends in a carriage return and a line break. The carriage return has to be dropped
    // first, since a counter with anything after its digits counts as malformed.
    EXPECT_EQ(prefs.getInt("win_count", 0), 2);
    EXPECT_EQ(prefs.entries().size(), 2u);
    EXPECT_TRUE(log.contains("line 3"));
    EXPECT_TRUE(log.contains("line 4"));
    EXPECT_TRUE(log.contains("line 5"));
    EXPECT_TRUE(log.contains("line 8"));
    EXPECT_EQ(read(path_ + ".damaged"), content);  // a copy of what could not be read
    EXPECT_EQ(read(path_), content);               // the file itself is untouched until a flush
}

TEST_F(PrefsFileTest, CleanedStoreIsWrittenBackSoTheCopyIsMadeOnce) {
    // The first store drops the broken line and writes the cleaned text as it closes, though no
    // value was set. The second then reads a good file and copies nothing; without that write-back
    // it would add a .damaged.2.
    write(path_, "koikoi-prefs 1\nscore=4\nbroken\n");
    base::LogCapture log;
    { storage::PrefsFile prefs(path_); }
    { storage::PrefsFile prefs(path_); }
    EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt", "prefs.txt.damaged"}));
    EXPECT_EQ(read(path_), "koikoi-prefs 1\nscore=4\n");
}

TEST_F(PrefsFileTest, FailedWriteLeavesTheOldFileWhole) {
    {
        storage::PrefsFile prefs(path_);
        prefs.setText("select_month", "1");
        ASSERT_TRUE(prefs.flush());
    }
    const std::string before = read(path_);
    base::LogCapture log;
    {
        storage::PrefsFile prefs(path_);
        prefs.setText("select_month", "2");
        {
            // The limit holds only inside this block, so the same store can be asked again once
            // there is room.
            FileSizeLimit full(8);  // as if the disk were full
            EXPECT_FALSE(prefs.flush());
        }
        EXPECT_TRUE(log.contains("saving")) << log.text();
        // The old content survives because the failed write went to a temporary and the rename
        // never took place.
        EXPECT_EQ(read(path_), before);
        EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});  // the temporary is gone
        EXPECT_TRUE(prefs.flush());  // the change is still pending and lands now
    }
    EXPECT_EQ(storage::PrefsFile(path_).getText("select_month", ""), "2");
}

// The browser copies the folder to lasting storage after each save: it must
// hear of every write that reached the file, and only of those.
TEST_F(PrefsFileTest, SavedHookRunsAfterEachWriteThatLandedOnly) {
    storage::PrefsFile prefs(path_);
    int saves = 0;
    std::string onDisk;
    // The hook reads the file itself at the moment it is called, so onDisk shows whether the new
    // content was already in place by then.
    prefs.setOnSaved([&] {
        ++saves;
        onDisk = read(path_);
    });
    EXPECT_TRUE(prefs.flush());  // nothing changed: nothing written
    EXPECT_EQ(saves, 0);
    prefs.setText("game_count", "1");
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(saves, 1);
    EXPECT_NE(onDisk.find("game_count=1"), std::string::npos);  // the file is complete when told
    prefs.setText("game_count", "2");
    {
        FileSizeLimit full(8);  // the next write fails
        EXPECT_FALSE(prefs.flush());
    }
    EXPECT_EQ(saves, 1);
    // The failed change was kept and is written now, which brings the hook's count to 2. Nothing
    // may stay pending at the end of this test: the hook refers to saves and onDisk, and both are
    // destroyed before prefs.
    ASSERT_TRUE(prefs.flush());
    EXPECT_EQ(saves, 2);
    EXPECT_NE(onDisk.find("game_count=2"), std::string::npos);
}

TEST_F(PrefsFileTest, StaleTemporaryFromACrashIsIgnoredAndReplaced) {
    {
        storage::PrefsFile prefs(path_);
        prefs.setInt("score", 9);
    }
    // Two leftovers are planted, one under the plain temporary name and one with a suffix. Neither
    // may be read in place of the real file, and the flush has to clear away both.
    write(path_ + ".tmp", "koikoi-prefs 1\nscore=half-writ");
    write(path_ + ".tmp-a1B2c3", "koikoi-prefs 1\nscore=half-writ");
    storage::PrefsFile prefs(path_);
    EXPECT_EQ(prefs.getInt("score", 0), 9);
    prefs.setInt("score", 10);
    EXPECT_TRUE(prefs.flush());
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"});
}

TEST_F(PrefsFileTest, FlushReplacesTheFileByRename) {
    {
        storage::PrefsFile prefs(path_);
        prefs.setInt("score", 1);
    }
    // The rename puts the finished file in place while the old one still exists. Two files that
    // exist together cannot share an inode number, so a different number proves the replacement.
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    storage::PrefsFile prefs(path_);
    prefs.setInt("score", 2);
    ASSERT_TRUE(prefs.flush());
    struct stat after {};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    // A new inode: the old file was never opened for writing.
    EXPECT_NE(before.st_ino, after.st_ino);
    // The new file is readable and writable by its owner alone.
    EXPECT_EQ(after.st_mode & 0777, 0600u);
}

TEST_F(PrefsFileTest, FileThatCannotBeKeptAsideIsNeverWrittenOver) {
    if (::geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind root";
    write(path_, "not a preference file");
    // Without write permission on the folder the file can still be read, but it can't be renamed
    // and nothing can be created beside it, so neither a move nor a copy can succeed.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    base::LogCapture log;
    storage::PrefsFile prefs(path_);
    prefs.setInt("score", 3);
    // The store was changed, yet it has to refuse, because saving would destroy the only copy of
    // content it could not read.
    EXPECT_FALSE(prefs.flush());
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(read(path_), "not a preference file");
}

}  // namespace
}  // namespace koikoi

namespace koikoi {
namespace {

// A file that exists but can neither be parsed nor moved (the kernel's
// version text): the store starts on defaults and refuses to write.
TEST(PrefsFileUnmovable, IsLeftAloneAndNeverWrittenOver) {
    const std::string path = "/proc/version";
    // The path exists only where the proc filesystem is mounted, so the test is skipped elsewhere.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no /proc here";
    base::LogCapture log;
    storage::PrefsFile prefs(path);
    EXPECT_TRUE(prefs.entries().empty());
    EXPECT_TRUE(log.contains("could not keep"));
    prefs.setInt("score", 3);
    EXPECT_FALSE(prefs.flush());
    EXPECT_TRUE(log.contains("not writing"));
    // The path of the set-aside file stays empty when nothing was moved or copied, so a caller
    // can't point the player to a file that isn't there.
    EXPECT_TRUE(prefs.asidePath().empty());
}

}  // namespace
}  // namespace koikoi
