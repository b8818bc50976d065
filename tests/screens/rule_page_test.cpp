// The rules page's content in every language: the yaku list shows this
// game's own scoring and the right cards, the card list covers the deck.
#include <gtest/gtest.h>

#include <string>

#include "screens/RulePage.h"

namespace koikoi::screens {
namespace {

const char* const kLanguages[] = {"English", "Japanese", "ChineseSimplified", "ChineseTraditional"};

int leadingNumber(const std::string& text) {
    const auto start = text.find_first_of("0123456789");
    if (start == std::string::npos) return -1;
    return std::stoi(text.substr(start));
}

TEST(RulePage, LanguageNamesPickTheirPage) {
    const struct {
        const char* asked;
        const char* shown;
    } cases[] = {
        {"Japanese", "Japanese"},
        {"Chinese", "ChineseSimplified"},
        {"ChineseSimplified", "ChineseSimplified"},
        {"ChineseTraditional", "ChineseTraditional"},
        {"English", "English"},
        {"French", "English"},
        {"", "English"},
    };
    for (const auto& c : cases) EXPECT_EQ(rulePageFor(c.asked).language, c.shown) << c.asked;
    EXPECT_TRUE(rulePageFor("German").english);
    EXPECT_FALSE(rulePageFor("Japanese").english);
}

TEST(RulePage, YakuListShowsTheScoresThisGamePlays) {
    // Lights 15/10/8/6, the named sets 5, the three counted piles from 1.
    const int points[12] = {15, 10, 8, 6, 5, 5, 5, 5, 5, 1, 1, 1};
    for (const char* language : kLanguages) {
        const RulePage& page = rulePageFor(language);
        ASSERT_EQ(page.yaku.size(), 12u) << language;
        for (int i = 0; i < 12; ++i) {
            const RuleYaku& yaku = page.yaku[i];
            EXPECT_EQ(leadingNumber(yaku.points), points[i]) << language << " yaku " << i;
            EXPECT_EQ(yaku.cards, yakuFaces()[i]) << language << " yaku " << i;
            EXPECT_FALSE(yaku.name.empty());
            EXPECT_FALSE(yaku.description.empty());
        }
    }
}

TEST(RulePage, YakuFacesAreTheCardsOfEachSet) {
    // Face index = (month - 1) * 4 + k: the lights are 0, 8, 28, 40, 44.
    const std::vector<int> lights = {0, 8, 28, 40, 44};
    EXPECT_EQ(yakuFaces()[0], lights);
    for (int face : yakuFaces()[0]) EXPECT_EQ(cardListPoints(face), 20);
    for (int face : yakuFaces()[6]) EXPECT_EQ(cardListPoints(face), 10);  // boar, deer, butterfly
    for (int face : yakuFaces()[7]) EXPECT_EQ(cardListPoints(face), 5);   // red poem ribbons
    for (int face : yakuFaces()[8]) EXPECT_EQ(cardListPoints(face), 5);   // blue ribbons
    for (int face : yakuFaces()[9]) EXPECT_EQ(cardListPoints(face), 10);
    for (int face : yakuFaces()[10]) EXPECT_EQ(cardListPoints(face), 5);
    for (int face : yakuFaces()[11]) EXPECT_EQ(cardListPoints(face), 1);
    // The sake cup (September's first card) is in both viewing sets.
    EXPECT_EQ(yakuFaces()[4].back(), 32);
    EXPECT_EQ(yakuFaces()[5].back(), 32);
}

TEST(RulePage, CardPointsCoverTheDeck) {
    int counts[21] = {};
    for (int face = 0; face < 48; ++face) ++counts[cardListPoints(face)];
    EXPECT_EQ(counts[20], 5);  // lights
    EXPECT_EQ(counts[10], 9);  // animals
    EXPECT_EQ(counts[5], 10);  // ribbons
    EXPECT_EQ(counts[1], 24);  // plain cards
    EXPECT_EQ(cardListPoints(-1), 0);
    EXPECT_EQ(cardListPoints(48), 0);
}

TEST(RulePage, EveryPageHasItsSectionsAndTwelveMonths) {
    for (const char* language : kLanguages) {
        const RulePage& page = rulePageFor(language);
        for (const std::string& title : page.sectionTitles) EXPECT_FALSE(title.empty()) << language;
        EXPECT_GE(page.howToPlay.size(), 4u) << language;
        EXPECT_EQ(page.specialYaku.size(), 6u) << language;    // three headings, one bullet each
        EXPECT_EQ(page.optionalRules.size(), 4u) << language;  // two headings, one bullet each
        ASSERT_EQ(page.months.size(), 12u) << language;
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_FALSE(page.months[m].cardNames[k].empty()) << language << " " << m;
                EXPECT_EQ(leadingNumber(page.months[m].cardPoints[k]), cardListPoints(m * 4 + k))
                    << language << " month " << m + 1 << " card " << k;
            }
        }
    }
    EXPECT_EQ(rulePageFor("English").months[10].cardNames[2],
              "Ribbon");  // Willow's ribbon is third
    EXPECT_EQ(rulePageFor("Japanese").months[0].cardPoints[0], "20点");
    EXPECT_EQ(rulePageFor("English").months[8].plant, "(Chrysan-\nthemum)");
}

}  // namespace
}  // namespace koikoi::screens
