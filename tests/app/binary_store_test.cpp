// Copies of the game on one preference store, as a player and a script
// start them: copies side by side book every round of the one that owns the
// store and the others write nothing; a copy started while another holds the
// store leaves every file as it was; --prefs naming some other file leaves it
// alone.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "storage/Keys.h"
#include "storage/MatchSave.h"
#include "storage/PrefsFile.h"
#include "storage/StoreLock.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

using test::slurp;
namespace fs = std::filesystem;

constexpr const char* kAlreadyOpen = "already open in another window";

// The shell command of one headless match played by the autoplayer on `prefs`.
std::string autoplayCommand(const std::string& prefs, int seed, const std::string& err) {
    return std::string("env -u DISPLAY SDL_AUDIODRIVER=dummy ") + KOIKOI_BINARY +
           " --headless --fast --autoplay --screen table --seed " + std::to_string(seed) + " --prefs " +
           prefs + " >/dev/null 2>" + err + " </dev/null";
}

int exitStatus(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::map<std::string, std::string> snapshot(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir)) files[e.path().filename()] = slurp(e.path());
    return files;
}

TEST(BinaryStore, CopiesSideBySideBookEveryRoundOfTheOwnerAndTheOthersWriteNothing) {
    test::TempDir dir;
    const std::string prefs = dir.file("p.txt");
    constexpr int kCopies = 6;
    std::string all = "status=0; ";
    for (int i = 0; i < kCopies; ++i)
        all += "( " + autoplayCommand(prefs, i + 1, dir.file("err" + std::to_string(i))) +
               " || echo failed >>" + dir.file("failed") + " ) & ";
    ASSERT_EQ(exitStatus("bash -c '" + all + "wait'"), 0);
    EXPECT_FALSE(fs::exists(dir.file("failed"))) << slurp(dir.file("failed"));
    int owners = 0;
    for (int i = 0; i < kCopies; ++i)
        if (slurp(dir.file("err" + std::to_string(i))).find(kAlreadyOpen) == std::string::npos) ++owners;
    ASSERT_GE(owners, 1);
    // Three rounds a match, every one of each owner's, none of the others'.
    const storage::PrefsFile booked(prefs);
    EXPECT_EQ(booked.getInt(storage::GameInfo::kGameCount, 0), 3 * owners) << owners << " owners";
    EXPECT_EQ(booked.getInt(storage::GameInfo::kRoundCount, 0), owners);
    EXPECT_FALSE(fs::exists(storage::matchSavePath(prefs)));
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST(BinaryStore, WhileAnotherCopyHoldsTheStoreEveryFileStaysAsItWas) {
    test::TempDir dir;
    const std::string prefs = dir.file("p.txt");
    // What an owner would change: a malformed line it repairs, a saved match
    // it drops for the new one, a temporary a crash left.
    test::TempDir source;
    ASSERT_EQ(exitStatus(std::string("env -u DISPLAY SDL_AUDIODRIVER=dummy ") + KOIKOI_BINARY +
                         " --headless --fast --screen table --seed 4 --prefs " + source.file("p.txt") +
                         " --screenshot " + source.file("s.png") + " --at 20 >/dev/null 2>&1"),
              0);
    fs::copy_file(storage::matchSavePath(source.file("p.txt")), storage::matchSavePath(prefs));
    {
        std::ofstream(prefs) << "koikoi-prefs 1\ngame_count=12\nbroken\\line\n";
        std::ofstream(prefs + ".tmp-Ab12Cd") << "left by a crash";
    }
    const storage::StoreLock held(prefs);
    ASSERT_TRUE(held.owned());
    const auto before = snapshot(dir.path());
    const std::string err = dir.file("err.txt");
    EXPECT_EQ(exitStatus(autoplayCommand(prefs, 2, err)), 0);
    const std::string said = slurp(err);
    fs::remove(err);
    EXPECT_EQ(snapshot(dir.path()), before);
    EXPECT_NE(said.find(kAlreadyOpen), std::string::npos) << said;
    // A simulation is refused outright.
    EXPECT_EQ(exitStatus(std::string("env -u DISPLAY ") + KOIKOI_BINARY + " --simulate 2 --prefs " + prefs +
                         " >/dev/null 2>" + err),
              2);
    EXPECT_NE(slurp(err).find("open in another copy"), std::string::npos) << slurp(err);
}

TEST(BinaryStore, PrefsNamingAFileThatIsNoPreferenceFileLeavesItAlone) {
    const struct {
        const char* what;
        std::string text;
        int status;
        bool leftAlone;
    } cases[] = {
        {"notes", "shopping: rice, miso\nphone the landlord\n", 2, true},
        {"binary", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), 2, true},
        {"a setting line without the header (repaired as damaged)", "game_count=5\n", 0, false},
        {"empty (taken as an empty store)", "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string file = dir.file("notes.txt");
        { std::ofstream(file, std::ios::binary) << c.text; }
        for (const char* mode : {" --headless --fast --autoplay --screen table", " --simulate 1"}) {
            SCOPED_TRACE(mode);
            const std::string err = dir.file("err.txt");
            const int status = exitStatus(std::string("env -u DISPLAY SDL_AUDIODRIVER=dummy ") + KOIKOI_BINARY + mode +
                                          " --prefs " + file + " >/dev/null 2>" + err);
            EXPECT_EQ(status, c.status) << slurp(err);
            if (!c.leftAlone) break;
            EXPECT_NE(slurp(err).find("not a preference file"), std::string::npos) << slurp(err);
            fs::remove(err);
            EXPECT_EQ(slurp(file), c.text);
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
        }
    }
}

}  // namespace
}  // namespace koikoi::app
