/*
 * Turns the argument strings into AppOptions or one error message. parseOptions() looks each name
 * up first among the flags, which set a bool through a member pointer, then among the value
 * options, whose apply function checks the text and stores it. An apply function only answers true
 * or false; the message comes from the expects text beside it in the table. Rules about
 * combinations are checked after the loop, because options may come in any order.
 */
#include "app/Options.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>
#include <string_view>

#include "rules/ComputerLevel.h"
#include "storage/Keys.h"
#include "storage/Settings.h"

namespace koikoi::app {
namespace {

// Largest side --size takes, tested for each side alone: 16384x16384 passes, 16385x1 does not.
constexpr int kMaxSide = 16384;

// Succeeds only when the whole text is one number: "12px" stops early, and empty text, spaces, a
// leading '+' or a value too large for int all fail. A minus sign is accepted, so callers check
// the range. After a failure out may have changed: "12px" leaves 12 in it.
bool parseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, AppOptions& o) {
    // Splits at the first x only, so "540x960x2" leaves "960x2" for the height, which parseInt()
    // refuses. Width and height are stored together, after both have passed.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h)) return false;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
    o.width = w;
    o.height = h;
    return true;
}

bool parseSeed(const std::string& text, AppOptions& o) {
    // Parsing into an unsigned type refuses "-1" by itself; 0 and everything up to 2^64 - 1 are
    // valid seeds.
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, seed);
    if (text.empty() || ec != std::errc() || ptr != end) return false;
    o.seed = seed;
    return true;
}

// Screenshots are taken at most a day of game time in: far beyond that a 1/60 s
// step no longer moves a double clock, and the run would never reach the moment.
constexpr double kLatestScreenshotSeconds = 24 * 60 * 60;

// Plain decimal only ("30", "2.5"): no sign, spaces, exponent or hex.
bool isPlainDecimal(const std::string& text) {
    const auto dot = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    const std::string_view whole(text);
    if (dot == std::string::npos) return digits(whole);
    // Both sides of the point need a digit, so "5." and ".5" are refused. A second point ends up
    // in the right-hand part and fails there.
    return digits(whole.substr(0, dot)) && digits(whole.substr(dot + 1));
}

bool parseSeconds(const std::string& text, AppOptions& o) {
    if (!isPlainDecimal(text)) return false;
    // strtod, not from_chars: the browser build's C++ library has no
    // floating-point from_chars. The text is plain decimal by now.
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Under a locale with another decimal point strtod would stop at the '.', and this refuses the
    // text instead of taking "2.5" as 2. An overlong number becomes infinity and fails the upper
    // limit; no lower limit is needed, as a sign was refused above.
    if (end != text.c_str() + text.size() || value > kLatestScreenshotSeconds) return false;
    o.screenshotAt = value;
    return true;
}

// Pixels per point of the screen an off-screen run stands for: a phone's
// device pixel ratio, from 1 to 4.
bool parsePixelRatio(const std::string& text, AppOptions& o) {
    if (!isPlainDecimal(text)) return false;
    const double value = std::strtod(text.c_str(), nullptr);
    if (value < 1 || value > 4) return false;
    o.pixelRatio = static_cast<float>(value);
    return true;
}

// The spellings --language takes: the four text files' names, and their
// locale codes in any letter case with '-' or '_'.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kLanguages{{
    {"ja", "Japanese"},
    {"en", "English"},
    {"zh-cn", "ChineseSimplified"},
    {"zh-tw", "ChineseTraditional"},
}};

bool parseLanguage(const std::string& text, AppOptions& o) {
    std::string code;
    for (char c : text)
        code += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The full names must match exactly while the codes ignore case: "zh_CN" becomes "zh-cn" and
    // passes, "japanese" is refused.
    for (const auto& [short_, name] : kLanguages) {
        if (text == name || code == short_) {
            // Stores the text as typed, not the table's name, so whoever reads o.language must
            // understand every accepted spelling.
            o.language = text;
            return true;
        }
    }
    return false;
}

// The preferences a command line may set, and the values each takes: the
// settings screen's own choices. Anything else (a statistics counter, a
// misspelt key) is refused before anything is written.
struct SettableKey {
    const char* key;
    int low, high;  // an integer setting's range; low > high: True or False
};
// As the low bound with a high of 0 it makes an empty range, which is how parseSet() and
// settableKeys() tell a switch from a number.
constexpr int kTrueOrFalse = 1;
constexpr SettableKey kSettableKeys[] = {
    {storage::kComputerLevel, 0, rules::kMasterLevel},
    {storage::kSelectMonth, 0, 2},
    {storage::kBGMEnable, kTrueOrFalse, 0},
    {storage::kSEEnable, kTrueOrFalse, 0},
    {storage::kCardTipEnable, kTrueOrFalse, 0},
    {storage::kJianJiuEnabel, kTrueOrFalse, 0},
    {storage::k7PtDoubleEnable, kTrueOrFalse, 0},
    {storage::kKoiDoubleEnable, kTrueOrFalse, 0},
    {storage::kHandFour, kTrueOrFalse, 0},
    {storage::kMemoryAidEnable, kTrueOrFalse, 0},
};

