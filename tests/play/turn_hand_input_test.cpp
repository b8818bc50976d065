// Taps and drags on the human's hand cards.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "engine/Node.h"
#include "play/turn_table_setup.h"
#include "table/HandFan.h"

namespace koikoi::test {
namespace {

using engine::PointerPhase;
using engine::Vec3;

constexpr int kHand[] = {0x92, 0x93, 0xA3, 0xA4, 0xB2, 0xB3};

struct HandTable {
    explicit HandTable(std::uint64_t seed) : f(seed) {
        arrangeTable(f, {.hand0 = std::vector<int>(std::begin(kHand), std::end(kHand)), .hand1 = {0xC2, 0xC3},
                         .piles = {{0, {0x11}}}, .draws = {0x21, 0x22}});
    }
    // A point on the uncovered left part of a hand card (later cards lie over
    // the right part of earlier ones).
    Vec3 pointOn(int code) {
        const Vec3 at = f.scene().cardOf(code).node().worldPosition();
        return at + Vec3{-0.35f * f.scene().layout().cardWidth, 0, 0};
    }
    void tap(int code) {
        const Vec3 p = pointOn(code);
        f.touch(PointerPhase::Began, p);
        f.touch(PointerPhase::Ended, p);
        f.step(0.5);  // the raise or the lowering settles
    }
    bool inHand(int code) { return f.scene().match().player(0).holdsInHand(code); }
    play::Card& card(int code) { return f.scene().cardOf(code); }
    GameFixture f;
};

TEST(HandInput, ATapRaisesASecondTapPlays) {
    HandTable t(51);
    t.tap(0xA3);
    EXPECT_TRUE(t.card(0xA3).clickUp);
    EXPECT_EQ(t.card(0xA3).order, 109);
    const std::vector<play::Card*> hand = t.f.scene().handCards(0);
    const table::HandFan fan{&t.f.scene().layout(), 0, static_cast<int>(hand.size())};
    const Vec3 up = fan.getHandCardUpPosition(2, 0.8f);
    EXPECT_NEAR(engine::length(t.card(0xA3).node().worldPosition() - up), 0.0f, 0.01f);

    t.tap(0xB2);  // the raise moves to the other card
    EXPECT_FALSE(t.card(0xA3).clickUp);
    EXPECT_TRUE(t.card(0xB2).clickUp);
    EXPECT_TRUE(t.inHand(0xB2));
    t.tap(0xB2);  // a tap on the raised card plays it
    EXPECT_FALSE(t.inHand(0xB2));
    EXPECT_FALSE(t.f.turns().human().canOut);
}

TEST(HandInput, ADragUpByMoreThanACardHeightPlaysAShorterOneRaises) {
    struct Case {
        float lift;  // in card heights
        bool played;
    };
    for (const Case c : {Case{1.6f, true}, Case{0.3f, false}}) {
        HandTable t(52);
        const Vec3 from = t.pointOn(0x93);
        const Vec3 to = from + Vec3{0.5f, c.lift * t.f.scene().layout().cardHeight, 0};
        t.f.touch(PointerPhase::Began, from);
        t.f.touch(PointerPhase::Moved, (from + to) * 0.5f);
        t.f.touch(PointerPhase::Moved, to);
        t.f.touch(PointerPhase::Ended, to);
        EXPECT_EQ(!t.inHand(0x93), c.played) << c.lift;
        if (!c.played) {
            EXPECT_TRUE(t.card(0x93).clickUp) << c.lift;
        }
    }
}

TEST(HandInput, ACardReleasedWhileAPanelOpenedDuringItsDragGoesBack) {
    HandTable t(55);
    const Vec3 from = t.pointOn(0x93);
    const Vec3 to = from + Vec3{0.5f, 1.6f * t.f.scene().layout().cardHeight, 0};
    t.f.touch(PointerPhase::Began, from);
    t.f.touch(PointerPhase::Moved, to);
    t.f.panelShown = true;  // the menu opens under the finger
    t.f.touch(PointerPhase::Ended, to);
    t.f.step(0.5);
    EXPECT_TRUE(t.inHand(0x93)) << "not played";
    EXPECT_FALSE(t.f.turns().isDrag);
    const std::vector<play::Card*> hand = t.f.scene().handCards(0);
    const table::HandFan fan{&t.f.scene().layout(), 0, static_cast<int>(hand.size())};
    EXPECT_NEAR(engine::length(t.card(0x93).node().worldPosition() - fan.getHandCardPosition(1)), 0.0f, 0.01f)
        << "back in its place in the fan";
    t.f.panelShown = false;
    t.tap(0xA3);  // the next touch is an ordinary tap
    EXPECT_TRUE(t.card(0xA3).clickUp);
    EXPECT_TRUE(t.inHand(0x93));
}

TEST(HandInput, TouchesDoNothingWhileADialogIsOpenOrTheHumanMayNotPlay) {
    HandTable t(53);
    t.f.panelShown = true;
    t.tap(0xA3);
    t.tap(0xA3);
    EXPECT_FALSE(t.card(0xA3).clickUp);
    EXPECT_TRUE(t.inHand(0xA3));
    t.f.panelShown = false;
    t.f.turns().human().canOut = false;  // as on the computer's turn or with a card in flight
    t.tap(0xA3);
    EXPECT_FALSE(t.card(0xA3).clickUp);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(HandInput, ACapturedCardOpensItsPileAndTheNextTouchClosesIt) {
    GameFixture f(54);
    arrangeTable(f, {.hand0 = {0x92, 0xA3, 0xB2}, .hand1 = {0xC2, 0xC3, 0xC4}, .piles = {{0, {0x91}}},
                     .draws = {0x21, 0x22, 0x51}});
    f.turns().OutCard(0, f.scene().cardOf(0x92));
    ASSERT_TRUE(f.stepUntil([&] { return f.scene().shown().activeSeat() == 0 && f.turns().human().canOut; }, 20));
    f.step(0.5);
    const engine::Vec3 at = f.scene().cardOf(0x91).node().worldPosition();
    f.touch(engine::PointerPhase::Began, at);
    f.touch(engine::PointerPhase::Ended, at);
    EXPECT_TRUE(f.scene().pileViewOpen());
    EXPECT_TRUE(f.turns().human().canOut);
    f.step(0.5);
    // The next touch only closes the view: the hand card under it stays down.
    const engine::Vec3 hand = f.scene().cardOf(0xA3).node().worldPosition();
    f.touch(engine::PointerPhase::Began, hand);
    f.touch(engine::PointerPhase::Ended, hand);
    EXPECT_FALSE(f.scene().pileViewOpen());
    EXPECT_FALSE(f.scene().cardOf(0xA3).clickUp);
    f.step(0.5);

    // A touch on an enlarged card closes the view, and its release, still
    // over that card, does not open the view again.
    const engine::Vec3 pile = f.scene().cardOf(0x91).node().worldPosition();
    f.touch(engine::PointerPhase::Began, pile);
    f.touch(engine::PointerPhase::Ended, pile);
    ASSERT_TRUE(f.scene().pileViewOpen());
    f.step(0.5);
    f.touch(engine::PointerPhase::Began, f.scene().cardOf(0x92).node().worldPosition());
    f.touch(engine::PointerPhase::Ended, f.scene().cardOf(0x92).node().worldPosition());
    f.step(0.5);
    EXPECT_FALSE(f.scene().pileViewOpen());
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

// A tap during the computer's move is not lost: the card rises at once and
// plays as the human's turn begins, never before. Tapped while the computer's
// card is still rising (the model still waits for the computer) and while
// its capture still flies (the model already waits for the human).
TEST(HandInput, ACardTappedDuringTheComputersMoveRisesAndPlaysWhenTheTurnIsTheHumans) {
    for (const double tapAt : {0.05, 1.0}) {
        GameFixture f(56);
        arrangeTable(f, {.hand0 = {0x92, 0xA3, 0xB2}, .hand1 = {0x12, 0xC3, 0xC4}, .piles = {{0, {0x11}}},
                         .draws = {0x21, 0x22, 0x51}, .first = 1});
        f.step(tapAt);
        ASSERT_EQ(f.scene().shown().activeSeat(), 1) << tapAt;
        ASSERT_FALSE(f.turns().human().canOut) << tapAt;
        const engine::Vec3 at =
            f.scene().cardOf(0xA3).node().worldPosition() + engine::Vec3{-0.35f * f.scene().layout().cardWidth, 0, 0};
        f.touch(engine::PointerPhase::Began, at);
        f.touch(engine::PointerPhase::Ended, at);
        EXPECT_TRUE(f.scene().cardOf(0xA3).clickUp) << tapAt;
        // Until the human's turn is shown the card stays in the hand.
        const bool turnShown = f.stepUntil(
            [&] {
                EXPECT_TRUE(f.scene().match().player(0).holdsInHand(0xA3) || f.scene().shown().activeSeat() == 0)
                    << tapAt;
                return !f.scene().match().player(0).holdsInHand(0xA3);
            },
            20);
        ASSERT_TRUE(turnShown) << tapAt;
        EXPECT_EQ(f.scene().shown().activeSeat(), 0) << tapAt;
        const std::string log = f.log.str();
        const size_t computer = log.find("\"player\":1,\"card\"");
        const size_t human = log.find("\"player\":0,\"card\":\"" + rules::cardText(0xA3));
        ASSERT_NE(human, std::string::npos) << log;
        EXPECT_LT(computer, human) << log;
    }
}

// A card held for a turn that never comes (the round ends on the computer's
// move) goes back into the fan.
TEST(HandInput, AHeldCardGoesBackWhenTheRoundEndsFirst) {
    GameFixture f(57);
    arrangeTable(f, {.hand0 = {0x92, 0xA3, 0xB2}, .hand1 = {0x12}, .piles = {{0, {0x11}}}, .draws = {0x21},
                     .first = 1});
    f.step(0.05);
    f.touch(engine::PointerPhase::Began, f.scene().cardOf(0x92).node().worldPosition());
    f.touch(engine::PointerPhase::Ended, f.scene().cardOf(0x92).node().worldPosition());
    ASSERT_TRUE(f.scene().cardOf(0x92).clickUp);
    f.turns().stop();
    EXPECT_FALSE(f.scene().cardOf(0x92).clickUp);
    EXPECT_EQ(f.turns().human().heldCard, nullptr);
}

}  // namespace
}  // namespace koikoi::test
