// One game at a time on a store: the lock beside it, the read-only store a
// second copy opens (it writes, moves and removes nothing), temporaries
// removed only when their maker is gone, and store names up to the longest a
// file may have.
#include "storage/StoreLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "base/Log.h"
#include "rules/Autoplay.h"
#include "storage/AtomicFile.h"
#include "storage/MatchKeeper.h"
#include "storage/PrefsFile.h"
#include "storage/prefs_file_fixture.h"

namespace koikoi {
namespace {

// A child process that holds the store's lock until it is killed.
pid_t holdInChild(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const storage::StoreLock lock(path);
        const char owned = lock.owned() ? '1' : '0';
        (void)!::write(ready[1], &owned, 1);
        for (;;) ::pause();
    }
    char owned = 0;
    (void)!::read(ready[0], &owned, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return owned == '1' ? child : -1;
}

void killAndReap(pid_t child) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

TEST_F(PrefsFileTest, OneCopyAtATimeOwnsTheStoreAndAKilledOneLetsGo) {
    base::LogCapture log;
    {
        const storage::StoreLock first(path_);
        EXPECT_TRUE(first.owned());
        const storage::StoreLock second(path_);
        EXPECT_FALSE(second.owned());
        EXPECT_TRUE(log.contains("already open in another window")) << log.text();
    }
    const pid_t child = holdInChild(path_);
    ASSERT_GT(child, 0);
    EXPECT_FALSE(storage::StoreLock(path_).owned());
    // Another store in the same folder is not held.
    EXPECT_TRUE(storage::StoreLock(path_ + "2").owned());
    killAndReap(child);
    EXPECT_TRUE(storage::StoreLock(path_).owned());
}

using Snapshot = std::map<std::string, std::string>;
Snapshot snapshot(const fs::path& dir) {
    Snapshot files;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        files[e.path().filename()] = s.str();
    }
    return files;
}

TEST_F(PrefsFileTest, AStoreOpenedReadOnlyWritesMovesAndRemovesNothing) {
    rules::Match m(6);
    m.newMatch({}, 1);
    while (m.phase() != rules::Phase::roundOver) rules::decide(m, {1, 1});
    const std::string roundEnd = storage::writeSaveText({5, m});
    const struct {
        const char* what;
        std::string prefs, save;
    } cases[] = {
        // The owner would set a copy aside, write the store back cleaned,
        // book the saved round's end and remove the temporary.
        {"a malformed line, a round end unbooked", "koikoi-prefs 1\ngame_count=2\n=x\n", roundEnd},
        // The owner would set both aside.
        {"damaged files", "no header\n", "koikoi-save 1\nmatch_id 0\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        write(path_, c.prefs);
        write(storage::matchSavePath(path_), c.save);
        write(path_ + ".tmp-Ab12Cd", "left by a crash");
        const Snapshot before = snapshot(dir_);
        base::LogCapture log;
        {
            storage::PrefsFile prefs(path_, storage::PrefsFile::Access::readOnly);
            storage::MatchKeeper keeper(prefs, storage::matchSavePath(path_), true);
            prefs.setInt("game_count", 40);
            rules::Match played(8);
            keeper.startNew();
            played.newMatch({}, 1);
            rules::playToEnd(played, {1, 1});
            keeper.atDecisionPoint(m);
            keeper.atDecisionPoint(played);
            EXPECT_FALSE(prefs.flush());
            EXPECT_EQ(keeper.failureNotices(), 0);  // the title says why instead
        }
        EXPECT_EQ(snapshot(dir_), before);
        EXPECT_TRUE(log.contains("already open in another window")) << log.text();
    }
}

TEST_F(PrefsFileTest, OnlyTemporariesWhoseMakerIsGoneAreRemoved) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string alive = std::to_string(::getppid());
    for (const std::string& name : std::vector<std::string>{"prefs.txt.tmp", "prefs.txt.tmp-Ab12Cd", "prefs.txt.tmp-" + std::to_string(gone) + "-Ab12Cd",
          "prefs.txt.tmp-" + alive + "-Ab12Cd", "prefs.txt.tmpfile", "prefs.txt.tmp-x-Ab12Cd"})
        write((dir_ / name).string(), "part of a save");
    write(path_, "koikoi-prefs 1\n");
    const storage::PrefsFile prefs(path_);
    EXPECT_EQ(files(), (std::vector<std::string>{"prefs.txt", "prefs.txt.tmp-" + alive + "-Ab12Cd",
                                                 "prefs.txt.tmp-x-Ab12Cd", "prefs.txt.tmpfile"}));
}

TEST_F(PrefsFileTest, StoreNamesUpToTheLongestFileNameAreSavedWithEverythingBesideThem) {
    rules::Match m(2);
    m.newMatch({}, 1);
    rules::decide(m, {1, 1});
    for (const std::size_t length : {200u, 244u, 245u, 250u, 255u}) {
        SCOPED_TRACE(length);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string path = (dir_ / std::string(length, 'p')).string();
        base::LogCapture log;
        {
            const storage::StoreLock lock(path);
            EXPECT_TRUE(lock.owned());
            storage::PrefsFile prefs(path);
            prefs.setInt("game_count", 3);
            EXPECT_TRUE(prefs.flush()) << log.text();
            storage::MatchSave save(storage::matchSavePath(path));
            EXPECT_TRUE(save.write({1, m})) << log.text();
            EXPECT_TRUE(save.write({2, m})) << log.text();
        }
        EXPECT_EQ(storage::PrefsFile(path).getInt("game_count", 0), 3);
        const storage::MatchSave again(storage::matchSavePath(path));
        ASSERT_TRUE(again.saved());
        EXPECT_EQ(again.saved()->id, 2u);
        // The store, its lock and its saved match; no temporary is left.
        EXPECT_EQ(files().size(), 3u);
        // Two long names alike up to their last byte keep apart.
        std::string other = path;
        other.back() = 'q';
        EXPECT_NE(storage::matchSavePath(other), storage::matchSavePath(path));
    }
}

}  // namespace
}  // namespace koikoi
