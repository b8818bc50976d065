/*
 * Turns the text in a Prefs store into checked values for the game. A read fetches the stored
 * text, parses it and, when it cannot be used, logs a warning and falls back to a fixed value, so
 * callers need no error path. Level and match length add a range check on top of the integer
 * reader, and readHouseRules gathers the switches and the length in one object. The setting
 * writers flush at once; the counter functions and repairComputerLevel leave that to their caller.
 */
#include "storage/Settings.h"

#include <algorithm>
#include <cctype>

#include "base/Log.h"
#include "rules/ComputerLevel.h"

namespace koikoi::storage {
namespace {

// Narrows the view without copying, so the result points into the caller's text and must not
// outlive it. Text of white space alone ends up empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because std::tolower is undefined for negative values other than EOF,
    // which bytes above 127 become where char is signed.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<bool> parseBoolText(std::string_view text) {
    text = trim(text);
    if (equalsNoCase(text, "true")) return true;
    if (equalsNoCase(text, "false")) return false;
    return std::nullopt;
}

bool readBoolSetting(const Prefs& prefs, const char* key, bool defaultValue) {
    const std::string text = prefs.getText(key, defaultValue ? "True" : "False");
    if (auto value = parseBoolText(text)) return *value;
    base::logWarning("preference ", key, " holds '", text, "', not True/False; using the default");
    return defaultValue;
}

void writeBoolSetting(Prefs& prefs, const char* key, bool value) {
    prefs.setText(key, value ? "True" : "False");
    prefs.flush();
}

int readIntSetting(const Prefs& prefs, const char* key) {
    const std::string text = prefs.getText(key, "0");
    if (auto value = parseIntText(text)) return *value;
    base::logWarning("preference ", key, " holds '", text, "', not a number; using 0");
    return 0;
}

void writeIntSetting(Prefs& prefs, const char* key, int value) {
    prefs.setText(key, std::to_string(value));
    prefs.flush();
}

void recordAddOne(Prefs& prefs, const char* key) {
    recordAdd(prefs, key, 1);
}

void recordAdd(Prefs& prefs, const char* key, int amount) {
    // A negative stored counter or amount counts as 0, so adding -3 to 7 leaves 7, and adding 2 to
    // a stored -5 gives 2.
    const int sum = saturatingAdd(std::max(prefs.getInt(key, 0), 0), std::max(amount, 0));
    prefs.setInt(key, sum);
}

void recordMax(Prefs& prefs, const char* key, int value) {
    if (value > prefs.getInt(key, 0)) prefs.setInt(key, value);
}

int roundsForSelectMonth(int choice) {
    static constexpr int kRounds[] = {3, 6, 12};
    // Only 0 to 2 index the table; a larger number is its own length, so both 1 and 6 give 6
    // rounds.
    const int rounds = (choice >= 0 && choice <= 2) ? kRounds[choice] : choice;
    if (rounds < 1 || rounds > 12) {
        base::logWarning("match length ", choice, " is outside 1..12 rounds; playing 3 rounds");
        return 3;
    }
    return rounds;
}

int readComputerLevel(const Prefs& prefs) {
    const int level = readIntSetting(prefs, kComputerLevel);
    // Text that is no number arrives here as 0 and passes the check; only a real number such as 7
    // or -1 falls through to Hard.
    if (level >= 0 && level <= rules::kMasterLevel) return level;
    base::logWarning("computer level ", level, " is outside 0..", rules::kMasterLevel, "; playing Hard");
    return rules::kHardLevel;
}

int readMatchRounds(const Prefs& prefs) { return roundsForSelectMonth(readIntSetting(prefs, kSelectMonth)); }

bool repairComputerLevel(Prefs& prefs) {
    const std::optional<std::string> text = prefs.getText(kComputerLevel);
    if (text && !text->empty()) return false;
    prefs.setText(kComputerLevel, "0");
    return true;
}

rules::HouseRules readHouseRules(const Prefs& prefs) {
    rules::HouseRules rules;
    rules.jianJiu = readBoolSetting(prefs, kJianJiuEnabel);
    rules.sevenPointDouble = readBoolSetting(prefs, k7PtDoubleEnable);
    rules.koiDouble = readBoolSetting(prefs, kKoiDoubleEnable);
    rules.handFour = readBoolSetting(prefs, kHandFour);
    rules.rounds = readMatchRounds(prefs);
    return rules;
}

}  // namespace koikoi::storage
