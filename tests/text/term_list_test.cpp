// The term list of each language against every place that names the same
// things: the text file, the rules page, the statistics rows and the settings.
// A text that calls a round a match, a yaku by another name or koi-koi in a
// foreign script fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "rules/Yaku.h"
#include "screens/LocalizationFile.h"
#include "screens/RecordRows.h"
#include "screens/RulePage.h"
#include "screens/SettingRows.h"
#include "screens/Terms.h"
#include "storage/Statistics.h"

namespace koikoi::screens {
namespace {

struct Language {
    const char* name;
    PageLanguage page;
    // Words an earlier version used for the same things; none may come back.
    std::vector<std::string> retired;
};

const Language kLanguages[] = {
    {"English",
     PageLanguage::English,
     {"sake cup rule", "Oya's", "Blossom", "Moon Cup", "Boar·Deer", "Blue Rib.", "Ono No", "Chrysan\n",
      "Empress", "How To Play", " mo.", "Yatsuhashi"}},
    {"Japanese",
     PageLanguage::Japanese,
     {"対戦回数", "総対戦数", "戦目", "全{1}戦", "月数", "見酒の役", "試合", "倍付け"}},
    {"ChineseSimplified",
     PageLanguage::Simplified,
     {"Koikoi", "空", "对局", "亲权", "黏着", "见酒规则"}},
    {"ChineseTraditional",
     PageLanguage::Traditional,
     {"Koikoi", "空", "對局", "親權", "黏著", "見酒規則"}},
};

LocalizationTable shippedTable(const char* language) {
    std::ifstream in(std::filesystem::path(KOIKOI_ASSET_DIR) / language, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return parseLocalizationText(content.str(), language);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// English words start sentences and captions alike, so it is matched without case.
bool says(const std::string& text, const std::string& term) {
    return lower(text).find(lower(term)) != std::string::npos;
}

// The words of a plate: split at blanks and hyphens (a CJK plate is one word).
std::vector<std::string> shortFormWords(const std::string& plate) {
    std::vector<std::string> words;
    std::string word;
    for (char c : plate + " ") {
        if (c == ' ' || c == '-') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// Every text a player of the language reads, each with where it comes from.
std::vector<std::pair<std::string, std::string>> everyText(const Language& language) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (const auto& [key, text] : shippedTable(language.name)) texts.emplace_back(key, text);
    const RulePage& page = rulePageFor(language.name);
    for (const std::string& title : page.sectionTitles) texts.emplace_back("rules title", title);
    for (const auto* section : {&page.howToPlay, &page.specialYaku, &page.optionalRules})
        for (const RuleParagraph& p : *section) texts.emplace_back("rules", p.text);
    for (const RuleYaku& y : page.yaku) {
        texts.emplace_back("rules yaku", y.name);
        texts.emplace_back("rules yaku", y.description);
    }
    for (const RuleMonth& m : page.months) {
        texts.emplace_back("rules month", m.month + m.plant);
        for (const std::string& card : m.cardNames) texts.emplace_back("rules card", card);
    }
    for (int row = 0; row < kRecordRowCount; ++row)
        texts.emplace_back("statistics row", recordRowName(row, language.page));
    for (const std::string& choice : matchLengthChoices(language.name))
        texts.emplace_back("match length", choice);
    return texts;
}

TEST(TermList, TheTextFilesNameEachThingByItsTerm) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const Terms& t = termsFor(language.page);
        const LocalizationTable table = shippedTable(language.name);
        const auto text = [&table](const std::string& key) {
            const auto it = table.find(key);
            return it == table.end() ? std::string() : it->second;
        };
        // The keys whose texts speak of each thing.
        const std::vector<std::pair<std::string, std::vector<std::string>>> uses = {
            {t.match, {"DropMatchQuestion", "MatchResult", "LeaveQuestion", "Stat_round_count"}},
            {t.round,
             {"RoundOf", "RoundNumber", "MatchRounds", "RoundWonBy0", "RoundWonBy1", "RoundWonOne0",
              "Stat_game_count", "Stat_win_count", "Month"}},
            {t.dealer, {"Parent", "YouAreParent", "OpponentIsParent"}},
            {t.koiKoi,
             {"KoiKoi", "KoiKoiQuestion", "KoiDouble", "KoiRisk", "KoiKoiCallYou",
              "KoiKoiCallOpponent", "KoiKoiMark", "Stat_koi_koi_count"}},
            {t.stop, {"Stop"}},
        };
        // Each strength's rows say the match and the round by their terms too.
        for (const storage::LevelStatisticsKeys& level : storage::kLevelStatisticsKeys) {
            EXPECT_TRUE(says(text(std::string("Stat_") + level.matches), t.match)) << level.matches;
            EXPECT_TRUE(says(text(std::string("Stat_") + level.rounds), t.round)) << level.rounds;
        }
        for (const auto& [term, keys] : uses)
            for (const std::string& key : keys)
                EXPECT_TRUE(says(text(key), term)) << key << "=" << text(key) << " lacks " << term;

        // Names stand alone: the sheet, the plates, the settings and the
        // statistics show exactly the term.
        for (const rules::YakuFact& fact : rules::kYakuFacts) {
            const std::string name = t.yaku[static_cast<std::size_t>(fact.yaku)];
            EXPECT_EQ(text(fact.captionKey), name);
            const std::string plate = t.plates[static_cast<std::size_t>(fact.yaku)];
            EXPECT_EQ(text(std::string("Plate_") + fact.captionKey), plate);
            // A short form keeps to the name's own words (a digit for its number word).
            for (std::string word : shortFormWords(plate)) {
                static const char* const numbers[] = {"", "", "", "Three", "Four", "Five"};
                if (word.size() == 1 && word[0] >= '3' && word[0] <= '5') word = numbers[word[0] - '0'];
                EXPECT_TRUE(says(name, word)) << plate << " is not made of " << name;
            }
            EXPECT_EQ(text(std::string("Stat_") + fact.statisticsKey), name);
        }
        EXPECT_EQ(text("ParentalAuthority"), t.dealersPrivilege);
        EXPECT_EQ(text("HandFour"), t.fourOfAMonth);
        EXPECT_EQ(text("Sticking"), t.fourPairs);
        EXPECT_EQ(text("SevenDouble"), t.sevenDouble);
        EXPECT_EQ(text("KoiDouble"), t.koiDouble);
        EXPECT_TRUE(says(text("ParentalAuthority"), t.dealer));
        for (int row = 0; row < kRecordRowCount; ++row) {
            const char* counter = storage::kStatisticsRows[static_cast<std::size_t>(row)].key;
            if (!counter) continue;  // the win rate and the average have no counter
            EXPECT_EQ(recordRowName(row, language.page), text(std::string("Stat_") + counter));
        }
    }
}

TEST(TermList, TheRulesPageNamesEachThingByItsTerm) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const Terms& t = termsFor(language.page);
        const RulePage& page = rulePageFor(language.name);
        ASSERT_EQ(page.yaku.size(), rules::kRulesPageOrder.size());
        for (std::size_t i = 0; i < page.yaku.size(); ++i)
            EXPECT_TRUE(page.yaku[i].name.starts_with(t.yaku[static_cast<std::size_t>(
                rules::kRulesPageOrder[i])]))
                << page.yaku[i].name;

        const auto paragraphs = [](const std::vector<RuleParagraph>& section) {
            std::string all;
            for (const RuleParagraph& p : section) all += p.text + "\n";
            return all;
        };
        const std::string howToPlay = paragraphs(page.howToPlay);
        for (const char* term : {t.match, t.round, t.dealer, t.koiKoi, t.stop})
            EXPECT_TRUE(says(howToPlay, term)) << term;
        const std::string special = paragraphs(page.specialYaku);
        for (const char* term : {t.dealersPrivilege, t.fourOfAMonth, t.fourPairs})
            EXPECT_TRUE(says(special, term)) << term;
        const std::string options = paragraphs(page.optionalRules);
        for (const char* term : {t.sevenDouble, t.koiDouble}) EXPECT_TRUE(says(options, term)) << term;

        // The card kinds: the lights, animals and ribbons yaku count their
        // kind by its word, and every plain card of the card list says it.
        EXPECT_TRUE(says(page.yaku[0].description, t.kinds[0])) << page.yaku[0].description;
        EXPECT_TRUE(says(page.yaku[9].description, t.kinds[1])) << page.yaku[9].description;
        EXPECT_TRUE(says(page.yaku[10].description, t.kinds[2])) << page.yaku[10].description;
        EXPECT_TRUE(says(page.yaku[11].description, t.kinds[3])) << page.yaku[11].description;
        for (int face = 0; face < 48; ++face) {
            if (cardListPoints(face) != 1) continue;
            const std::string& caption =
                page.months[static_cast<std::size_t>(face / 4)].cardNames[static_cast<std::size_t>(face % 4)];
            EXPECT_TRUE(says(caption, t.kinds[3])) << caption;
        }
    }
}

TEST(TermList, RetiredWordsAndForeignScriptsAppearNowhere) {
    // Hiragana and katakana, U+3040 to U+30FA (the middle dot U+30FB joins
    // names in every language).
    const std::regex kana("\xE3(\x81[\x80-\xBF]|\x82[\x80-\xBF]|\x83[\x80-\xBA])");
    // In Chinese texts Latin letters are kept only for the switches and the sound rows.
    const std::regex latinWord("[A-Za-z]+");
    const std::vector<std::string> latinAllowed = {"ON", "OFF", "BGM", "OK"};
    const Terms& simplified = termsFor(PageLanguage::Simplified);
    const Terms& traditional = termsFor(PageLanguage::Traditional);
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const bool chinese = language.page == PageLanguage::Simplified ||
                             language.page == PageLanguage::Traditional;
        // Each Chinese script keeps to its own forms of the terms.
        const Terms& otherScript =
            language.page == PageLanguage::Simplified ? traditional : simplified;
        const Terms& ownScript =
            language.page == PageLanguage::Simplified ? simplified : traditional;
        for (const auto& [where, text] : everyText(language)) {
            for (const std::string& word : language.retired)
                EXPECT_EQ(text.find(word), std::string::npos) << where << ": " << text << " says " << word;
            if (!chinese) continue;
            EXPECT_FALSE(std::regex_search(text, kana)) << where << ": " << text;
            for (std::sregex_iterator it(text.begin(), text.end(), latinWord), end; it != end; ++it)
                EXPECT_NE(std::find(latinAllowed.begin(), latinAllowed.end(), it->str()),
                          latinAllowed.end())
                    << where << ": " << text;
            for (const char* term : {otherScript.match, otherScript.dealer, otherScript.koiKoi,
                                     otherScript.dealersPrivilege, otherScript.fourPairs}) {
                if (std::string(term) == ownScript.match || std::string(term) == ownScript.dealer)
                    continue;
                EXPECT_EQ(text.find(term), std::string::npos) << where << ": " << text;
            }
        }
    }
}

}  // namespace
}  // namespace koikoi::screens
