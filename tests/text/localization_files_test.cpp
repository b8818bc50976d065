// The four shipped text files: each parses cleanly, all hold the same keys,
// and every key the game looks up is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/Log.h"
#include "screens/LocalizationFile.h"
#include "screens/LocalizationManager.h"
#include "screens/RulePage.h"

namespace koikoi::screens {
namespace {

// Each name is both a file name under KOIKOI_ASSET_DIR and a language name LocalizationManager
// reports back, so an entry has to match both.
const char* const kLanguages[] = {"Japanese", "English", "ChineseSimplified",
                                  "ChineseTraditional"};

// Binary mode keeps carriage returns that a text-mode read drops on some platforms. A file that
// cannot be opened gives an empty string, not an error, so callers must test for that.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::string shippedText(const std::string& language) {
    return readFile(std::filesystem::path(KOIKOI_ASSET_DIR) / language);
}

std::set<std::string> keysOf(const LocalizationTable& table) {
    std::set<std::string> keys;
    for (const auto& entry : table) keys.insert(entry.first);
    return keys;
}

TEST(LocalizationFiles, ParseWithoutAnyComplaintAndShareOneKeySet) {
    std::set<std::string> reference;
    for (const char* language : kLanguages) {
        const std::string content = shippedText(language);
        // Stops the test on a missing or empty file, because content.back() below is undefined on
        // an empty string.
        ASSERT_FALSE(content.empty()) << language << " is missing from " << KOIKOI_ASSET_DIR;
        // The files keep to the strict format: no BOM, no CR, no final line feed.
        EXPECT_FALSE(content.starts_with("\xEF\xBB\xBF")) << language;
        // The parser takes CR line ends without logging them, so the empty-log check further down
        // would not notice one; the raw bytes have to be searched.
        EXPECT_EQ(content.find('\r'), std::string::npos) << language;
        EXPECT_NE(content.back(), '\n') << language;

        base::LogCapture log;
        const LocalizationTable table = parseLocalizationText(content, language);
        EXPECT_EQ(log.text(), "") << language;
        // With no final line feed the line count is the feeds plus one: "A=1\nB=2" has one feed,
        // two lines and two entries. A skipped line or a repeated key leaves the table smaller
        // than that.
        const auto lines = std::count(content.begin(), content.end(), '\n') + 1;
        EXPECT_EQ(static_cast<long>(table.size()), lines) << language << ": a line was lost";

        // The first language only fills the reference; the later ones are compared with it in both
        // directions, so that a lacking key and a surplus key are each reported by name.
        if (reference.empty()) {
            reference = keysOf(table);
            continue;
        }
        for (const auto& key : reference)
            EXPECT_TRUE(table.contains(key)) << language << " lacks " << key;
        for (const auto& key : keysOf(table))
            EXPECT_TRUE(reference.contains(key)) << language << " has extra key " << key;
    }
}

TEST(LocalizationFiles, HoldEveryKeyTheGameLooksUp) {
    std::vector<std::string> keys = {
        "Easy", "Normal", "Hard", "Master", "Parent", "YouAreParent", "OpponentIsParent", "SelectCard",
        "You", "Opponent", "Resend", "ChooseCard", "Month", "Pts", "times", "Total",
        "FiveLight", "FourLight", "RainyLight", "ThreeLight", "huajianjiu", "yuejianjiu",
        "zhuludie", "chiduan", "qingduan", "Seed", "Ribbon", "Plain", "SevenDouble",
        "KoiDouble", "HandFour", "Sticking", "ParentalAuthority", "Sound", "GuideDisplay",
        "CPU", "GameMonth"};
    for (int month = 1; month <= 12; ++month) keys.push_back(std::to_string(month) + "Month");

    // Keys written as literals in the game's code must resolve too.
    const std::regex lookup(R"re((?:GetValue|setKey|localized)\(\s*"([^"]+)"\s*\))re");
    // A call matches only if its whole argument is one string literal: setKey("Total") gives
    // Total, while a key joined from parts is passed over and has to be listed above. Each file is
    // searched as one string, so a call broken over two lines still matches.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(KOIKOI_TEST_DIR) /
                                                       ".." / "src")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string code = readFile(entry.path());
        for (std::sregex_iterator it(code.begin(), code.end(), lookup), end; it != end; ++it)
            keys.push_back((*it)[1]);
    }

    for (const char* language : kLanguages) {
        LocalizationManager manager(language, textFilesIn(KOIKOI_ASSET_DIR));
        // An unrecognised name falls back to English, and the lookups would then test the wrong
        // file. They use find because GetValue hands back the key itself when there is no text.
        ASSERT_EQ(manager.language(), language);
        for (const auto& key : keys) EXPECT_NE(manager.find(key), nullptr) << language << ": " << key;
    }
}

TEST(LocalizationFiles, TextsAreInTheirOwnLanguage) {
    // A line pasted into the wrong file shows up as Latin-only text in a CJK
    // file or CJK text in the English one. Units and romanised names that are
    // Latin everywhere are allowed.
    const std::set<std::string> latinEverywhere = {"OK", "RateFive", "KoiKoi", "Stat_koi_koi_count",
                                                   "RoundPrefix"};
    // Bytes from 0xE3 up are UTF-8 lead bytes for U+3000 and beyond, where kana and the common
    // ideographs lie; continuation bytes stop at 0xBF and cannot be mistaken for them. The cast is
    // needed where char is signed, since such bytes would be negative.
    const auto hasCjk = [](const std::string& text) {
        return std::any_of(text.begin(), text.end(),
                           [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
    };
    for (const char* language : kLanguages) {
        const LocalizationTable table = parseLocalizationText(shippedText(language), language);
        const bool english = std::string(language) == "English";
        for (const auto& [key, text] : table) {
            if (english) {
                EXPECT_FALSE(hasCjk(text)) << key << "=" << text;
            } else if (!latinEverywhere.contains(key) && !text.empty()) {
                EXPECT_TRUE(hasCjk(text)) << language << ": " << key << "=" << text;
            }
        }
    }
}

TEST(LocalizationFiles, TheRulesPageNamesTheStrengthsAsTheSettingsScreenDoes) {
    for (const char* language : kLanguages) {
        LocalizationManager manager(language, textFilesIn(KOIKOI_ASSET_DIR));
        std::string howToPlay;
        for (const RuleParagraph& paragraph : rulePageFor(language).howToPlay)
            howToPlay += paragraph.text;
        for (const char* key : {"Easy", "Normal", "Hard", "Master"}) {
            const std::string name = manager.GetValue(key);
            // An empty name would be found in any string, so the search below would pass without
            // proving anything.
            ASSERT_FALSE(name.empty()) << language << ": " << key;
            EXPECT_NE(howToPlay.find(name), std::string::npos) << language << ": " << name;
        }
    }
}

}  // namespace
}  // namespace koikoi::screens
