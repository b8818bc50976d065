#pragma once
// The match result as data: the rows of the result table, the two totals
// and the outcome, from the signed round results (positive when the human
// won the round). The table draws them; nothing is computed twice.
#include <span>
#include <string>
#include <vector>

namespace koikoi::rules {

struct ResultRow {
    std::string round;     // "Round 1": the round's number in the localized pattern
    std::string you;       // "5" + "Pts", or "-"
    std::string opponent;  // "3" + "Pts", or "-"
    bool operator==(const ResultRow&) const = default;
};

// One row per round played (the first `gameCount` entries of `history`).
// `roundText` names a round with "{0}" for its number ("Round {0}"); a text
// without the blank follows the number ("1" + "月").
std::vector<ResultRow> resultRows(std::span<const int> history, int gameCount,
                                  const std::string& roundText, const std::string& ptsText);

struct MatchTotals {
    int self = 0;      // sum of the rounds the human won
    int opponent = 0;  // sum of the rounds the computer won, as positive points
    int net = 0;       // self - opponent
    bool won = false;  // a net of 0 is a loss
};
MatchTotals matchTotals(std::span<const int> history, int gameCount);

}  // namespace koikoi::rules
