/*
 * Forwards match events to the game log, one log call per event, each stamped with the time from
 * now(). Values the event carries are passed on, and the rest is read from the match, so a handler
 * must run while the match still stands as the event left it. Events with no handler here, such as
 * a redeal, log nothing.
 */
#include "rules/MatchLog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rules/Yaku.h"

namespace koikoi::rules {

void MatchLog::matchStarted(const Match& m) {
    log_.matchStart(now(), m.houseRules().rounds, m.computerLevel());
}

void MatchLog::dealt(const Match& m) {
    log_.deal(now(), m.round(), m.dealer(), m.stock(), m.player(0).hand, m.player(1).hand,
              m.slots());
}

void MatchLog::moved(const Match&, bool drawn, int seat, CardCode card, int pile,
                     std::span<const CardCode> captured) {
    log_.move(now(), drawn ? "draw" : "play", seat, card, pile, captured);
}

void MatchLog::yakuCompleted(const Match&, int seat, std::span<const int> yaku) {
    std::vector<std::string> names;
    // The log gets caption keys instead of yaku numbers, in the order given.
    for (int y : yaku) names.emplace_back(cards::yakuFact(y).captionKey);
    log_.yaku(now(), seat, names);
}

void MatchLog::koikoiAsked(const Match&, int seat) {
    log_.koikoiQuestion(now(), seat);
}

void MatchLog::koikoiAnswered(const Match&, int seat, bool koikoi) {
    log_.koikoiAnswer(now(), seat, koikoi);
}

void MatchLog::roundEnded(const Match&, const RoundResult& result) {
    log_.roundEnd(now(), result.round, result.winner, causeName(result.cause), result.score,
                  result.earn);
}

void MatchLog::matchEnded(const Match& m, const match::MatchTotals& totals) {
    // The round number is 1-based, so ending in round 3 logs history entries 0 to 2; the clamp
    // keeps the span inside its twelve entries.
    const auto played = static_cast<size_t>(std::clamp(m.round(), 0, 12));
    log_.matchEnd(now(), std::span<const int>(m.scoreHistory()).first(played), totals.self,
                  totals.opponent, totals.won);
}

}  // namespace koikoi::rules
