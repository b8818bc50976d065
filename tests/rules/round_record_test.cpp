// The round kept for its replay: for seeded matches at every strength, each
// round's record runs from its deal to its end; every card played or drawn
// is a step, each with the table its capture left; stepping through the
// copies a card moves only at a step that moves it; the last step is
// the match the sheet shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Autoplay.h"
#include "rules/RoundRecord.h"

namespace koikoi::rules {
namespace {

bool onTableOrTaken(const Match& m, int seat, CardCode card) {
    const auto holds = [card](const std::vector<CardCode>& list) {
        return std::find(list.begin(), list.end(), card) != list.end();
    };
    for (const auto& pile : m.table())
        if (holds(pile)) return true;
    const Player& p = m.player(seat);
    return holds(p.light) || holds(p.strip) || holds(p.skin) || holds(p.point) ||
           (m.phase() == Phase::choosePile && m.pendingChoice().card == card);
}

// Checks the record against the round that just ended at `end`.
class Checker : public MatchListener {
  public:
    RoundRecord record;
    int rounds = 0, koikoiQuestions = 0;

    void told(const Match& after, const MatchEvent& event) override {
        record.told(after, event);
        if (std::holds_alternative<CardMoved>(event)) ++moves_;
        if (std::holds_alternative<Dealt>(event)) moves_ = 0;
        if (!std::holds_alternative<RoundEnded>(event)) return;
        ++rounds;
        ASSERT_TRUE(record.complete());
        const auto& steps = record.steps();
        int moved = 0;
        for (size_t i = 1; i < steps.size(); ++i) {
            const Match& before = steps[i - 1].after;
            const Match& now = steps[i].after;
            if (const auto* move = std::get_if<CardMoved>(&steps[i].what)) {
                ++moved;
                // A play leaves the hand one card smaller, a draw the stock.
                const int seat = move->seat;
                if (move->drawn) {
                    EXPECT_EQ(now.stockCount(), before.stockCount() - 1);
                } else {
                    EXPECT_EQ(now.player(seat).hand.size() + 1, before.player(seat).hand.size());
                }
                // The moved card lies on the table or in the seat's captured piles.
                EXPECT_TRUE(onTableOrTaken(now, seat, move->card));
            } else {
                // Nothing else moves a card.
                EXPECT_EQ(now.stockCount(), before.stockCount());
                EXPECT_EQ(now.player(0).hand, before.player(0).hand);
                EXPECT_EQ(now.player(1).hand, before.player(1).hand);
            }
            if (std::holds_alternative<KoiKoiAsked>(steps[i].what)) {
                ++koikoiQuestions;
                EXPECT_EQ(now.phase(), Phase::koikoi);
            }
        }
        EXPECT_EQ(moved, moves_);
        const Match& last = steps.back().after;
        EXPECT_EQ(last.lastResult().round, after.lastResult().round);
        EXPECT_EQ(last.lastResult().score.total, after.lastResult().score.total);
        EXPECT_EQ(last.stockCount(), after.stockCount());
    }

  private:
    int moves_ = 0;
};

TEST(RoundRecord, EachRoundRunsFromItsDealToItsEndMoveByMove) {
    Checker checker;
    for (int level = 0; level < 3; ++level) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            HouseRules rules;
            rules.rounds = 6;
            Match m(seed * 13 + static_cast<std::uint64_t>(level));
            m.setListener(&checker);
            m.newMatch(rules, level);
            playToEnd(m, {level, 2});
        }
    }
    EXPECT_GT(checker.rounds, 60);
    EXPECT_GT(checker.koikoiQuestions, 5);
}

TEST(RoundRecord, ARoundJoinedMidwayIsNotKept) {
    RoundRecord record;
    Match m(4);
    m.newMatch(HouseRules{}, 1);
    decide(m, {1, 1});  // the dealer pick deals the first round, unseen by the record
    m.setListener(&record);
    while (m.phase() == Phase::play || m.phase() == Phase::choosePile || m.phase() == Phase::koikoi) decide(m, {1, 1});
    EXPECT_FALSE(record.complete());
    EXPECT_TRUE(record.steps().empty());
}

}  // namespace
}  // namespace koikoi::rules
