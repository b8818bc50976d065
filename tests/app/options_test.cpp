// The koikoi command line: every option, both spellings, and the mistakes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>

#include "app/Options.h"

namespace koikoi::app {
namespace {

// Each row hands its arguments to parseOptions and then puts the resulting options to its own
// check. Many rows sit on the edge of what is accepted: 86400 is the latest --at, and
// 18446744073709551615 is 2^64 - 1, whose successor the table of bad command lines expects to be
// refused. Both ways of giving a value, "--name value" and "--name=value", are mixed through the
// rows, so a change to one way shows up here.
TEST(Options, GoodCommandLines) {
    struct Case {
        // Only the arguments themselves, without a program name in front; the empty list of the
        // first row stands for a bare start.
        std::vector<std::string> args;
        // A check looks at just the fields its row is about, so a row says nothing about side
        // effects on other options unless its lambda asks for them, as "flags" does with
        // !o.resume.
        std::function<bool(const AppOptions&)> check;
        const char* what;
    } cases[] = {
        {{},
         [](const AppOptions& o) {
             // A width of 0 means that no size was given. It cannot be mistaken for a request,
             // because "--size 0x960" is refused in the table of bad command lines.
             return !o.headless && !o.fast && o.width == 0 && !o.seed && o.sets.empty();
         },
         "defaults"},
        {{"--language", "ja"}, [](const AppOptions& o) { return o.language == "ja"; }, "language"},
        {{"--language=ChineseTraditional"},
         [](const AppOptions& o) { return o.language == "ChineseTraditional"; },
         "language with ="},
        {{"--language", "zh_tw"},
         [](const AppOptions& o) { return o.language == "zh_tw"; },
         "locale code spelling"},
        {{"--screenshot", "a.png", "--at", "86400"},
         [](const AppOptions& o) { return o.screenshotAt == 86400; },
         "latest moment"},
        {{"--size", "540x960"},
         [](const AppOptions& o) { return o.width == 540 && o.height == 960; },
         "size"},
        {{"--size", "1080x2220", "--pixel-ratio", "3"},
         [](const AppOptions& o) { return o.width == 1080 && o.pixelRatio == 3.0f; },
         "a phone's pixel ratio"},
        {{"--pixel-ratio=2.5"}, [](const AppOptions& o) { return o.pixelRatio == 2.5f; }, "fractional ratio"},
        {{"--size=1242X2208"},
         [](const AppOptions& o) { return o.width == 1242 && o.height == 2208; },
         "size X"},
        {{"--prefs", "/tmp/p.txt"},
         [](const AppOptions& o) { return o.prefsFile == "/tmp/p.txt"; },
         "prefs"},
        {{"--seed", "18446744073709551615"},
         [](const AppOptions& o) { return o.seed == 18446744073709551615ull; },
         "largest seed"},
        {{"--seed=0"}, [](const AppOptions& o) { return o.seed == 0u; }, "seed 0"},
        {{"--headless", "--autoplay", "--fast"},
         [](const AppOptions& o) { return o.headless && o.autoplay && o.fast && !o.resume; },
         "flags"},
        {{"--resume", "--screen", "table", "--log", "m.jsonl"},
         [](const AppOptions& o) { return o.resume && o.logFile == "m.jsonl"; },
         "resume"},
        {{"--screenshot", "a.png", "--at", "2.5"},
         [](const AppOptions& o) {
             // 2.5 has an exact binary form, so == needs no tolerance here. The file name alone
             // must also turn offscreen() on, since the row passes no other flag that could.
             return o.screenshotFile == "a.png" && o.screenshotAt == 2.5 && o.offscreen();
         },
         "screenshot"},
        {{"--at=0", "--screenshot=b.png"},
         [](const AppOptions& o) { return o.screenshotAt == 0 && o.virtualTime(); },
         "at before screenshot"},
        {{"--set", "select_month=2", "--set=computer_level=3", "--set", "is_hand_four=false",
          "--set", "is_card_tip_on= TRUE "},
         [](const AppOptions& o) {
             using P = std::pair<std::string, std::string>;
             // Comparing whole vectors fixes the order and the number of the pairs as well as
             // their text. In "--set=computer_level=3" only the first equals sign ends the
             // option's name; the second splits key from value. Booleans are trimmed and recased,
             // so " TRUE " is stored as "True" and "false" as "False", while numbers stay as
             // typed.
             return o.sets == std::vector<P>{{"select_month", "2"},
                                             {"computer_level", "3"},
                                             {"is_hand_four", "False"},
                                             {"is_card_tip_on", "True"}};
         },
         "sets in order, booleans written as the game writes them"},
        {{"--screen", "statistics"}, [](const AppOptions& o) { return o.screen == "statistics"; }, "statistics"},
        {{"--screen=records"},
         [](const AppOptions& o) { return o.screen == "statistics"; },
         "records, the statistics screen's older name"},
        {{"--autoplay"}, [](const AppOptions& o) { return o.memoryStore(); }, "autoplay keeps its store in memory"},
        {{"--screenshot", "a.png"}, [](const AppOptions& o) { return o.memoryStore(); }, "so does a screenshot"},
        {{"--headless", "--prefs", "p.txt"},
         [](const AppOptions& o) { return !o.memoryStore(); },
         "--prefs names the store"},
        {{"--screen", "table"}, [](const AppOptions& o) { return !o.memoryStore(); }, "a player's game keeps its own"},
        {{"--screen", "table", "--log", "events.txt"},
         [](const AppOptions& o) { return o.screen == "table" && o.logFile == "events.txt"; },
         "screen and log"},
        {{"--help"}, [](const AppOptions& o) { return o.help; }, "help"},
        {{"-h"}, [](const AppOptions& o) { return o.help; }, "short help"},
        {{"--version"}, [](const AppOptions& o) { return o.version && !o.help; }, "version"},
        {{"--simulate", "20", "--player-level=2"},
         [](const AppOptions& o) { return o.simulate == 20 && o.playerLevel == 2; },
         "simulate"},
        {{"--simulate=1"},
         [](const AppOptions& o) { return o.simulate == 1 && o.playerLevel == 1; },
         "simulate at Normal"},
        {{"--size", "10x10", "--size", "20x30"},
         [](const AppOptions& o) { return o.width == 20 && o.height == 30; },
         "last one wins"},
    };
    // Rows do not depend on each other: each gets its own parse, so a new row can go anywhere in
    // the table.
    for (const Case& c : cases) {
        const ParsedOptions parsed = parseOptions(c.args);
        // EXPECT rather than ASSERT lets the remaining rows run after a failure. The parser's own
        // error is printed too, because it tells why a line meant to be good was refused.
        EXPECT_TRUE(parsed.ok()) << c.what << ": " << parsed.error;
        // This runs even when the parse above failed, so one refused row can report twice.
        EXPECT_TRUE(c.check(parsed.options)) << c.what;
    }
}

// Every row must be refused, and with an error that starts with the row's message. The rows cover
// unknown names, values given to flags, missing or malformed values, numbers just outside their
// range, and options that need or exclude one another. The last row shows that the older screen
// name is translated before the conflict is found: "records" goes in, but the error speaks of
// "--screen statistics".
TEST(Options, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        // Only the beginning of the expected error. Most rows stop after the part that names the
        // option and its need; a few spell out more, such as the list of keys for --set, and so
        // pin that wording as well.
        const char* message;
    } cases[] = {
        {{"--colour"}, "unknown option --colour"},
        {{"table"}, "unknown option table"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--version=2"}, "--version takes no value"},
        {{"--language"}, "--language needs a language name"},
        {{"--language="},
         "--language needs a language name (ja, en, zh-CN, zh-TW, Japanese, English"},
        {{"--language", "Klingon"},
         "--language needs a language name (ja, en, zh-CN, zh-TW, Japanese, English"},
        {{"--language", "fr"}, "--language needs a language name"},
        {{"--language", "japanese"}, "--language needs a language name"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "-5x10"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "540x960x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "99999x10"}, "--size needs WIDTHxHEIGHT"},
        {{"--pixel-ratio", "0.5"}, "--pixel-ratio needs a number from 1 to 4"},
        {{"--pixel-ratio", "5"}, "--pixel-ratio needs a number from 1 to 4"},
        {{"--pixel-ratio", "3x"}, "--pixel-ratio needs a number from 1 to 4"},
        {{"--seed", "-1"}, "--seed needs a non-negative integer"},
        {{"--seed", "12abc"}, "--seed needs a non-negative integer"},
        {{"--seed", "18446744073709551616"}, "--seed needs a non-negative integer"},
        {{"--screenshot", "a.png", "--at", "-1"}, "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "soon"},
         "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "inf"},
         "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "1e30"},
         "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", " 5"}, "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "0x10"},
         "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "+5"}, "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "1e2"},
         "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "5."}, "--at needs a number of seconds from 0 to 86400"},
        {{"--screenshot", "a.png", "--at", "86400.5"},
         "--at needs a number of seconds from 0 to 86400"},
        {{"--at", "3"}, "--at needs --screenshot FILE"},
        {{"--set", "novalue"}, "--set needs KEY=VALUE"},
        {{"--set", "=3"}, "--set needs KEY=VALUE"},
        // Only the settings, with the values the settings screen offers.
        {{"--set", "nokey=1"}, "--set needs KEY=VALUE, KEY one of computer_level=0..3, select_month=0..2, "
                               "is_backgroud_music_on=True|False"},
        {{"--set", "computer_level=9"}, "--set needs KEY=VALUE, KEY one of computer_level=0..3"},
        {{"--set", "computer_level=-1"}, "--set needs KEY=VALUE"},
        {{"--set", "select_month=3"}, "--set needs KEY=VALUE"},
        {{"--set", "select_month="}, "--set needs KEY=VALUE"},
        {{"--set", "is_hand_four=maybe"}, "--set needs KEY=VALUE"},
        {{"--set", "win_count=99"}, "--set needs KEY=VALUE"},
        {{"--screen"}, "--screen needs a screen name"},
        {{"--screen", "nowhere"},
         "--screen needs a screen name (title, table, statistics, rules, settings or engine), got \"nowhere\""},
        {{"--screen", "Title"}, "--screen needs a screen name"},
        {{"--simulate", "0"}, "--simulate needs a number of matches"},
        {{"--simulate", "many"}, "--simulate needs a number of matches"},
        {{"--simulate", "2", "--player-level", "4"}, "--player-level needs 0 (Easy)"},
        {{"--player-level", "1"}, "--player-level needs --simulate N"},
        {{"--resume=yes"}, "--resume takes no value"},
        {{"--resume", "--simulate", "3"}, "--resume opens the table; --simulate has no table"},
        {{"--screen", "records", "--resume"}, "--resume opens the table, not --screen statistics"},
    };
    for (const Case& c : cases) {
        const ParsedOptions parsed = parseOptions(c.args);
        // The message labels the failure, since these rows have no separate description.
        EXPECT_FALSE(parsed.ok()) << c.message;
        // rfind with position 0 can match only at the very start, so it returns 0 for a prefix and
        // npos otherwise. An error that reads "--language needs a language name (ja, en" passes
        // for the row message "--language needs a language name", but the same words further into
        // the text would not.
        EXPECT_EQ(parsed.error.rfind(c.message, 0), 0u)
            << "expected \"" << c.message << "\", got \"" << parsed.error << "\"";
    }
}

// Checks the help text by content and by shape: the listed pieces must occur in it, and its lines
// must fit a terminal of eighty columns.
TEST(Options, UsageNamesEveryOptionScreenAndSettingWithinEightyColumns) {
    const std::string text = usage();
    // Each piece is searched for in the raw text, so a line break inside one makes it fail. The
    // screen names are therefore looked up as two pieces, which leaves the usage text free to wrap
    // after "statistics,". A new option has to be added to this list by hand.
    for (const char* name : {"--language", "--size", "--pixel-ratio", "--prefs", "--seed", "--headless",
                             "--autoplay", "--fast", "--resume", "--screenshot", "--at", "--set", "--screen",
                             "--log", "--help", "--version", "--simulate", "--player-level",
                             "title, table, statistics,", "rules or settings", "computer_level=0..3",
                             "select_month=0..2", "is_backgroud_music_on", "is_hand_four", "in memory"})
        EXPECT_NE(text.find(name), std::string::npos) << name;
    std::istringstream lines(text);
    // getline drops the newline, so the limit is on the visible text: 79 characters pass and 80
    // fail. The size is in bytes, so a character outside ASCII would count more than once.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

// The installed manual page (packaging/koikoi.6) describes every option that
// --help lists, so an option added to one is not forgotten in the other.
TEST(Options, TheManualPageNamesEveryOptionOfTheHelp) {
    // The page is found relative to the test folder that the build passes in, so the result does
    // not depend on the directory the test is started from.
    std::ifstream in(std::string(KOIKOI_TEST_DIR) + "/../packaging/koikoi.6");
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    // A file that could not be opened also ends up as empty text. Stopping here gives one clear
    // failure instead of one for every option in the help.
    ASSERT_FALSE(text.empty());
    // A set, because the page may mention an option many times while the lookup below only asks
    // whether it occurs.
    std::set<std::string> documented;
    // roff writes an option's every hyphen as \-.
    const std::regex manOption(R"(\\-\\-([a-z]+(\\-[a-z]+)*))");
    // Group 1 leaves out the two leading hyphens, and the replacement undoes the roff escapes
    // inside the name: \-\-pixel\-ratio is captured as pixel\-ratio and stored as pixel-ratio, the
    // form the help's pattern yields. The default-built iterator marks the end of the matches.
    for (std::sregex_iterator it(text.begin(), text.end(), manOption), end; it != end; ++it)
        documented.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));

    // Kept in a named string because the regex iterators and their matches point into it; a
    // temporary would be gone before the loop reads them.
    const std::string help = usage();
    const std::regex helpOption(R"(--([a-z]+(-[a-z]+)*))");
    // Counts mentions, not distinct names, so an option that the help repeats is counted each
    // time.
    int options = 0;
    for (std::sregex_iterator it(help.begin(), help.end(), helpOption), end; it != end;
         ++it, ++options)
        EXPECT_TRUE(documented.count((*it)[1])) << "--" << (*it)[1] << " is not in the manual page";
    // If the pattern or the help's layout changed so that nothing matched, the loop would check
    // nothing and the test would pass. This floor turns that into a failure.
    EXPECT_GT(options, 10);
}

}  // namespace
}  // namespace koikoi::app
