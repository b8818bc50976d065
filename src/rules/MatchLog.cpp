/*
 * Turns match events into lines of the event log. told() wraps the log, the match and the time in
 * a LineWriter, and std::visit picks the overload for the event's kind. What an event does not
 * carry, such as hands, slots or score history, is read from the match, which must therefore stand
 * as it does just after that event.
 */
#include "rules/MatchLog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "rules/Yaku.h"

namespace koikoi::rules {

namespace {

// One line per logged kind; the dealer pick, redeals, stacking, turns and
// captures have none (the deal and the moves already say what they did).
struct LineWriter {
    GameLog& log;
    const Match& m;
    double t;

    void operator()(const MatchStarted&) const {
        log.matchStart(t, m.houseRules().rounds, m.computerLevel());
    }
    void operator()(const Dealt&) const {
        log.deal(t, m.round(), m.dealer(), m.stock(), m.player(0).hand, m.player(1).hand,
                 m.slots());
    }
    void operator()(const CardMoved& e) const {
        log.move(t, e.drawn ? "draw" : "play", e.seat, e.card, e.pile, e.captured);
    }
    void operator()(const YakuCompleted& e) const {
        std::vector<std::string> names;
        for (int y : e.yaku) names.emplace_back(yakuFact(y).captionKey);
        log.yaku(t, e.seat, names);
    }
    void operator()(const KoiKoiAsked& e) const { log.koikoiQuestion(t, e.seat); }
    void operator()(const KoiKoiAnswered& e) const { log.koikoiAnswer(t, e.seat, e.koikoi); }
    void operator()(const RoundEnded& e) const {
        const RoundResult& r = e.result;
        log.roundEnd(t, r.round, r.winner, causeName(r.cause), r.score, r.earn);
    }
    void operator()(const MatchEnded& e) const {
        // round() is 0 before the first deal and the history has 12 entries; the clamp keeps the
        // span inside it.
        const auto played = static_cast<size_t>(std::clamp(m.round(), 0, 12));
        log.matchEnd(t, std::span<const int>(m.scoreHistory()).first(played), e.totals.self,
                     e.totals.opponent, e.totals.won);
    }
    // Overload resolution prefers the exact overloads above, so an event kind added without one
    // lands here and logs nothing.
    void operator()(const auto&) const {}
};

}  // namespace

void MatchLog::told(const Match& after, const MatchEvent& event) {
    std::visit(LineWriter{log_, after, now()}, event);
}

}  // namespace koikoi::rules