// Checks the key against the table and the value against that key's range. Accepted pairs are
// appended in command-line order, repeats included, and applySets() later writes them in that
// order.
bool parseSet(const std::string& text, AppOptions& o) {
    const auto eq = text.find('=');
    // Only the first '=' splits, and a text that begins with it has no key.
    if (eq == std::string::npos || eq == 0) return false;
    const std::string key = text.substr(0, eq), value = text.substr(eq + 1);
    for (const SettableKey& k : kSettableKeys) {
        if (key != k.key) continue;
        if (k.low > k.high) {
            const std::optional<bool> flag = storage::parseBoolText(value);
            if (!flag) return false;
            // Stored in one fixed spelling, whatever form parseBoolText() accepted.
            o.sets.emplace_back(key, *flag ? "True" : "False");
            return true;
        }
        int number = 0;
        if (!parseInt(value, number) || number < k.low || number > k.high) return false;
        // Written back from the number, so "02" is stored as "2".
        o.sets.emplace_back(key, std::to_string(number));
        return true;
    }
    return false;
}

// Builds the error text from the table itself, giving entries such as "=0..2" or "=True|False", so
// a key added there appears here too. The list in usage() is written by hand and needs the same
// change.
std::string settableKeys() {
    std::string text = "KEY=VALUE, KEY one of ";
    for (const SettableKey& k : kSettableKeys) {
        // The address comparison is true for all but the first entry, which gets no comma.
        if (&k != kSettableKeys) text += ", ";
        text += k.key;
        text += k.low > k.high ? "=True|False"
                               : "=" + std::to_string(k.low) + ".." + std::to_string(k.high);
    }
    return text;
}

// The screens --screen opens; "records" is the statistics screen's older name.
constexpr std::array<std::string_view, 6> kScreenNames{"title", "table", "statistics",
                                                       "rules", "settings", "engine"};

bool parseScreen(const std::string& text, AppOptions& o) {
    // The older name is replaced before the search, so o.screen only ever receives a name from
    // kScreenNames.
    const std::string name = text == "records" ? "statistics" : text;
    for (std::string_view known : kScreenNames) {
        if (name != known) continue;
        o.screen = name;
        return true;
    }
    return false;
}

// An empty name is refused because an empty field stands for "not given": preferenceFile() and the
// screenshot checks test for exactly that.
bool nonEmpty(const std::string& text, std::string& field) {
    if (text.empty()) return false;
    field = text;
    return true;
}

struct ValueOption {
    std::string expects;  // for the error message
    std::function<bool(const std::string&, AppOptions&)> apply;
};

// The table is built on the first call and the same one is returned afterwards, so an iterator
// from one call may be compared with end() from another.
const std::map<std::string, ValueOption>& valueOptions() {
    static const std::map<std::string, ValueOption> table = {
        {"--language",
         {"a language name (ja, en, zh-CN, zh-TW, Japanese, English, ChineseSimplified or "
          "ChineseTraditional)",
          parseLanguage}},
        {"--size", {"WIDTHxHEIGHT in pixels, e.g. 540x960", parseSize}},
        {"--pixel-ratio", {"a number from 1 to 4, e.g. 3", parsePixelRatio}},
        {"--prefs", {"a file name", [](const std::string& v, AppOptions& o) { return nonEmpty(v, o.prefsFile); }}},
        {"--seed", {"a non-negative integer", parseSeed}},
        {"--screenshot",
         {"a file name", [](const std::string& v, AppOptions& o) { return nonEmpty(v, o.screenshotFile); }}},
        {"--at", {"a number of seconds from 0 to 86400", parseSeconds}},
        {"--set", {settableKeys(), parseSet}},
        {"--screen", {"a screen name (title, table, statistics, rules, settings or engine)", parseScreen}},
        {"--simulate", {"a number of matches from 1 to 1000000", [](const std::string& v, AppOptions& o) {
             return parseInt(v, o.simulate) && o.simulate >= 1 && o.simulate <= 1000000;
         }}},
        {"--player-level", {"0 (Easy), 1 (Normal), 2 (Hard) or 3 (Master)", [](const std::string& v, AppOptions& o) {
             return parseInt(v, o.playerLevel) && o.playerLevel >= 0 && o.playerLevel <= 3;
         }}},
        {"--log", {"a file name", [](const std::string& v, AppOptions& o) { return nonEmpty(v, o.logFile); }}},
    };
    return table;
}

// Maps each flag to the field it sets; two spellings may share a field, as --help and -h do.
const std::map<std::string, bool AppOptions::*>& flagOptions() {
    static const std::map<std::string, bool AppOptions::*> table = {
        {"--headless", &AppOptions::headless}, {"--autoplay", &AppOptions::autoplay},
        {"--fast", &AppOptions::fast},         {"--resume", &AppOptions::resume},
        {"--help", &AppOptions::help},
        {"-h", &AppOptions::help},             {"--version", &AppOptions::version},
    };
    return table;
}

}  // namespace

