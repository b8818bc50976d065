// What the table does with a dealt layout: dealt-hand yaku end the round
// (house rule), three of a month are stacked on the lowest of their slots.
#include <gtest/gtest.h>

#include "art/Pictures.h"

#include <functional>

#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "play/TableFixture.h"
#include "engine/ui/Label.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

using rules::DealtHandYaku;
using play::MainScene;

// Six stages have five gaps between them, so the last one falls at 2.0 s and the check at 2.36 s.
constexpr double kCheck = 0.7 + 5 * 0.26 + 0.36;  // from gameStart without the dealer choice

// Tries seeds in rising order on the predicted deal alone, without building a table, and stops at
// the first match. The last call of `wanted` is therefore the one for the returned seed, which
// lets a predicate hand out details of that deal. With no match the test is marked failed and seed
// 1 is returned.
std::uint64_t findSeed(const std::function<bool(const PredictedDeal&)>& wanted) {
    for (std::uint64_t seed = 1; seed < 3000000; ++seed) {
        if (wanted(predictDeal(seed))) return seed;
    }
    ADD_FAILURE() << "no seed found";
    return 1;
}

// Four of a month on the table leads to a redeal before the hands count, so seeds for the other
// outcomes must pass this first.
bool noFourOnTable(const PredictedDeal& d) { return rules::fourOfMonthOnTable(tableMonths(d.table)) == 0; }

struct HandCase {
    int dealer;
    bool dealerHolds;  // the yaku is in the dealer's hand (else the other's)
    DealtHandYaku yaku;
};

// Plays each seed twice, with the house rule on and then off. The deal is the same both times, so
// the rule alone decides whether the round ends.
TEST(DealtHandYakuFlow, EndsTheRoundForTheHolderWithItsBanner) {
    const HandCase cases[] = {
        {0, true, DealtHandYaku::HandFour},
        {0, false, DealtHandYaku::Bang},
        {1, true, DealtHandYaku::Bang},
        {1, false, DealtHandYaku::HandFour},
    };
    for (const HandCase& c : cases) {
        // Seat 0 is the player, seat 1 the computer. {1, false} means the computer deals and the
        // other hand has the yaku, so the holder is 0.
        const int holder = c.dealerHolds ? c.dealer : 1 - c.dealer;
        SCOPED_TRACE(testing::Message() << "dealer " << c.dealer << " holder " << holder);
        const std::uint64_t seed = findSeed([&c](const PredictedDeal& d) {
            const auto& held = c.dealerHolds ? d.dealerHand : d.otherHand;
            const auto& free = c.dealerHolds ? d.otherHand : d.dealerHand;
            // The other hand must hold nothing, or the round could end for the wrong seat.
            return noFourOnTable(d) && rules::dealtHandYaku(held) == c.yaku &&
                   rules::dealtHandYaku(free) == DealtHandYaku::None;
        });

        // House rule on (its default).
        {
            TableFixture f(seed);
            MainScene& s = *f.scene;
            f.startRoundDealtBy(c.dealer);
            f.step(kCheck + 0.05);
            EXPECT_FALSE(s.turnReady());
            // The turn marker goes to the holder even when the other seat dealt.
            EXPECT_EQ(s.shown().activeSeat(), holder);
            EXPECT_EQ(s.match().roundEndCause() == rules::RoundEndCause::handFour, c.yaku == DealtHandYaku::HandFour);
            EXPECT_EQ(s.match().roundEndCause() == rules::RoundEndCause::bang, c.yaku == DealtHandYaku::Bang);
            engine::Node* banner =
                c.yaku == DealtHandYaku::HandFour ? s.handFourBanner() : s.bangBanner();
            ASSERT_NE(banner, nullptr);
            EXPECT_EQ(banner->sprite()->sortingOrder, 110);
            // The plaque in the table's language (English here).
            EXPECT_EQ(banner->sprite()->texture,
                      f.engine.resources()
                          .texture(art::file(c.yaku == DealtHandYaku::HandFour ? "Anim/handFour.en" : "Anim/bang.en"))
                          .id);
            const table::TableLayout& l = s.layout();
            // The player's banner rises from below the screen; the computer's drops from above.
            const float edge = l.getScreenHeight() / 200 + 1.37f;
            // The banner is still on its way in. The sign is flipped for seat 0 so that one check
            // covers both directions: below the middle for the player, above it for the computer.
            EXPECT_GT(holder == 0 ? -banner->localPosition.y : banner->localPosition.y, 0.0f);
            EXPECT_LT(std::fabs(banner->localPosition.y), edge + 1e-3f);
            f.step(0.35);
            // At rest it lies two card heights from the holder's start line towards the middle,
            // hence plus for the player and minus for the computer.
            EXPECT_NEAR(banner->localPosition.y,
                        holder == 0 ? l.startYP0 + 2 * l.cardHeight : l.startYP1 - 2 * l.cardHeight,
                        1e-4f);
            // When the player holds the yaku, the computer's cards stay face down.
            for (rules::CardCode code : s.match().player(1).hand) {
                EXPECT_EQ(s.cardOf(code).showsFace(), holder == 1) << "the computer's hand is shown";
            }
            EXPECT_FALSE(s.dealEndedRound());
            // 0.05 + 0.35 + 1.05 = 1.45 s after the check; the next step makes it 1.55 s, so the
            // two looks enclose the end at 1.5 s.
            f.step(1.5 - 0.35 - 0.05 - 0.05);
            EXPECT_FALSE(s.dealEndedRound());
            f.step(0.1);
            EXPECT_TRUE(s.dealEndedRound());  // the round's end 1.5 s after the check
        }
        // House rule off: the same deal is played.
        {
            TableFixture f(seed);
            // Set after the table is built but before the round starts, so the rule has to be read
            // no earlier than that. This one key governs both yaku, as the cases with four pairs
            // show.
            f.prefs.setText(storage::kHandFour, "False");
            f.startRoundDealtBy(c.dealer);
            // An ordinary first turn comes 0.36 s after the check, so 0.4 s is late enough to see
            // it.
            f.step(kCheck + 0.4);
            EXPECT_FALSE(f.scene->dealEndedRound());
            EXPECT_EQ(f.scene->match().roundEndCause(), rules::RoundEndCause::none);
            EXPECT_EQ(f.scene->handFourBanner(), nullptr);
            EXPECT_TRUE(f.scene->turnReady());
        }
    }
}

