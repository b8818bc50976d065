#pragma once
// The live round value beside each side's match points while a round is
// played: "Round: 12pt", the points that side would score if it
// stopped now (rules/StopValue), distinct from the match total. Empty
// before the dealer pick and after the match.
#include <array>
#include <functional>
#include <string>

#include "rules/Match.h"

namespace koikoi::table {

using TextOf = std::function<std::string(const std::string& key)>;

// The two sides' labels (0 the player's) for the match as the table shows it.
std::array<std::string, 2> roundValueTexts(const rules::Match& shown, const TextOf& text);

}  // namespace koikoi::table
