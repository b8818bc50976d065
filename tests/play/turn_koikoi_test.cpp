// Captures that complete yaku: the announcements, the koi-koi question and
// its answers, and the two other ways a round ends in the turn flow.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/turn_table_setup.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

void humanPlays(GameFixture& f, int code) {
    f.turns().OutCard(0, f.scene().cardOf(code));
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The moon captures three lights with the played card, the drawn card the
// third red ribbon: two announcements, lights first, then the question.
TableSetup threeLightsAndRedRibbons() {
    return {.hand0 = {0x81, 0x92, 0x93},
            .hand1 = {0xC2, 0xC3, 0xC4},
            .piles = {{0, {0x84}}, {1, {0x33}}, {4, {0x51}}},
            .captured0 = {0x11, 0x31, 0x12, 0x22},
            .draws = {0x32, 0xA1, 0xA3}};
}

TEST(KoiKoi, TwoAnnouncementsLightsFirstThenTheQuestion) {
    GameFixture f(21);
    arrangeTable(f, threeLightsAndRedRibbons());
    const double t0 = f.now();
    humanPlays(f, 0x81);
    // Draw 0.76, collection of four cards and the counters 1.66 s later, then
    // the dark overlay 0.2 s and 2.5 s per announcement.
    ASSERT_TRUE(f.stepUntil([&] { return f.goStopShown; }, 12));
    EXPECT_NEAR(f.now() - t0, 0.76 + 0.28 + 4 * 0.08 + 0.36 + 0.7 + 0.2 + 2 * 2.5, 0.05);
    EXPECT_NE(f.log.str().find("\"yaku\":[\"ThreeLight\",\"chiduan\"]"), std::string::npos)
        << f.log.str();
    EXPECT_FLOAT_EQ(f.scene().view().blackMask().sprite()->color.a, 0.5f);
    EXPECT_EQ(countOf(f.log.str(), "koikoi_question"), 1);

    // Koi-koi: the computer's turn begins 1.8 s after the answer.
    EXPECT_EQ(f.scene().view().textKoiKoi(0).text(), "");
    f.answerGoStop(true);
    EXPECT_TRUE(f.scene().match().player(0).haveKoiKoi);
    // The call shows beside the player's side of the table, and only there.
    EXPECT_EQ(f.scene().view().textKoiKoi(0).text(), "1 Koi-Koi");
    EXPECT_EQ(f.scene().view().textKoiKoi(1).text(), "");
    f.step(1.75);
    EXPECT_EQ(f.scene().shown().activeSeat(), 0);
    f.step(0.1);
    EXPECT_EQ(f.scene().shown().activeSeat(), 1);
}

TEST(KoiKoi, TheComputersKoiKoiGivesTheHumanTheTurn18SecondsLater) {
    GameFixture f(22);
    arrangeTable(f,
                 {.hand0 = {0x92, 0x93}, .hand1 = {0xC2, 0xC3}, .draws = {0xA1, 0xA3}, .first = 1,
                  .phase = rules::Phase::koikoi});
    f.turns().onContinue();  // the computer's answer
    EXPECT_TRUE(f.scene().match().player(1).haveKoiKoi);
    EXPECT_FALSE(f.goStopShown) << "no dialog for the computer";
    f.step(1.75);
    EXPECT_FALSE(f.turns().human().canOut);
    f.step(0.1);
    EXPECT_TRUE(f.turns().human().canOut);
}

TEST(KoiKoi, WithTheSakeOptionOffTheCupNeitherAsksNorAnnounces) {
    GameFixture f(23, [](storage::MemoryPrefs& p) { p.setText(storage::kJianJiuEnabel, "False"); });
    arrangeTable(f, {.hand0 = {0x93, 0x94},
                     .hand1 = {0xC2, 0xC3},
                     .piles = {{0, {0x91}}},
                     .captured0 = {0x31},
                     .draws = {0xA1}});
    humanPlays(f, 0x93);
    f.step(4.0);
    EXPECT_FALSE(f.goStopShown);
    EXPECT_EQ(f.log.str().find("\"yaku\""), std::string::npos);
    EXPECT_EQ(f.scene().shown().activeSeat(), 1) << "the turn simply passes";
}

TEST(KoiKoi, AYakuWithTheLastHandCardEndsTheRoundWithoutTheDialog) {
    GameFixture f(24);
    arrangeTable(f, {.hand0 = {0x81},
                     .hand1 = {0xC2},
                     .piles = {{0, {0x84}}},
                     .captured0 = {0x11, 0x31},
                     .draws = {0xA1}});
    humanPlays(f, 0x81);
    ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
    EXPECT_FALSE(f.goStopShown);
    EXPECT_EQ(f.log.str().find("koikoi_question"), std::string::npos);
    EXPECT_EQ(f.game->roundEnd().result().winner, 0);
    EXPECT_EQ(f.game->roundEnd().result().score.total, 6);
}

TEST(KoiKoi, WhenTheHandsRunOutTheDealerTakesTheRound) {
    GameFixture f(25);
    arrangeTable(f, {.hand0 = {0x51},
                     .hand1 = {0x61},
                     .captured1 = {0x11, 0x31, 0x81},
                     .draws = {0xA1, 0xB4},
                     .first = 0,
                     .dealer = 0});
    ASSERT_TRUE(f.turns().human().canOut);
    humanPlays(f, 0x51);
    ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 40));
    play::MainScene& s = f.scene();
    EXPECT_EQ(s.match().roundEndCause(), rules::RoundEndCause::exhausted);
    EXPECT_EQ(f.game->roundEnd().result().winner, 0) << "the dealer, although the computer holds three lights";
    ASSERT_EQ(f.game->roundEnd().result().score.lines.size(), 1u);
    EXPECT_EQ(f.game->roundEnd().result().score.lines[0].captionKey, "ParentalAuthority");
    EXPECT_EQ(f.game->score().sheetTextValues(),
              (std::vector<std::string>{"Dealer's Privilege", "6pt"}));
    EXPECT_EQ(s.view().textTotal().text(), "Total  6pt");
    EXPECT_NE(f.log.str().find("\"how\":\"exhausted\""), std::string::npos);
}

}  // namespace
}  // namespace koikoi::test
