/*
 * Builds the two-line caption from the match's round, score history and level, with the words
 * looked up through the caller's function.
 */
#include "screens/ContinueCaption.h"

#include <algorithm>

#include "base/TextTemplate.h"
#include "rules/ComputerLevel.h"
#include "rules/MatchResult.h"

namespace koikoi::screens {

std::string continueCaption(const rules::Match& match, const std::function<std::string(const std::string&)>& text) {
    // Indexed directly by the level, so the names must stay in the order of the level constants.
    static const char* const kLevels[] = {"Easy", "Normal", "Hard", "Master"};
    const int rounds = match.houseRules().rounds;
    // A match not yet dealt has round 0 and reads as round 1. The clamp needs at least one round
    // in the house rules.
    const int round = std::clamp(match.round(), 1, rounds);
    const std::array<int, 12> history = match.scoreHistory();
    const rules::MatchTotals totals = rules::matchTotals(history, round);
    const std::string level = text(kLevels[std::clamp(match.computerLevel(), rules::kEasyLevel, rules::kMasterLevel)]);
    return text("Continue") + "\n" +
           base::fillTemplate(text("RoundOf"), {std::to_string(round), std::to_string(rounds)}) + " · " +
           std::to_string(totals.self) + "–" + std::to_string(totals.opponent) + " · " + level;
}

}  // namespace koikoi::screens