// Stops at the first bad argument with error set; options then hold only what was read before it,
// so callers must look at error first.
ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    AppOptions& o = result.options;
    bool sawAt = false;
    bool sawPlayerLevel = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Splits at the first '=', so "--set=select_month=2" gives the name --set and the value
        // "select_month=2". Only names starting with "--" are split: "-h=1" stays whole and is
        // reported as unknown.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        if (auto flag = flagOptions().find(name); flag != flagOptions().end()) {
            if (value) {
                result.error = name + " takes no value";
                return result;
            }
            o.*(flag->second) = true;
            continue;
        }
        auto option = valueOptions().find(name);
        if (option == valueOptions().end()) {
            result.error = "unknown option " + args[i];
            return result;
        }
        if (!value) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs " + option->second.expects;
                return result;
            }
            // The next argument is taken as the value whatever it looks like, even when it starts
            // with "--"; the increment keeps the loop from reading it again as an option.
            value = args[++i];
        }
        if (!option->second.apply(*value, o)) {
            result.error = name + " needs " + option->second.expects + ", got \"" + *value + "\"";
            return result;
        }
        // Remembered separately because the stored value cannot tell: "--at 0" leaves the same
        // time as no --at at all.
        sawAt = sawAt || name == "--at";
        sawPlayerLevel = sawPlayerLevel || name == "--player-level";
    }
    // These checks do not return, so when several fail the last message replaces the earlier ones.
    if (sawAt && o.screenshotFile.empty()) result.error = "--at needs --screenshot FILE";
    if (sawPlayerLevel && o.simulate == 0) result.error = "--player-level needs --simulate N";
    if (o.resume && o.simulate > 0) result.error = "--resume opens the table; --simulate has no table";
    // Naming the table with --screen as well as --resume is allowed, since both ask for the same
    // screen.
    if (o.resume && !o.screen.empty() && o.screen != "table")
        result.error = "--resume opens the table, not --screen " + o.screen;
    return result;
}

// Written by hand, apart from the option tables: a new option, range or setting has to be added
// here as well.
std::string usage() {
    return "usage: koikoi [options]\n"
           "  --language NAME      use this language instead of the system's (ja, en,\n"
           "                       zh-CN, zh-TW, or Japanese, English, ChineseSimplified,\n"
           "                       ChineseTraditional)\n"
           "  --size WxH           window (or off-screen) size in pixels; default: fit the\n"
           "                       display\n"
           "  --pixel-ratio R      off screen: pixels per point of the screen the size\n"
           "                       stands for (1080x2220 at 3 is a 360 x 740 phone), which\n"
           "                       sets the least text size (12 points); default 1\n"
           "  --prefs FILE         preference file; default: prefs.txt in the per-user\n"
           "                       folder. Runs with --autoplay, --headless, --screenshot\n"
           "                       or --simulate keep theirs in memory unless --prefs is\n"
           "                       given, so they leave the player's own untouched\n"
           "  --seed N             seed the game's random draws (deals are then repeatable)\n"
           "  --headless           run without a window; it ends after --screenshot, after\n"
           "                       one match with --autoplay, and otherwise only on\n"
           "                       SIGTERM / Ctrl-C\n"
           "  --autoplay           the computer plays your side too\n"
           "  --fast               advance game time as fast as the machine allows\n"
           "  --resume             open the table on the match saved when the game was\n"
           "                       last closed or killed (exit status 2 when there is none)\n"
           "  --screenshot FILE    render off screen and save the frame as a PNG, then quit\n"
           "  --at SECONDS         game time of the screenshot (default 0)\n"
           "  --set KEY=VALUE      write a setting before starting (repeatable):\n"
           "                       computer_level=0..3 (Easy, Normal, Hard, Master),\n"
           "                       select_month=0..2 (3, 6 or 12 rounds), or True|False\n"
           "                       for is_backgroud_music_on, is_sound_effect_on,\n"
           "                       is_card_tip_on, is_jian_jiu_enable,\n"
           "                       is_seven_point_double_on, is_koi_double_on,\n"
           "                       is_hand_four, is_memory_aid_on\n"
           "  --screen NAME        open this screen directly: title, table, statistics,\n"
           "                       rules or settings (engine: the engine check scene)\n"
           "  --log FILE           write the game's event log to FILE\n"
           "  --simulate N         play N whole matches on the rules alone, no window; the\n"
           "                       last line of output is a JSON summary\n"
           "  --player-level L     with --simulate: your side's strength (0 Easy, 1 Normal,\n"
           "                       2 Hard, 3 Master)\n"
           "  --help               show this text\n"
           "  --version            show the version and the commit it was built from\n"
           "KOIKOI_LOG=quiet|warn|info|debug sets how much the game logs (default warn).\n";
}

}  // namespace koikoi::app
