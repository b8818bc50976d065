// Over many seeded random table states the computer's choices stay legal and
// it never touches a pile.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/player_fixtures.h"
#include "rules/AI.h"
#include "base/Log.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"

namespace koikoi::rules {
namespace {

using rules::Player;

// All piles of both players plus the table at one moment. The defaulted equality also compares the
// order of cards within a pile, so a sort or swap made by the AI counts as a change, not only a
// lost or added card.
struct Snapshot {
    std::vector<Player::Pile> piles;
    rules::DeskPiles desk;
    bool operator==(const Snapshot&) const = default;
};

Snapshot take(const Player& a, const Player& b, const rules::DeskPiles& desk) {
    return {{a.hand, a.light, a.strip, a.skin, a.point, b.hand, b.light, b.strip, b.skin, b.point},
            desk};
}

TEST(AILegality, ChoicesAreAlwaysLegalAndReadOnly) {
    base::LogCapture quiet;
    storage::MemoryPrefs prefs;
    base::Random random(2024);
    for (int round = 0; round < 600; ++round) {
        rules::testing::Seats seats;
        Player& me = seats.opp;
        std::vector<CardCode> deck(rules::kDeck.begin(), rules::kDeck.end());
        // Fisher-Yates shuffle; the upper bound of range is exclusive, so i + 1 lets a card keep
        // its place without indexing past the end.
        for (int i = static_cast<int>(deck.size()) - 1; i > 0; --i)
            std::swap(deck[static_cast<std::size_t>(i)],
                      deck[static_cast<std::size_t>(random.range(0, i + 1))]);
        std::size_t next = 0;
        // At most 8 hand, 19 captured and 11 table cards are dealt, 38 in all, so the 48-card deck
        // still holds the pair for SelectOne.
        const int handSize = random.range(1, 9);
        for (int i = 0; i < handSize; ++i) me.hand.push_back(deck[next++]);
        const int captures = random.range(0, 20);
        for (int i = 0; i < captures; ++i)
            (random.range(0, 2) ? me : seats.you).GainCard(deck[next++]);
        rules::DeskPiles desk;
        const int tableCards = random.range(0, 12);
        for (int i = 0; i < tableCards; ++i)
            desk[static_cast<std::size_t>(random.range(0, 16))].push_back(deck[next++]);

        // Taken once per round, so all three levels are compared with the same untouched state.
        const Snapshot before = take(seats.you, me, desk);
        for (int level = 0; level <= 2; ++level) {
            AI ai(random);
            ai.rules.jianJiu = round % 3 != 0;
            ai.level = level;
            ai.mySelf = &me;
            ai.opponent = &seats.you;
            const CardCode out = ai.GetOutCard(desk);
            EXPECT_TRUE(me.holdsInHand(out)) << "round " << round << " level " << level;
            // The next two undealt cards; next does not advance, so each level chooses from the
            // same pair.
            const std::vector<CardCode> pair = {deck[next], deck[next + 1]};
            const CardCode picked = ai.SelectOne(pair);
            EXPECT_TRUE(picked == pair[0] || picked == pair[1]);
            // The answer does not matter here, only that finding it leaves the piles unchanged.
            ai.isContinue(desk);
            EXPECT_EQ(take(seats.you, me, desk), before) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace koikoi::rules