TEST(DealtHandYakuFlow, TheDealersHandIsExaminedFirst) {
    // The dealer holds four pairs, the other four of a month.
    const std::uint64_t seed = findSeed([](const PredictedDeal& d) {
        return noFourOnTable(d) && rules::dealtHandYaku(d.dealerHand) == DealtHandYaku::Bang &&
               rules::dealtHandYaku(d.otherHand) == DealtHandYaku::HandFour;
    });
    TableFixture f(seed);
    // Seat 1 deals, so looking at seat 0 first, or ranking four of a month above four pairs, would
    // give another result than the one expected below.
    f.startRoundDealtBy(1);
    f.step(kCheck + 0.05);
    EXPECT_EQ(f.scene->shown().activeSeat(), 1);
    EXPECT_EQ(f.scene->match().roundEndCause(), rules::RoundEndCause::bang);
}

TEST(DealtHandYakuFlow, FourOfAMonthOnTheTableComesFirst) {
    const std::uint64_t seed = findSeed([](const PredictedDeal& d) {
        return !noFourOnTable(d) && (rules::dealtHandYaku(d.dealerHand) != DealtHandYaku::None ||
                                     rules::dealtHandYaku(d.otherHand) != DealtHandYaku::None);
    });
    TableFixture f(seed);
    f.startRoundDealtBy(0);
    f.step(kCheck + 0.05);
    // No dealt-hand banner: the table shows the redeal.
    EXPECT_EQ(f.scene->handFourBanner(), nullptr);
    EXPECT_EQ(f.scene->bangBanner(), nullptr);
    EXPECT_EQ(f.scene->view().textQinSelect().text(), "Redeal");
    // Now 1.55 s after the check, past the moment a dealt-hand yaku would have ended the round,
    // yet still within the 3 s of blinking, so no second deal can blur the result.
    f.step(1.5);
    EXPECT_FALSE(f.scene->dealEndedRound());
}

