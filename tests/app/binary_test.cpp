// The koikoi binary as a user and a script run it: help, bad options, a
// headless screenshot, --set into the preference file, no display, the
// version, and assets that are not where they should be.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "engine/sdl/PixelImage.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

// A status of -1 means the command did not end by a normal exit, so it equals none of the statuses
// the tests expect.
struct Outcome {
    int status = -1;
    std::string out, err;
};

using test::slurp;

// Runs the binary with arguments (and environment changes in front, as `env` takes them).
Outcome run(const test::TempDir& dir, const std::string& args, const std::string& env = "") {
    // Each run in the same folder overwrites these two files, which is why their text is read into
    // the Outcome before returning.
    const std::string out = dir.file("stdout.txt"), err = dir.file("stderr.txt");
    // `env` takes both forms the tests pass: "-u NAME" removes a variable and "NAME=value" sets
    // one. The shell splits the line at blanks and nothing is quoted, so paths must not contain
    // any. The dummy audio driver removes the need for a sound device.
    const std::string command = "env " + env + " SDL_AUDIODRIVER=dummy " + KOIKOI_BINARY + " " + args + " >" + out +
                                " 2>" + err + " </dev/null";
    const int raw = std::system(command.c_str());
    Outcome r;
    // system() returns a wait status, not an exit code. A crash comes back as -1 or as 128 plus
    // the signal number, depending on whether the shell stays in between; neither passes for 0, 1
    // or 2.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

TEST(Binary, HelpAndBadCommandLines) {
    test::TempDir dir;
    const Outcome help = run(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--screenshot FILE"), std::string::npos) << help.out;

    struct Case {
        const char* args;
        const char* message;
    } cases[] = {
        {"--bogus", "unknown option --bogus"},
        {"--size 12", "--size needs WIDTHxHEIGHT"},
        {"--headless --screen nowhere --prefs PREFS", "--screen needs a screen name (title, table, statistics"},
        {"--headless --prefs PREFS --set select_month=1 --set nokey=1", "KEY one of computer_level=0..3"},
        {"--headless --prefs PREFS --set computer_level=9", "KEY one of computer_level=0..3"},
    };
    for (const Case& c : cases) {
        std::string args = c.args;
        if (auto at = args.find("PREFS"); at != std::string::npos) args.replace(at, 5, dir.file("p.txt"));
        const Outcome bad = run(dir, args);
        EXPECT_EQ(bad.status, 2) << c.args;
        EXPECT_NE(bad.err.find(c.message), std::string::npos) << c.args << ": " << bad.err;
        // A refused command line writes nothing, not even the good --set before it.
        EXPECT_FALSE(std::filesystem::exists(dir.file("p.txt"))) << c.args;
    }
}

// Every file under a folder with its bytes.
std::map<std::string, std::string> folderContents(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files[std::filesystem::relative(entry.path(), root).string()] =
            entry.is_regular_file() ? slurp(entry.path().string()) : std::string("<folder>");
    return files;
}

// The README's example commands are what a newcomer runs first: run as they
// are written there (from the repository's README), they leave a player's
// preferences and saved match exactly as they were.
TEST(Binary, TheReadmeExamplesLeaveAPlayersStoreAsItWas) {
    std::ifstream readme(std::string(KOIKOI_TEST_DIR) + "/../README.md");
    std::vector<std::string> examples;
    for (std::string line; std::getline(readme, line);)
        if (line.rfind("build/koikoi ", 0) == 0) examples.push_back(line.substr(std::string("build/koikoi ").size()));
    ASSERT_GE(examples.size(), 2u) << "the README's examples start with build/koikoi";

    test::TempDir dir;
    const std::filesystem::path store = dir.path() / "data" / "koikoi";
    std::filesystem::create_directories(store);
    // Not a valid match: a run that read it would set it aside as damaged.
    std::ofstream(store / "prefs.txt") << "koikoi-prefs 1\nselect_month=0\ngame_count=5\nRateCount=30\n";
    std::ofstream(store / "prefs.txt.match") << "koikoi-save 1\nmatch_id 4\n";
    const auto before = folderContents(dir.path() / "data");
    for (const std::string& example : examples) {
        const std::string command = "cd " + dir.path().string() + " && env -u DISPLAY XDG_DATA_HOME=" +
                                    dir.file("data") + " SDL_AUDIODRIVER=dummy " + KOIKOI_BINARY + " " + example +
                                    " >/dev/null 2>" + dir.file("stderr.txt") + " </dev/null";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << example << ": " << slurp(dir.file("stderr.txt"));
        EXPECT_EQ(folderContents(dir.path() / "data"), before) << example;
    }
}

TEST(Binary, HeadlessScreenshotWritesAPngOfTheAskedSize) {
    test::TempDir dir;
    const std::string shot = dir.file("shot.png");
    const Outcome r = run(dir, "--headless --screen engine --size 270x480 --prefs " + dir.file("p.txt") +
                               " --screenshot " + shot + " --at 0.5");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto image = engine::readPng(shot);
    ASSERT_TRUE(image) << r.err;
    EXPECT_EQ(image->width, 270);
    EXPECT_EQ(image->height, 480);
    // --screenshot alone renders off screen too, at the reference size.
    const Outcome alone = run(dir, "--screen engine --prefs " + dir.file("p.txt") + " --screenshot " + shot, "-u DISPLAY");
    ASSERT_EQ(alone.status, 0) << alone.err;
    // The second run writes to the same path, so a width other than 270 also proves that the file
    // was replaced.
    EXPECT_EQ(engine::readPng(shot)->width, 1242);
}

// A phone of 360 × 740 points at 3 pixels a point: every screen, in a Latin
// and a CJK language, draws no text below 12 points (36 pixels), as the
// renderer reports the smallest text it drew. The table is shown mid-round,
// with plates, points and the dealer mark.
TEST(Binary, NoScreenOfASmallPhoneDrawsTextBelowTwelvePoints) {
    test::TempDir dir;
    const std::regex smallest(R"(smallest text yet: (\d+) px)");
    for (const char* language : {"en", "ja"}) {
        for (const char* screen : {"title", "settings", "statistics", "rules", "table"}) {
            SCOPED_TRACE(std::string(language) + " " + screen);
            const std::string table = std::string(screen) == "table" ? " --autoplay --seed 3 --at 40" : " --at 2";
            const Outcome r = run(dir,
                                  std::string("--headless --size 1080x2220 --pixel-ratio 3 --language ") + language +
                                      " --screen " + screen + table + " --screenshot " + dir.file("shot.png"),
                                  "KOIKOI_LOG=debug");
            ASSERT_EQ(r.status, 0) << r.err;
            int least = 0;
            for (std::sregex_iterator it(r.err.begin(), r.err.end(), smallest), end; it != end; ++it)
                least = std::stoi((*it)[1]);
            EXPECT_GE(least, 36) << r.err;
        }
    }
}

TEST(Binary, SetWritesPreferencesBeforeTheStartAndTheyAreFlushed) {
    test::TempDir dir;
    const std::string prefs = dir.file("prefs.txt");
    const Outcome r = run(dir, "--headless --screen engine --prefs " + prefs + " --set select_month=2 --set computer_level=1" +
                               " --screenshot " + dir.file("s.png"));
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string stored = slurp(prefs);
    EXPECT_NE(stored.find("select_month=2"), std::string::npos) << stored;
    EXPECT_NE(stored.find("computer_level=1"), std::string::npos) << stored;
}

TEST(Binary, SimulateEndsWithItsSummaryAndLogsEveryMatch) {
    test::TempDir dir;
    const std::string log = dir.file("sim.jsonl");
    const Outcome r = run(dir, "--simulate 3 --seed 9 --set select_month=1 --set computer_level=2 --log " + log,
                          "-u DISPLAY");
    ASSERT_EQ(r.status, 0) << r.err;
    // The search starts at size - 2 to skip the newline that ends the output. For "a\nb\n" it
    // starts at 2, finds the newline at 1 and yields "b\n". With a single line rfind() returns
    // npos, and npos + 1 wraps to 0, which takes the whole text.
    const std::string last = r.out.substr(r.out.rfind('\n', r.out.size() - 2) + 1);
    EXPECT_EQ(last.rfind("{\"matches\":3,\"won\":[", 0), 0u) << r.out;
    // Three matches of six rounds each, the length that the match_start events below also carry.
    EXPECT_NE(last.find("\"rounds\":18,"), std::string::npos) << last;
    const std::string events = slurp(log);
    std::size_t starts = 0, ends = 0;
    // Stepping `at` by one after a hit moves the next search past it; without that the loop would
    // find the same event forever.
    for (std::size_t at = 0; (at = events.find("\"match_start\",\"rounds\":6,\"level\":2", at)) != std::string::npos; ++at)
        ++starts;
    for (std::size_t at = 0; (at = events.find("\"match_end\"", at)) != std::string::npos; ++at) ++ends;
    EXPECT_EQ(starts, 3u);
    EXPECT_EQ(ends, 3u);
    // The same seed gives the same matches.
    const Outcome again = run(dir, "--simulate 3 --seed 9 --set select_month=1 --set computer_level=2 --log " +
                                       dir.file("again.jsonl"), "-u DISPLAY");
    EXPECT_EQ(again.status, 0);
    // Compared byte for byte, without removing times as the comparison with the autoplay table
    // does.
    EXPECT_EQ(slurp(dir.file("again.jsonl")), events);
    EXPECT_EQ(run(dir, "--simulate 0").status, 2);
}

// Both commands run the same match model, so their logs of one seed agree but
// for the times.
TEST(Binary, SimulateLogsWhatTheHeadlessAutoplayTableLogs) {
    // Takes the comma along with the field, so what remains of each line compares equal whatever
    // the time was.
    const std::regex time("\"t\":[0-9.]+,");
    struct Case {
        int seed;
        const char* sets;
    } cases[] = {
        {4, "--set select_month=2 --set computer_level=1"},
        {12, "--set select_month=1 --set computer_level=2 --set is_jian_jiu_enable=False"},
        {31, "--set select_month=0 --set computer_level=0 --set is_hand_four=False --set is_koi_double_on=False"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        // One string serves both commands, so seed and rules cannot drift apart between them.
        const std::string seed = " --seed " + std::to_string(c.seed) + " " + c.sets;
        const Outcome simulated = run(dir, "--simulate 1 --log " + dir.file("sim.jsonl") + seed, "-u DISPLAY");
        const Outcome played = run(dir,
                                   "--headless --fast --autoplay --screen table --prefs " + dir.file("p.txt") +
                                       " --log " + dir.file("table.jsonl") + seed,
                                   "-u DISPLAY");
        ASSERT_EQ(simulated.status, 0) << simulated.err;
        ASSERT_EQ(played.status, 0) << played.err;
        const std::string table = std::regex_replace(slurp(dir.file("table.jsonl")), time, "");
        // Without this check two missing or empty logs would count as equal.
        EXPECT_NE(table.find("\"match_end\""), std::string::npos) << c.seed;
        EXPECT_EQ(std::regex_replace(slurp(dir.file("sim.jsonl")), time, ""), table) << c.seed;
    }
}

// Failures a script must be able to see: each run ends with the status the
// README gives (1: could not do it, 2: bad command line) and says why.
TEST(Binary, ExitStatusTellsTheTruth) {
    test::TempDir dir;
    const std::string folder = dir.file("a-folder");
    std::filesystem::create_directories(folder);
    // Ends in the option that wants a file, so a case begins with the path and may add further
    // options after it.
    const std::string engineShot =
        "--headless --screen engine --prefs " + dir.file("p.txt") + " --screenshot ";
    struct Case {
        std::string args;
        int status;
        const char* message;
    } cases[] = {
        {"--headless --screen engine --prefs " + folder, 2, "is a folder"},
        {engineShot + "/dev/full", 1, "cannot write the screenshot /dev/full"},
        {engineShot + dir.file("no-such-folder/shot.png"), 1, "cannot write the screenshot"},
        {engineShot + dir.file("s.png") + " --language Klingon", 2,
         "--language needs a language name"},
        {engineShot + dir.file("s.png") + " --at 0x10", 2, "--at needs"},
    };
    // /dev/full opens normally and then refuses the data with "no space left", so the failure
    // shows only if the result of writing is checked. 0x10 is a number to strtod(), so --at must
    // be stricter than that to refuse it.
    for (const Case& c : cases) {
        const Outcome r = run(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
    }
    // The folder is left where it was, not renamed aside as a damaged file.
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_FALSE(std::filesystem::exists(folder + ".damaged"));
}

// An event log that cannot be written is said once, and the match still plays out.
TEST(Binary, AnUnwritableEventLogIsReportedOnce) {
    test::TempDir dir;
    const Outcome r = run(
        dir, "--headless --fast --autoplay --screen table --seed 3 --set select_month=0 --prefs " +
                 dir.file("p.txt") + " --log /dev/full");
    // Losing the log does not change the exit status, as the match itself was played.
    EXPECT_EQ(r.status, 0) << r.err;
    std::size_t count = 0;
    // Counts the message instead of just finding it: a match writes many events, and each could
    // have complained.
    for (std::size_t at = 0;
         (at = r.err.find("event log could not be written", at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 1u) << r.err;
}

TEST(Binary, WithoutADisplayItSaysToUseHeadless) {
    test::TempDir dir;
    // SDL_VIDEODRIVER goes too, because a driver named there, such as the dummy one, could start
    // without a display.
    const Outcome r = run(dir, "--screen engine --prefs " + dir.file("p.txt"),
                      "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
}

TEST(Binary, VersionNamesTheVersionAndTheCommitItWasBuiltFrom) {
    test::TempDir dir;
    const Outcome r = run(dir, "--version");
    EXPECT_EQ(r.status, 0) << r.err;
    // regex_match() must cover the whole output, so extra text or a missing final newline fails.
    // The commit is twelve hex digits, with "-dirty" allowed after them, or the word "unknown".
    EXPECT_TRUE(std::regex_match(r.out, std::regex(R"(koikoi \d+\.\d+\.\d+ \(commit ([0-9a-f]{12}(-dirty)?|unknown)\)\n)")))
        << r.out;
}

TEST(Binary, WithoutItsAssetsItNamesTheFolderAndStopsBeforeTouchingPreferences) {
    test::TempDir dir;
    const std::string prefs = dir.file("prefs.txt");
    // The override names a folder that was not created. It is not passed over for an installed
    // one, so this fails even on a machine that has the assets.
    const Outcome r = run(dir, "--headless --screen title --prefs " + prefs, "KOIKOI_ASSET_DIR=" + dir.file("none"));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(dir.file("none")), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
    // The file would be new, so its absence shows that the assets are looked for before
    // preferences are written.
    EXPECT_FALSE(std::filesystem::exists(prefs));
}

}  // namespace
}  // namespace koikoi::app
