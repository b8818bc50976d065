#pragma once
// The content of the rules page, one per language, as plain data. RuleScene
// turns it into labels, card pictures and separators; keeping the texts apart
// from the layout code lets tests check every language without an engine.
#include <array>
#include <string>
#include <vector>

namespace koikoi::screens {

// One paragraph of the prose sections (how to play, special yaku, options).
struct RuleParagraph {
    enum class Kind {
        Numbered,    // "①" … mark with its paragraph
        Bullet,      // "・" mark with its paragraph
        Subheading,  // a plain line between bullet groups
        Note,        // a closing remark, marked "※"
    };
    Kind kind = Kind::Numbered;
    std::string mark;
    std::string text;
};

// One entry of the yaku list: its name, points and the faces it is made of
// (face index = (month - 1) * 4 + k).
struct RuleYaku {
    std::string name;
    std::string points;
    std::string description;
    std::vector<int> cards;
};

// One month of the card list: name, plant and the four captions.
struct RuleMonth {
    std::string month;
    std::string plant;
    std::array<std::string, 4> cardNames;
    std::array<std::string, 4> cardPoints;
};

struct RulePage {
    std::string language;  // "Japanese", "ChineseSimplified", "ChineseTraditional", "English"
    bool english = false;  // the English layout spaces its yaku and cards differently
    std::array<std::string, 5> sectionTitles;
    std::vector<RuleParagraph> howToPlay;
    std::vector<RuleYaku> yaku;  // 12, in the order of the yaku list
    std::vector<RuleParagraph> specialYaku;
    std::vector<RuleParagraph> optionalRules;
    std::vector<RuleMonth> months;  // 12, January first
};

// The page for a language name; any name other than the three Asian ones
// (and "Chinese", taken as Simplified) gets the English page.
const RulePage& rulePageFor(const std::string& language);

// The points a card is worth on the card list (20 light, 10 animal, 5 ribbon,
// 1 plain), by face index. These card points take no part in scoring.
int cardListPoints(int faceIndex);

// The four card-list captions' points of a month (1–12) with a unit, e.g. "20pt".
std::array<std::string, 4> monthPoints(int month, const std::string& unit);

// The points of entry `entry` of the yaku list as the scorer counts them,
// from the yaku table: "(15" + unit + ")".
std::string yakuPointsText(int entry, const std::string& unit);

// The face indexes of the twelve yaku, shared by every language.
const std::array<std::vector<int>, 12>& yakuFaces();

namespace rulepages {
RulePage english();
RulePage japanese();
RulePage chineseSimplified();
RulePage chineseTraditional();
}  // namespace rulepages

}  // namespace koikoi::screens
