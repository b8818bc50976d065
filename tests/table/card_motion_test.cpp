// A card's motions, turns, drawing order, touch depth and highlights, and
// the hand operations built on them, on a table screen with fake backends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "play/TableFixture.h"
#include "table/HandFan.h"
#include "table/TableHand.h"

namespace koikoi::test {
namespace {

using play::Card;

TEST(CardMotion, TouchDepthFollowsOrderAndRaising) {
    TableFixture f;
    Card& fresh = f.scene->cardOf(0xA3);  // month 10, index 3: depth from the code before any order
    EXPECT_GT(fresh.hoopTrigger().center.z, 0.0f);
    Card& card = f.scene->cardOf(0x52);
    card.setSortOrder(103);
    EXPECT_NEAR(card.hoopTrigger().center.z, 103e-5f, 1e-8f);
    EXPECT_EQ(card.front().sprite()->sortingOrder, 103);
    EXPECT_EQ(card.circleAffect().sprite()->sortingOrder, 103);
    card.ClickUp(true);
    EXPECT_TRUE(card.clickUp);
    EXPECT_NEAR(card.hoopTrigger().center.z, 113e-5f, 1e-8f);
    card.ClickUp(false);
    EXPECT_NEAR(card.hoopTrigger().center.z, 103e-5f, 1e-8f);
}

TEST(CardMotion, CreatedDepthComesFromTheCode) {
    // A card built on its own, before any sorting order.
    FakeBackend backend;
    engine::Engine engine(backend.renderer, backend.audio, backend.platform);
    table::Card card(engine, engine.world(), 0xA3);
    EXPECT_NEAR(card.hoopTrigger().center.z, (3 + 4 * 10) * 1e-5f, 1e-8f);
    EXPECT_FALSE(card.hoopTrigger().enabled);
    EXPECT_TRUE(card.isBack);
    EXPECT_FALSE(card.showsFace());
}

TEST(CardMotion, TurnsEndOnTheRightFace) {
    TableFixture f;
    Card& card = f.scene->cardOf(0x11);
    const engine::Vec3 target{1, 2, 0};

    // The player's dealt card flips over its horizontal axis into the fan.
    card.SendToAndTurn(target, 12.5f);
    f.step(0.4);
    EXPECT_TRUE(card.showsFace());
    EXPECT_FALSE(card.isBack);
    EXPECT_NEAR(card.node().localEuler.z, -192.5f, 1e-3f);
    EXPECT_NEAR(card.node().localScale.y, 2.0f, 1e-5f);
    EXPECT_NEAR(card.node().localPosition.x, 1.0f, 1e-5f);

    // The computer's face-down card turns face up on its way to the table and lies flat.
    Card& theirs = f.scene->cardOf(0x21);
    theirs.SendTo(engine::Vec3{-2, 5, 0}, 7.5f);
    f.step(0.4);
    EXPECT_FALSE(theirs.showsFace());
    EXPECT_NEAR(theirs.node().localEuler.z, 7.5f, 1e-4f);
    theirs.OutTo(engine::Vec3{3, 1, 0});
    f.step(0.3);
    EXPECT_TRUE(theirs.showsFace());
    EXPECT_FALSE(theirs.isBack);
    EXPECT_NEAR(theirs.node().localScale.x, 1.0f, 1e-5f);
    EXPECT_NEAR(theirs.node().localPosition.y, 1.0f, 1e-5f);
    // (-179.99, 0, ±180) shows the face upright: the same look as (0, -180, 0);
    // the angle about z took the short way there, not a whole spin.
    EXPECT_NEAR(theirs.node().localEuler.x, -179.99f, 1e-3f);
    EXPECT_NEAR(std::fabs(theirs.node().localEuler.z), 180.0f, 1e-3f);

    // setIsBack turns at once and keeps the look of the fan angle.
    Card& shown = f.scene->cardOf(0x31);
    shown.node().localEuler = engine::Vec3{0, 0, 10};
    shown.setIsBack(false);
    EXPECT_TRUE(shown.showsFace());
    EXPECT_NEAR(shown.node().localEuler.z, -10.0f, 1e-5f);
    shown.setIsBack(false);  // already showing its face: nothing
    EXPECT_NEAR(shown.node().localEuler.y, -180.0f, 1e-5f);
}

TEST(CardMotion, GatheringTurnsDownWithoutSpinning) {
    // Cards reach the end of a round in different rotation forms; gathering
    // must turn each face down about the vertical axis, never swinging it
    // round about z on the way.
    struct Case {
        const char* what;
        int code;
        std::function<void(Card&)> arrive;
        float fanAngle;  // largest in-plane tilt the card may show on the way
    };
    const std::vector<Case> cases = {
        {"the player's face-up hand card", 0x11,
         [](Card& c) { c.SendToAndTurn(engine::Vec3{1, -6, 0}, 12.5f); }, 12.5f},
        {"the computer's card played face up", 0x21,
         [](Card& c) { c.OutTo(engine::Vec3{2, 1, 0}); }, 0.0f},
        {"the computer's face-down hand card", 0x31,
         [](Card& c) { c.SendTo(engine::Vec3{-3, 6, 0}, -7.5f); }, 7.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TableFixture f;
        Card& card = f.scene->cardOf(k.code);
        k.arrive(card);
        f.step(0.4);
        card.GatherTo(engine::Vec3{0, 1.5f, 0}, 0.5f, true);
        for (int i = 0; i < 5; ++i) {
            f.step(0.1);
            const engine::Vec3 e = card.node().localEuler;
            // Whole turns about z look the same; what shows is the rest.
            EXPECT_LE(std::fabs(std::remainder(e.z, 360.0f)), k.fanAngle + 0.01f) << "at step " << i;
            EXPECT_LE(std::fabs(e.x), 0.01f) << "at step " << i;
        }
        f.step(0.05);
        EXPECT_FALSE(card.showsFace());
        EXPECT_NEAR(std::remainder(card.node().localEuler.z, 360.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(card.node().localScale.x, 1.0f, 1e-5f);
        EXPECT_NEAR(card.node().localPosition.y, 1.5f, 1e-5f);
    }
}

TEST(CardMotion, HighlightsAndReset) {
    TableFixture f;
    Card& card = f.scene->cardOf(0x64);
    card.SetOutValue(1);
    EXPECT_TRUE(card.frameAffect().active());
    EXPECT_FALSE(card.circleAffect().active());
    card.SetOutValue(7);  // not a highlight: nothing changes
    EXPECT_TRUE(card.frameAffect().active());
    card.SetOutValue(2);
    EXPECT_FALSE(card.frameAffect().active());
    EXPECT_TRUE(card.circleAffect().active());

    card.hoopTrigger().enabled = true;
    card.ClickUp(true);
    card.node().localScale = engine::Vec3{2, 2, 1};
    card.setIsBack(false);
    card.reset();
    EXPECT_FALSE(card.circleAffect().active());
    EXPECT_FALSE(card.hoopTrigger().enabled);
    EXPECT_FALSE(card.clickUp);
    EXPECT_TRUE(card.isBack);
    EXPECT_FALSE(card.showsFace());
    EXPECT_NEAR(card.node().localScale.x, 1.0f, 1e-6f);
}

TEST(HandOperations, ReLayRevealAndRaise) {
    TableFixture f(21);
    play::MainScene& s = *f.scene;
    f.startRoundDealtBy(0);
    f.step(3.0);
    ASSERT_EQ(s.match().player(0).hand.size(), 8u);

    // A card leaves the player's hand: the other seven spread into a 7-card fan.
    Card& played = s.cardOf(s.match().player(0).hand[2]);
    played.ClickUp(true);
    std::vector<Card*> hand;
    for (Card* card : s.handCards(0))
        if (card != &played) hand.push_back(card);
    hand[3]->ClickUp(true);
    table::adjustHand(s.layout(), 0, hand);
    // The cards slide into place face up all the way: none flips over.
    for (int frame = 0; frame < 24; ++frame) {
        f.frame();
        for (Card* card : hand) ASSERT_TRUE(card->showsFace()) << frame;
    }
    const table::HandFan seven{&s.layout(), 0, 7};
    for (size_t i = 0; i < hand.size(); ++i) {
        EXPECT_EQ(hand[i]->order, 101 + static_cast<int>(i));
        EXPECT_FALSE(hand[i]->clickUp);
        EXPECT_NEAR(hand[i]->node().localPosition.x, seven.getHandCardPosition(static_cast<int>(i)).x, 1e-4f);
        EXPECT_NEAR(hand[i]->node().localEuler.z, -seven.getHandCardAngle(static_cast<int>(i)), 1e-3f);
        EXPECT_TRUE(hand[i]->showsFace());
    }

    // The computer raises its chosen card by 2 along its radius.
    std::vector<Card*> theirs = s.handCards(1);
    const int chosen = theirs[5]->value;
    table::PrepareOutCard(f.engine, s.layout(), 1, theirs, chosen);
    EXPECT_EQ(theirs[5]->order, 109);
    f.step(0.3);
    const engine::Vec3 up = table::HandFan{&s.layout(), 1, 8}.getHandCardUpPosition(5, 2.0f);
    EXPECT_NEAR(theirs[5]->node().localPosition.y, up.y, 1e-4f);
    // A code that is not in the hand raises the first card.
    table::PrepareOutCard(f.engine, s.layout(), 1, theirs, 0x00);
    EXPECT_EQ(theirs[0]->order, 109);

    table::ShowHand(theirs);
    for (Card* card : theirs) EXPECT_TRUE(card->showsFace());
}

}  // namespace
}  // namespace koikoi::test
