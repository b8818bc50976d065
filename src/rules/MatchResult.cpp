/*
 * Turns signed round results into table rows and totals, both over the same clamped front of the
 * history.
 */
#include "rules/MatchResult.h"

#include <algorithm>

#include "base/TextTemplate.h"

namespace koikoi::rules {

namespace {

// Bounds the count by the history: with 12 entries, 14 gives 12 and -1 gives 0. The span returned
// views the caller's data.
std::span<const int> played(std::span<const int> history, int gameCount) {
    const auto n = static_cast<size_t>(std::clamp(gameCount, 0, static_cast<int>(history.size())));
    return history.first(n);
}

}  // namespace

std::vector<ResultRow> resultRows(std::span<const int> history, int gameCount,
                                  const std::string& roundText, const std::string& ptsText) {
    std::vector<ResultRow> rows;
    int i = 0;
    for (int v : played(history, gameCount)) {
        ++i;
        const std::string n = std::to_string(i);
        const bool blank = roundText.find("{0}") != std::string::npos;
        ResultRow row{blank ? base::fillTemplate(roundText, {n}) : n + roundText, "-", "-"};
        // A result of 0 goes to the opponent's column: with "Pts", 5 fills you with "5Pts", -3
        // fills opponent with "3Pts", and 0 fills opponent with "0Pts".
        if (v >= 1) {
            row.you = std::to_string(v) + ptsText;
        } else {
            row.opponent = std::to_string(-v) + ptsText;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

MatchTotals matchTotals(std::span<const int> history, int gameCount) {
    MatchTotals totals;
    for (int v : played(history, gameCount)) {
        if (v >= 1) {
            totals.self += v;
        } else {
            totals.opponent += -v;
        }
    }
    totals.net = totals.self - totals.opponent;
    totals.won = totals.net >= 1;
    return totals;
}

}  // namespace koikoi::rules
