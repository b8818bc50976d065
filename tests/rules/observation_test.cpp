// A seat's observation shows nothing hidden: matches that differ only in the
// unseen cards look the same to it, and a match built from the observation
// with any arrangement of the unseen cards is whole and agrees with it.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/Autoplay.h"
#include "rules/MatchText.h"
#include "rules/Observation.h"

namespace koikoi::rules {
namespace {

// The parts of an observation a decision can read, as one text.
std::string describe(const Observation& v) {
    std::string text = std::to_string(v.seat) + " " + phaseName(v.phase) + " hand";
    for (CardCode c : v.hand) text += " " + std::to_string(c);
    for (const SeatView& s : v.seats) {
        text += " | " + std::to_string(s.handSize) + " " + std::to_string(s.koikoiCount) + " " +
                std::to_string(s.earn);
        for (const rules::Pile* p : {&s.light, &s.strip, &s.skin, &s.point})
            for (CardCode c : *p) text += " " + std::to_string(c);
    }
    for (const rules::Pile& pile : v.table) {
        text += " /";
        for (CardCode c : pile) text += " " + std::to_string(c);
    }
    text += " stock " + std::to_string(v.stockCount) + " choice " + std::to_string(v.choice.card);
    for (int s = 0; s < 2; ++s)
        text += " counts " + std::to_string(v.progress[static_cast<size_t>(s)].lastSkinCount);
    return text;
}

TEST(Observation, HiddenCardsShuffledLookTheSameAndRebuildAWholeMatch) {
    int looked = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Match m(seed);
        rules::HouseRules rules;
        rules.rounds = 3;
        m.newMatch(rules, 2);
        base::Random shuffle(seed * 77);
        while (m.phase() != Phase::matchOver) {
            for (int seat = 0; seat < 2; ++seat) {
                const Observation v = observe(m, seat);
                std::vector<CardCode> unseen = v.unseen();
                EXPECT_EQ(static_cast<int>(unseen.size()),
                          v.seats[static_cast<size_t>(1 - seat)].handSize + v.stockCount);
                // Nothing of the other hand or the stock order is in the observation.
                for (CardCode c : m.player(1 - seat).hand) {
                    EXPECT_NE(std::find(unseen.begin(), unseen.end(), c), unseen.end());
                }
                rules::shuffleFromFront(unseen, shuffle);
                const Match other = determinize(v, unseen, seed + 100);
                const MatchTextRead whole = readMatchText(writeMatchText(other));
                ASSERT_TRUE(whole.match) << whole.error;
                EXPECT_EQ(describe(observe(other, seat)), describe(v));
                // The rebuilt match holds the sampled cards where they were asked.
                const auto& hand = other.player(1 - seat).hand;
                EXPECT_TRUE(std::equal(hand.begin(), hand.end(), unseen.begin()));
                if (other.stockCount() > 0) {
                    EXPECT_EQ(other.stock().back(), unseen[hand.size()]);
                }
                ++looked;
            }
            decide(m, {1, 2});
        }
    }
    EXPECT_GT(looked, 200);
}

TEST(Observation, TheTrueArrangementRebuildsTheRoundAsItStands) {
    Match m(9);
    rules::HouseRules rules;
    rules.rounds = 3;
    m.newMatch(rules, 1);
    for (int i = 0; i < 9; ++i) decide(m, {1, 1});
    ASSERT_TRUE(m.phase() == Phase::play || m.phase() == Phase::choosePile ||
                m.phase() == Phase::koikoi);
    const Observation v = observe(m, 0);
    std::vector<CardCode> truth = m.player(1).hand;
    for (size_t i = m.stock().size(); i-- > 0;) truth.push_back(m.stock()[i]);
    const Match rebuilt = determinize(v, truth, 5);
    EXPECT_EQ(rebuilt.player(1).hand, m.player(1).hand);
    EXPECT_TRUE(std::equal(rebuilt.stock().begin(), rebuilt.stock().end(), m.stock().begin()));
    EXPECT_EQ(rebuilt.table(), m.table());
    EXPECT_EQ(rebuilt.phase(), m.phase());
}

}  // namespace
}  // namespace koikoi::rules
