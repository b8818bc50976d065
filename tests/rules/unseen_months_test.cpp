// The memory aid's counts: 4 of each month less the cards the player has
// seen, at every decision of seeded matches; and the same whatever the
// unseen cards' places (the computer's hand swapped with the stock).
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Autoplay.h"
#include "rules/UnseenMonths.h"
#include "rules/four_less_seen.h"

namespace koikoi::rules {
namespace {

using test::fourLessSeen;

TEST(UnseenMonths, FourLessTheSeenCardsAndBlindToWhereTheUnseenLie) {
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        rules::HouseRules rules;
        rules.rounds = 3;
        Match m(seed);
        m.newMatch(rules, static_cast<int>(seed % 3));
        while (m.phase() != Phase::matchOver) {
            if (m.phase() == Phase::play || m.phase() == Phase::choosePile || m.phase() == Phase::koikoi) {
                const Observation view = observe(m, 0);
                const MonthCounts shown = unseenByMonth(view);
                ASSERT_EQ(shown, fourLessSeen(m));
                int total = 0;
                for (int n : shown) total += n;
                EXPECT_EQ(total, static_cast<int>(m.player(1).hand.size()) + m.stockCount());

                // The computer's hand goes into the stock and the stock's top
                // cards into its hand: nothing shown moves.
                std::vector<CardCode> hidden(m.stock().rbegin(), m.stock().rend());
                const std::vector<CardCode>& other = m.player(1).hand;
                std::vector<CardCode> swapped(hidden.begin(), hidden.end());
                swapped.insert(swapped.end(), other.begin(), other.end());
                ASSERT_EQ(swapped.size(), view.unseen().size());
                const Match traded = determinize(view, swapped, seed + 50);
                if (!other.empty() && m.stockCount() > 0) {
                    EXPECT_NE(traded.player(1).hand, m.player(1).hand);
                }
                EXPECT_EQ(unseenByMonth(observe(traded, 0)), shown);
                EXPECT_EQ(fourLessSeen(traded), shown);
                ++checked;
            }
            decide(m, {1, 1});
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
}  // namespace koikoi::rules
