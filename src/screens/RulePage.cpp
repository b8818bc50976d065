#include "screens/RulePage.h"

#include "rules/Yaku.h"
#include "screens/PageLanguage.h"

namespace koikoi::screens {

namespace {
// Kind of each face, month by month: 20 light, 10 animal, 5 ribbon, 1 plain.
// Willow keeps its ribbon third; Paulownia has three plain cards.
constexpr int kFacePoints[48] = {
    20, 5, 1, 1, 10, 5, 1, 1, 20, 5,  1, 1, 10, 5,  1, 1,  // Jan–Apr
    10, 5, 1, 1, 10, 5, 1, 1, 10, 5,  1, 1, 20, 10, 1, 1,  // May–Aug
    10, 5, 1, 1, 10, 5, 1, 1, 20, 10, 5, 1, 20, 1,  1, 1,  // Sep–Dec
};
}  // namespace

int cardListPoints(int faceIndex) {
    if (faceIndex < 0 || faceIndex >= 48) return 0;
    return kFacePoints[faceIndex];
}

std::array<std::string, 4> monthPoints(int month, const std::string& unit) {
    std::array<std::string, 4> points;
    for (int k = 0; k < 4; ++k)
        points[k] = std::to_string(cardListPoints((month - 1) * 4 + k)) + unit;
    return points;
}

std::string yakuPointsText(int entry, const std::string& unit) {
    const int yaku = rules::kRulesPageOrder[static_cast<std::size_t>(entry)];
    return "(" + std::to_string(rules::yakuFact(yaku).points) + unit + ")";
}

const std::array<std::vector<int>, 12>& yakuFaces() {
    static const std::array<std::vector<int>, 12> faces = {{
        {0, 8, 28, 40, 44},                      // five lights
        {0, 8, 28, 44},                          // four lights
        {0, 8, 28, 40},                          // rain four lights
        {0, 8, 28},                              // three lights
        {8, 32},                                 // flower viewing
        {28, 32},                                // moon viewing
        {24, 36, 20},                            // boar, deer, butterfly
        {1, 5, 9},                               // red poem ribbons
        {21, 33, 37},                            // blue ribbons
        {4, 12, 16, 20, 24},                     // animals
        {1, 5, 13, 21, 37},                      // ribbons
        {2, 6, 10, 14, 18, 22, 26, 30, 34, 38},  // plain cards
    }};
    return faces;
}

const RulePage& rulePageFor(const std::string& language) {
    static const RulePage japanese = rulepages::japanese();
    static const RulePage simplified = rulepages::chineseSimplified();
    static const RulePage traditional = rulepages::chineseTraditional();
    static const RulePage english = rulepages::english();
    switch (pageLanguageFor(language)) {
        case PageLanguage::Japanese:
            return japanese;
        case PageLanguage::Simplified:
            return simplified;
        case PageLanguage::Traditional:
            return traditional;
        case PageLanguage::English:
            break;
    }
    return english;
}

}  // namespace koikoi::screens
