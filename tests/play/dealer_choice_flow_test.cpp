// The dealer choice at the start of a match, as the player sees it.
#include <gtest/gtest.h>

#include <set>

#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/TableFixture.h"

namespace koikoi::test {
namespace {

using play::Card;
using play::MainScene;

// Gives a card's place in the deck list, compared by pointer, or -1 when it is not there. The list
// keeps dealt cards too, so a place stays valid after the card has left the stock; 47 is the top
// of a full stock.
int indexOf(const MainScene& s, const Card* card) {
    for (size_t i = 0; i < s.deck().size(); ++i) {
        if (s.deck()[i] == card) return static_cast<int>(i);
    }
    return -1;
}

TEST(DealerChoiceFlow, TwoCardsOfDifferentMonthsWaitForTheTap) {
    // Collects the dealer each seed leads to. As a set it reaches size 2 only if both seats dealt
    // at least once, so a choice that favours one seat fails at the end.
    std::set<int> dealers;
    for (std::uint64_t seed : {3u, 11u, 27u, 40u, 58u, 91u}) {
        SCOPED_TRACE(seed);
        TableFixture f(seed);
        MainScene& s = *f.scene;
        f.startMatch();
        EXPECT_EQ(s.match().phase(), rules::Phase::dealerPick);
        f.step(0.35);
        EXPECT_EQ(s.dealerPick().card(0), nullptr);  // the choice begins 0.4 s after the round starts
        // 0.35 + 0.8 = 1.15 s into the round, so the two cards have had 0.75 s since 0.4 to reach
        // their places.
        f.step(0.1 + 0.7);
        ASSERT_NE(s.dealerPick().card(0), nullptr);
        Card& one = *s.dealerPick().card(0);
        Card& two = *s.dealerPick().card(1);
        EXPECT_NE(rules::getMonth(one.value), rules::getMonth(two.value));
        // The stray tap further down goes to the card at place 47, so neither offered card may be
        // that one.
        EXPECT_LT(indexOf(s, &one), 47);
        EXPECT_LT(indexOf(s, &two), 47);
        EXPECT_NEAR(one.node().localPosition.x, -3.0f, 1e-4f);
        EXPECT_NEAR(two.node().localPosition.x, 3.0f, 1e-4f);
        EXPECT_NEAR(one.node().localScale.x, 2.0f, 1e-4f);
        EXPECT_EQ(one.order, 111);
        EXPECT_FALSE(one.showsFace());
        EXPECT_FALSE(two.showsFace());
        EXPECT_NEAR(s.view().blackMask().sprite()->color.a, 0.4f, 1e-4f);
        f.step(0.5);
        EXPECT_EQ(s.view().textQinSelect().text(), "Pick a card");
        EXPECT_NEAR(s.view().imgTextSelect().localScale.y, 1.0f, 1e-4f);

        // A tap beside the cards and one on the stock do nothing.
        f.tapWorld(engine::Vec3{0, s.layout().centerY - 4.0f, 0});
        f.tapCard(*s.deck()[47]);
        f.step(1.0);
        EXPECT_FALSE(one.showsFace());
        EXPECT_FALSE(two.showsFace());
        // The handler survives stray taps. A real pick clears it and switches off the other card's
        // trigger, which rules out a second pick.
        EXPECT_TRUE(static_cast<bool>(one.OnClick));

        // Pick the right-hand card on odd seeds, the left one on even ones.
        const int picked = static_cast<int>(seed % 2);
        // Seeds 3, 11, 27 and 91 pick the right-hand card, 40 and 58 the left. From here the
        // checks speak of mine and other, so they hold for both sides.
        Card& mine = picked == 0 ? one : two;
        Card& other = picked == 0 ? two : one;
        f.tapCard(mine);
        // Zero point for the waits that follow, read once the tap is done.
        const double tapped = f.now();
        EXPECT_EQ(s.dealerPick().picked(), picked);
        EXPECT_FALSE(static_cast<bool>(one.OnClick));
        EXPECT_FALSE(two.hoopTrigger().enabled);
        f.stepTo(tapped + 0.5);
        EXPECT_TRUE(mine.showsFace());
        EXPECT_FALSE(other.showsFace());
        f.stepTo(tapped + 0.9);  // the picked card's month and "You" have faded in
        // The labels go by side, not by owner: 1 is the left card's, 2 the right's. With seed 3
        // the player picks the right card, so "You" must stand in textName2.
        engine::Label& myMonth = picked == 0 ? s.view().textQin1() : s.view().textQin2();
        engine::Label& myName = picked == 0 ? s.view().textName1() : s.view().textName2();
        engine::Label& otherName = picked == 0 ? s.view().textName2() : s.view().textName1();
        EXPECT_EQ(myName.text(), "You");
        EXPECT_EQ(otherName.text(), "Opponent");
        EXPECT_FALSE(myMonth.text().empty());
        EXPECT_NEAR(myName.color.a, 1.0f, 1e-4f);
        // The text is already set while the label is still transparent; only the fade is to come.
        EXPECT_NEAR(otherName.color.a, 0.0f, 1e-4f);

        // The other card turns, its labels follow, and the earlier month deals.
        // Its labels at 0.65 + 0.9 + 0.65 s, the decision 0.3 s later.
        f.stepTo(tapped + 2.55);
        // The sum gives 2.2 s for the labels and 2.5 s for the decision, so 2.55 s looks just
        // after it.
        EXPECT_TRUE(other.showsFace());
        EXPECT_NEAR(otherName.color.a, 1.0f, 1e-4f);
        // A plain less-than is enough because the two months were checked to differ. With months 3
        // and 7 the holder of 3 deals.
        const bool mineEarlier = rules::getMonth(mine.value) < rules::getMonth(other.value);
        EXPECT_EQ(s.match().dealer(), mineEarlier ? 0 : 1);
        EXPECT_EQ((mineEarlier ? mine : other).outValue(), 2);
        EXPECT_EQ((mineEarlier ? other : mine).outValue(), 0);
        f.stepTo(tapped + 3.3);
        EXPECT_EQ(s.view().textQinSelect().text(),
                  mineEarlier ? "You are the dealer" : "Your opponent is the dealer");
        EXPECT_EQ(s.view().textFouth().text(), mineEarlier ? "You Dealer" : "You");
        EXPECT_EQ(s.view().textOtherName().text(), mineEarlier ? "Easy" : "Easy Dealer");
        dealers.insert(s.match().dealer());

        // After 3 s the cards go back onto the stock, face down, and the deal begins.
        f.stepTo(tapped + 2.5 + 3.0 + 0.7);
        EXPECT_EQ(one.order, 0);
        EXPECT_NEAR(one.node().localPosition.x, 0.0f, 1e-4f);
        EXPECT_NEAR(two.node().localScale.x, 1.0f, 1e-4f);
        EXPECT_FALSE(one.showsFace());
        EXPECT_FALSE(two.showsFace());
        EXPECT_EQ(s.stockCount(), 48);  // nothing dealt yet
        // 5.5 + 1.0 + 0.3 = 6.8 s is the first dealing stage and the next comes 0.26 s later, so
        // at 6.85 s exactly four cards are gone: 48 - 4 = 44.
        f.stepTo(tapped + 5.5 + 1.0 + 0.3 + 0.05);
        // The dealer's hand first: its first four cards have left the stock.
        EXPECT_EQ(s.stockCount(), 44);
        const std::vector<play::Card*> dealerHand = s.handCards(s.match().dealer());
        // Dealing runs from the top down: hand cards 0 to 3 sit at places 47, 46, 45 and 44.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(indexOf(s, dealerHand[i]), 47 - static_cast<int>(i));
        EXPECT_NE(s.match().phase(), rules::Phase::dealerPick);
    }
    EXPECT_EQ(dealers.size(), 2u) << "both outcomes seen";
}

// A tap made under a dialog is dropped, not kept for later: the card is still face down a full
// second afterwards, and once the dialog closes it takes a new tap to turn it.
TEST(DealerChoiceFlow, TapsWhileADialogIsOpenAreIgnored) {
    TableFixture f(5);
    MainScene& s = *f.scene;
    f.startMatch();
    f.step(1.5);
    s.dealerPick().setDialogOpen(true);
    f.tapCard(*s.dealerPick().card(0));
    f.step(1.0);
    EXPECT_FALSE(s.dealerPick().card(0)->showsFace());
    s.dealerPick().setDialogOpen(false);
    f.tapCard(*s.dealerPick().card(0));
    f.step(0.5);
    EXPECT_TRUE(s.dealerPick().card(0)->showsFace());
}

// Presses on the left card, drags to the right one and releases there. Each pointer phase gets its
// own frame, so the input code sees them one by one. Neither card may turn, and the handler left
// on the right card shows that the choice is still open.
TEST(CardTap, TouchThatEndsOnAnotherCardIsNoTap) {
    TableFixture f(5);
    MainScene& s = *f.scene;
    f.startMatch();
    f.step(1.5);
    const engine::Vec2 a = f.engine.camera().worldToScreen(s.dealerPick().card(0)->node().worldPosition());
    const engine::Vec2 b = f.engine.camera().worldToScreen(s.dealerPick().card(1)->node().worldPosition());
    f.backend.platform.pointer(engine::PointerPhase::Began, a.x, a.y);
    f.frame();
    f.backend.platform.pointer(engine::PointerPhase::Moved, b.x, b.y);
    f.frame();
    f.backend.platform.pointer(engine::PointerPhase::Ended, b.x, b.y);
    f.frame();
    f.step(1.0);
    EXPECT_FALSE(s.dealerPick().card(0)->showsFace());
    EXPECT_FALSE(s.dealerPick().card(1)->showsFace());
    EXPECT_TRUE(static_cast<bool>(s.dealerPick().card(1)->OnClick));
}

}  // namespace
}  // namespace koikoi::test