TEST(DealtLayoutFlow, ThreeOfAMonthStackOnTheLowestSlotAndTheFirstTurnWaits) {
    // Filled in by the predicate as it searches; since the search stops at the first match, the
    // value left here belongs to the seed found.
    int tripleMonth = 0;
    const std::uint64_t seed = findSeed([&tripleMonth](const PredictedDeal& d) {
        if (!noFourOnTable(d) || rules::dealtHandYaku(d.dealerHand) != DealtHandYaku::None ||
            rules::dealtHandYaku(d.otherHand) != DealtHandYaku::None) {
            return false;
        }
        // A month of three gives two moves, one for each card that joins the lowest, so exactly
        // two moves mean exactly one such month.
        const auto moves = rules::threeOfMonthMoves(tableMonths(d.table));
        // One month of three and at least one pair beside it.
        if (moves.size() != 2) return false;
        // Thirteen places let months 1 to 12 index directly.
        std::array<int, 13> perMonth{};
        for (int code : d.table) ++perMonth[static_cast<size_t>(rules::getMonth(code))];
        tripleMonth = rules::getMonth(d.table[static_cast<size_t>(moves[0].to)]);
        return std::count(perMonth.begin(), perMonth.end(), 2) >= 1;
    });
    TableFixture f(seed);
    MainScene& s = *f.scene;
    f.startRoundDealtBy(0);
    f.step(kCheck + 0.02);
    EXPECT_FALSE(s.turnReady());
    // Brings the time to 0.32 s after the check, and the step after it to 0.37 s, on either side
    // of 0.36 s.
    f.step(0.3);
    EXPECT_FALSE(s.turnReady());
    f.step(0.05);
    EXPECT_TRUE(s.turnReady()) << "the first turn comes 0.36 s after the check";

    // The slot is searched for on the shown table instead of taken from the prediction; the loop
    // ends at the first pile of that month.
    int lowest = -1;
    for (int k = 0; k < 8 && lowest < 0; ++k) {
        const auto& pile = s.pileCards(k);
        if (!pile.empty() && rules::getMonth(pile.front()->value) == tripleMonth) lowest = k;
    }
    ASSERT_GE(lowest, 0);
    const auto& pile = s.pileCards(lowest);
    ASSERT_EQ(pile.size(), 3u);
    const engine::Vec2 slot = s.layout().ptDesk[static_cast<size_t>(lowest)];
    for (int k = 0; k < 3; ++k) {
        const engine::Vec3 at = pile[static_cast<size_t>(k)]->node().localPosition;
        // Each card lies 0.1 further right and down than the one beneath, so the third is off by
        // 0.2 both ways.
        EXPECT_NEAR(at.x, slot.x + 0.1f * static_cast<float>(k), 1e-4f);
        EXPECT_NEAR(at.y, slot.y - 0.1f * static_cast<float>(k), 1e-4f);
        EXPECT_NEAR(pile[static_cast<size_t>(k)]->node().localScale.x, 1.0f, 1e-5f);
        // The bottom card keeps the 100 of a lone table card; the two on top get 102 and 103.
        EXPECT_EQ(pile[static_cast<size_t>(k)]->order, k == 0 ? 100 : 101 + k);
        EXPECT_EQ(rules::getMonth(pile[static_cast<size_t>(k)]->value), tripleMonth);
    }
    // Every other month lies in piles of one: pairs stay apart; the slots
    // the stacked cards left are free.
    int piles = 0, cardsOnTable = 0;
    // The deal fills slots 0 to 7, but all 16 are counted so that a card moved to a higher slot
    // would show up.
    for (int k = 0; k < 16; ++k) {
        const auto& p = s.pileCards(k);
        if (p.empty()) continue;
        ++piles;
        cardsOnTable += static_cast<int>(p.size());
        if (k != lowest) {
            EXPECT_EQ(p.size(), 1u) << k;
        }
    }
    // Eight slots less the two that were emptied; the pair takes two of the six.
    EXPECT_EQ(piles, 6);
    EXPECT_EQ(cardsOnTable, 8);
}

// Stages run at 0.7 and 0.96 s and the third is due at 1.22 s, so quitting at 1.01 s leaves 48 - 8
// = 40 cards. The 3 s wait goes well past the check at 2.36 s, and the pending test shows that the
// next stage was cancelled, not merely late.
TEST(DealFlow, LeavingTheTableStopsTheDeal) {
    TableFixture f(9);
    f.startRoundDealtBy(0);
    f.step(0.4 + 0.3 + 0.26 + 0.05);  // two stages dealt
    f.scene->setQuit(true);
    f.step(3.0);
    EXPECT_EQ(f.scene->stockCount(), 40);
    EXPECT_FALSE(f.scene->turnReady());
    EXPECT_EQ(f.engine.scheduler().isPending(f.scene.get(), "SendCard"), false);
}

}  // namespace
}  // namespace koikoi::test
