// Preference files someone else planted or damaged: links, a folder, a huge
// sparse file, unreadable counters, a full disk. Each starts the game on what
// can be trusted, loses nothing stored and never writes where it should not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "base/Log.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi {
namespace {

TEST_F(PrefsFileTest, ASaveNeverWritesThroughALinkPlantedBesideTheFile) {
    const std::string victim = (dir_ / "victim.txt").string();
    write(victim, "someone's file");
    // The link sits at the plain temporary name beside the file. A save that simply opened that
    // name for writing would follow it and overwrite the victim.
    fs::create_symlink(victim, path_ + ".tmp");
    {
        storage::PrefsFile prefs(path_);
        prefs.setInt("game_count", 3);
        ASSERT_TRUE(prefs.flush());
    }
    EXPECT_EQ(read(victim), "someone's file");
    // Leaving the victim alone is not enough: the save must still land, so the planted name can't
    // block it either.
    EXPECT_EQ(storage::PrefsFile(path_).getInt("game_count", 0), 3);
}

TEST_F(PrefsFileTest, ALinkedFileIsSavedAtItsTargetAndStaysALink) {
    fs::create_directories(dir_ / "real");
    const std::string target = (dir_ / "real" / "prefs.txt").string();
    write(target, "koikoi-prefs 1\nwin_count=4\n");
    // A relative target is resolved from the folder of the link, not from the working directory.
    // Renaming a new file onto path_ itself would replace the link, so the store has to write
    // where the link leads.
    fs::create_symlink("real/prefs.txt", path_);
    {
        storage::PrefsFile prefs(path_);
        EXPECT_EQ(prefs.getInt("win_count", 0), 4);
        prefs.setInt("win_count", 5);
        ASSERT_TRUE(prefs.flush());
    }
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(read(target), "koikoi-prefs 1\nwin_count=5\n");
    // The listing does not descend into folders, so it shows only that no temporary was left
    // beside the link.
    EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt", "real"}));
}

// Counters hold whole numbers from 0 up, written the one way the game writes
// them; anything else is a damaged line: logged, skipped, the file copied aside.
TEST_F(PrefsFileTest, AnUnreadableCounterIsAMalformedLine) {
    for (const char* value :
         {"abc", "1.5", " 7 ", "+7", "7 ", "-3", "", "99999999999999999999", "0x10"}) {
        // With the folder emptied for each value, the copy gets the plain .damaged name. Left in
        // place, an earlier copy would push the next one to .damaged.2.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string content =
            std::string("koikoi-prefs 1\nwin_count=") + value + "\nscore=12\nname=+7\n";
        write(path_, content);
        base::LogCapture log;
        storage::PrefsFile prefs(path_);
        // The entry has to be absent, not read as 0, so that callers get their own default.
        EXPECT_FALSE(prefs.has("win_count")) << '"' << value << '"';
        EXPECT_EQ(prefs.getInt("score", 0), 12) << value;
        EXPECT_EQ(prefs.getText("name", ""), "+7") << "a text value may hold anything";
        EXPECT_TRUE(log.contains("line 2")) << value << ": " << log.text();
        EXPECT_EQ(read(path_ + ".damaged"), content) << value;
    }
}

// Files of every kind that is not a preference file: what the game starts on,
// where the original ends up and whether it may be saved over.
TEST_F(PrefsFileTest, WhatIsNotAPreferenceFileIsSetAsideOrLeftAlone) {
    struct Case {
        const char* kind;
        std::function<void(const std::string& path)> make;
        const char* logged;
        bool renamedAside;  // else left where it is
        bool savable;
    } cases[] = {
        {"a folder",
         [](const std::string& path) {
             // The file inside makes the folder non-empty, as one holding someone's data would be.
             fs::create_directories(path);
             std::ofstream(path + "/inside") << "keep me";
         },
         "not a regular file", false, false},
        {"a sparse file of a gigabyte",
         [](const std::string& path) {
             std::ofstream(path) << "koikoi-prefs 1\nwin_count=1\n";
             // Growing the file adds a hole that reads as zeros, so a gigabyte in length takes
             // hardly any disk. The start is a valid store, which leaves size as the reason for
             // refusing it.
             fs::resize_file(path, 1ull << 30);
         },
         "larger than", true, true},
        {"a file just over the bound",
         [](const std::string& path) {
             // The value alone is 1048577 bytes, one more than 1 MiB, before the header and the
             // key are counted.
             std::ofstream(path) << "koikoi-prefs 1\nname=" << std::string((1u << 20) + 1, 'x')
                                 << "\n";
         },
         "larger than", true, true},
        {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "not a regular file", false, false},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.make(path_);
        struct stat before {};
        // lstat describes the entry itself without following links. Its inode number then
        // identifies the original wherever it ends up.
        ASSERT_EQ(::lstat(path_.c_str(), &before), 0) << c.kind;
        base::LogCapture log;
        // A plain blocking open of the pipe would wait for a writer that never comes, so for that
        // case it already matters that this constructor returns.
        storage::PrefsFile prefs(path_);
        EXPECT_TRUE(prefs.entries().empty()) << c.kind;
        EXPECT_TRUE(log.contains(c.logged)) << c.kind << ": " << log.text();
        const std::string kept = c.renamedAside ? path_ + ".damaged" : path_;
        struct stat after {};
        ASSERT_EQ(::lstat(kept.c_str(), &after), 0) << c.kind;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.kind << ": moved whole, never copied";
        EXPECT_EQ(after.st_blocks, before.st_blocks) << c.kind << ": a sparse file stays sparse";
        prefs.setInt("game_count", 1);
        // Saving is allowed exactly where the original was moved away. The folder and the pipe
        // still occupy the path, so there the flush must refuse.
        EXPECT_EQ(prefs.flush(), c.savable) << c.kind;
        if (c.savable) {
            EXPECT_EQ(storage::PrefsFile(path_).getInt("game_count", 0), 1) << c.kind;
        }
    }
}

TEST_F(PrefsFileTest, ACopyThatDidNotFitIsRemovedAndTheFileNeverWrittenOver) {
    // The content is 233 bytes against a limit of 64, so a copy breaks off part way. The middle
    // line is what makes the store want a copy.
    const std::string content = "koikoi-prefs 1\nbroken line\nname=" + std::string(200, 'x') + "\n";
    write(path_, content);
    base::LogCapture log;
    // The limit is set before the store is made because the copy is attempted while the file is
    // read.
    FileSizeLimit full(64);
    storage::PrefsFile prefs(path_);
    EXPECT_EQ(prefs.getText("name", "").size(), 200u);
    EXPECT_TRUE(log.contains("could not keep")) << log.text();
    EXPECT_EQ(files(), std::vector<std::string>{"prefs.txt"}) << "no stub of a copy is left";
    prefs.setInt("game_count", 1);
    // Asked twice, because a failed copy has to go on blocking writes: the file still holds the
    // only record of the broken line.
    EXPECT_FALSE(prefs.flush());
    EXPECT_FALSE(prefs.flush());
    EXPECT_EQ(read(path_), content);
}

TEST_F(PrefsFileTest, ASaveThatKeepsFailingIsLoggedOnceUntilItsReasonChanges) {
    base::LogCapture log;
    storage::PrefsFile prefs(path_);
    {
        // The header line alone is 15 bytes, so no save fits in 8 and all five flushes fail for
        // the same reason.
        FileSizeLimit full(8);
        for (int i = 0; i < 5; ++i) {
            prefs.setInt("game_count", i);
            EXPECT_FALSE(prefs.flush());
        }
    }
    // Each log entry ends in a line break, so counting breaks counts entries: one for the missing
    // file and one for five failures.
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 2)
        << "the missing file, one failure: " << log.text();
    // The limit is lifted and the pending value lands. This success also ends the silence, so the
    // same failure below is logged anew as the third entry.
    EXPECT_TRUE(prefs.flush());
    {
        FileSizeLimit full(8);
        prefs.setInt("game_count", 9);
        EXPECT_FALSE(prefs.flush());
    }
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 3)
        << "said again after a success";
}

}  // namespace
}  // namespace koikoi
