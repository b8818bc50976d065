/*
 * Listens to the match and turns its events into replay steps, each with a full copy of the match
 * after it. A deal empties the list and becomes its first step, so a non-empty record starts with
 * a deal. Captures add no step of their own but correct the one before.
 */
#include "rules/RoundRecord.h"

namespace koikoi::rules {

void RoundRecord::told(const Match& after, const MatchEvent& event) {
    // Clearing comes first: the deal itself then passes the empty check below and is stored, while
    // after clear() other events are dropped until the next deal.
    if (std::holds_alternative<Dealt>(event)) steps_.clear();
    if (steps_.empty() && !std::holds_alternative<Dealt>(event)) return;  // a round joined midway
    if (std::holds_alternative<Captured>(event)) {
        // The capture ends the move before it: that step shows the table it left.
        if (!steps_.empty() && std::holds_alternative<CardMoved>(steps_.back().what)) steps_.back().after = after;
        return;
    }
    const bool kept = std::holds_alternative<Dealt>(event) || std::holds_alternative<CardMoved>(event) ||
                      std::holds_alternative<YakuCompleted>(event) || std::holds_alternative<KoiKoiAsked>(event) ||
                      std::holds_alternative<KoiKoiAnswered>(event) || std::holds_alternative<RoundEnded>(event);
    if (kept) steps_.push_back({event, after});
}

bool RoundRecord::complete() const {
    return !steps_.empty() && std::holds_alternative<Dealt>(steps_.front().what) &&
           std::holds_alternative<RoundEnded>(steps_.back().what);
}

}  // namespace koikoi::rules
