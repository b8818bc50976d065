// A match on the table: entering it, the rounds with the winner dealing, the
// result table, a rematch and leaving.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <regex>
#include <utility>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "rules/MatchResult.h"
#include "play/turn_table_setup.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "storage/Statistics.h"

namespace koikoi::test {
namespace {

std::vector<int> numbersAfter(const std::string& log, const std::string& key) {
    std::vector<int> out;
    const std::regex pattern("\"" + key + "\":(-?[0-9]+)");
    for (auto it = std::sregex_iterator(log.begin(), log.end(), pattern); it != std::sregex_iterator(); ++it) {
        out.push_back(std::stoi((*it)[1]));
    }
    return out;
}

TEST(MatchFlow, EnteringShowsRoundOneAndStartsTheDealerChoice) {
    GameFixture f(41);
    f.game->match().onLoaded();
    EXPECT_EQ(f.scene().view().textSelfWin().text(), "Round 1 of 3");
    EXPECT_EQ(f.scene().view().textMonth().text(), "3 rounds");
    f.step(0.55);
    EXPECT_EQ(f.scene().dealerPick().card(0), nullptr);
    f.step(0.1);
    EXPECT_NE(f.scene().dealerPick().card(0), nullptr) << "the two cards come out 0.6 s after entering";
    EXPECT_TRUE(f.scene().dealerPick().waiting());
}

TEST(MatchFlow, AThreeRoundMatchToItsResultARematchAndLeaving) {
    GameFixture f(42);
    f.game->setAutoplay(true);
    f.game->autoRematch = false;
    f.game->match().onLoaded();
    ASSERT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 3600, 0.05));
    play::MainScene& s = f.scene();
    EXPECT_EQ(s.match().round(), 3) << "the third sheet's button led to the result, not a fourth round";

    // Every round after the first is dealt by the previous round's winner.
    const std::string log = f.log.str();
    const std::vector<int> dealers = numbersAfter(log, "dealer");
    const std::vector<int> winners = numbersAfter(log, "winner");
    ASSERT_EQ(dealers.size(), 3u);
    ASSERT_EQ(winners.size(), 3u);
    EXPECT_EQ(dealers[1], winners[0]);
    EXPECT_EQ(dealers[2], winners[1]);

    // The result table shows the history as the rows say.
    const std::vector<rules::ResultRow> rows = rules::resultRows(s.match().scoreHistory(), 3, "Round {0}", "pt");
    std::vector<std::string> expected = {"You", "Opponent"};
    for (const rules::ResultRow& r : rows) expected.insert(expected.end(), {r.round, r.you, r.opponent});
    EXPECT_EQ(f.game->score().sheetTextValues(), expected);
    const rules::MatchTotals totals = rules::matchTotals(s.match().scoreHistory(), 3);
    EXPECT_EQ(f.game->score().textTotalSelf().text(), std::to_string(totals.self) + "pt");
    EXPECT_EQ(f.game->score().textTotalOppo().text(), std::to_string(totals.opponent) + "pt");
    // Each total stands centred under its column's name, the line's own name
    // at the left end of the round names.
    const auto centreX = [](const engine::Node& n) {
        const engine::PixelRect r = n.rect()->screenBounds();
        return r.x + r.w / 2;
    };
    f.step(0.1);  // laid out on the screen
    const std::vector<engine::Node*>& sheet = f.game->score().sheetTexts();
    EXPECT_NEAR(centreX(f.game->score().textTotalSelf().node()), centreX(*sheet[0]), 1);
    EXPECT_NEAR(centreX(f.game->score().textTotalOppo().node()), centreX(*sheet[1]), 1);
    EXPECT_NEAR(centreX(*sheet[3]), centreX(*sheet[0]), 1) << "a round's points under \"You\"";
    EXPECT_NEAR(s.view().textTotal().node().rect()->screenBounds().x, sheet[2]->rect()->screenBounds().x, 1);
    EXPECT_EQ(s.match().player(0).earn, static_cast<float>(totals.self));
    EXPECT_EQ(s.match().player(1).earn, static_cast<float>(totals.opponent));
    EXPECT_NE(log.find(totals.won ? "\"result\":\"won\"" : "\"result\":\"lost\""), std::string::npos);
    EXPECT_TRUE(f.game->score().btnRematch().interactable);
    EXPECT_TRUE(f.game->score().btnMain().interactable);
    const int roundsPlayed = f.prefs.getInt("round_count", 0);
    EXPECT_EQ(roundsPlayed, 1) << "one match recorded";

    // A rematch: totals back to 0, the history cleared, the dealer choice again.
    const int gamesBefore = f.prefs.getInt("game_count", 0);
    f.game->score().btnRematch().click();
    EXPECT_EQ(s.match().player(0).earn, 0.0f);
    EXPECT_EQ(s.match().player(1).earn, 0.0f);
    EXPECT_EQ(f.game->score().textSelfMoney().text(), "0pt");
    EXPECT_EQ(s.match().scoreHistory()[0], 0);
    EXPECT_FALSE(f.game->score().btnRematch().interactable);
    EXPECT_TRUE(f.stepUntil([&] { return s.dealerPick().waiting(); }, 10));
    EXPECT_EQ(s.view().textFouth().text(), s.text("You")) << "the player's side keeps its name";
    EXPECT_EQ(s.match().round(), 1);
    EXPECT_EQ(f.prefs.getInt("game_count", 0), gamesBefore) << "the statistics are kept";

    // Leaving from the result table.
    ASSERT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 2; }, 3600, 0.05));
    f.game->score().btnMain().click();
    EXPECT_EQ(f.leftTable, 1);
    EXPECT_TRUE(s.isQuit());
}

// Puts the table on a match whose last round (`round`) has just been booked
// with this score history, as the result table finds it.
bool adoptEndedMatch(GameFixture& f, int round, const std::string& history) {
    play::MainScene& s = f.scene();
    s.match().newMatchDealtBy(storage::readHouseRules(f.prefs), 0, 0);
    std::string text = rules::writeMatchText(s.match());
    text = withLine(text, "round", "round " + std::to_string(round));
    text = withLine(text, "history", "history " + history);
    text = withLine(text, "phase", "phase roundOver");
    text = withLine(text, "cause", "cause stop");
    const rules::MatchTextRead read = rules::readMatchText(text);
    if (!read.match) {
        ADD_FAILURE() << read.error;
        return false;
    }
    s.adoptMatch(*read.match);
    return s.match().nextRound();
}

TEST(MatchFlow, ANetOfZeroShowsTheLostResult) {
    GameFixture f(43);
    // The last round of three booked with the match at 6 to 6.
    ASSERT_TRUE(adoptEndedMatch(f, 3, "6 -6 0 0 0 0 0 0 0 0 0 0"));
    f.game->match().showResult();
    f.step(1.0);
    EXPECT_NE(f.log.str().find("\"result\":\"lost\""), std::string::npos);
    EXPECT_EQ(f.sounds.back(), "lose");
}

// The match result adds up on screen: every round's row of the longest match
// stands inside the visible list above the total, with nothing to scroll, at
// a phone's, a tall phone's and a tablet's shape.
TEST(MatchFlow, TheResultShowsEveryRoundOfATwelveRoundMatchAboveItsTotal) {
    for (const auto& [width, height] : {std::pair{720, 1600}, std::pair{1242, 2208}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameFixture f(45, [](storage::MemoryPrefs& p) { p.setText(storage::kSelectMonth, "2"); }, width, height);
        play::MainScene& s = f.scene();
        ASSERT_TRUE(adoptEndedMatch(f, 12, "20 6 -3 18 3 -14 -24 -2 1 12 6 1"));
        f.game->match().showResult();
        f.step(1.5);

        const engine::PixelRect list = s.view().scoreList().rect()->screenBounds();
        EXPECT_EQ(s.view().scoreList().scroll()->range(), 0.0f) << "the result scrolls";
        int rows = 0;
        for (const engine::Node* n : f.game->score().sheetTexts()) {
            const engine::PixelRect r = n->rect()->screenBounds();
            const std::string words(n->label()->text());
            rows += words.rfind("Round ", 0) == 0 ? 1 : 0;
            EXPECT_TRUE(r.x >= list.x && r.y >= list.y && r.x + r.w <= list.x + list.w && r.y + r.h <= list.y + list.h)
                << words << " outside the visible list";
        }
        EXPECT_EQ(rows, 12);
        EXPECT_EQ(f.game->score().textTotalSelf().text(), "67pt");
    }
}

TEST(MatchFlow, AQuitDuringARoundScoresNothing) {
    GameFixture f(44);
    f.game->setAutoplay(true);
    f.game->match().onLoaded();
    ASSERT_TRUE(f.stepUntil([&] { return f.turns().inRound; }, 30));
    f.engine.clock().setTimeScale(0);  // the in-game menu is open
    f.game->match().onQuit();
    EXPECT_EQ(f.engine.clock().timeScale(), 1.0f);
    f.step(120);
    EXPECT_EQ(f.game->roundsFinished, 0);
    EXPECT_EQ(f.prefs.getInt("game_count", 0), 0);
    EXPECT_EQ(f.leftTable, 1);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(MatchFlow, LeavingAndEnteringAgainStartsANewMatchFromRoundOne) {
    GameFixture f(45);
    f.game->setAutoplay(true);
    f.game->autoRematch = false;
    f.game->match().onLoaded();
    // Leave just after the last deal stage, before the dealt layout is
    // checked: nothing of that round may run later.
    ASSERT_TRUE(f.stepUntil([&] { return f.scene().stockCount() == 24; }, 30));
    f.game->match().onQuit();
    f.step(30);
    EXPECT_FALSE(f.turns().inRound);
    EXPECT_EQ(f.log.str().find("\"event\":\"play\""), std::string::npos);

    f.game->match().onLoaded();
    EXPECT_FALSE(f.scene().isQuit());
    EXPECT_EQ(f.scene().view().textSelfWin().text(), "Round 1 of 3");
    ASSERT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 3600, 0.05));
    EXPECT_EQ(f.scene().match().round(), 3);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(MatchFlow, TheDealerChoiceWaitsWhileAPanelIsOpen) {
    GameFixture f(46);
    f.game->match().onLoaded();
    ASSERT_TRUE(f.stepUntil([&] { return f.scene().dealerPick().card(0) != nullptr; }, 5));
    f.step(1.5);  // both cards are out
    play::Card& card = *f.scene().dealerPick().card(0);
    f.panelShown = true;
    f.frame();
    f.touch(engine::PointerPhase::Began, card.node().worldPosition());
    f.touch(engine::PointerPhase::Ended, card.node().worldPosition());
    EXPECT_TRUE(static_cast<bool>(card.OnClick)) << "the tap was ignored";
    f.panelShown = false;
    f.frame();
    f.touch(engine::PointerPhase::Began, card.node().worldPosition());
    f.touch(engine::PointerPhase::Ended, card.node().worldPosition());
    EXPECT_FALSE(static_cast<bool>(card.OnClick)) << "the card was picked";
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(MatchFlow, TheStrengthIsReadAsEachMatchStartsAndHoldsForTheMatch) {
    GameFixture f(47);  // built on the stored Easy
    f.game->setAutoplay(true);
    f.game->autoRematch = false;
    f.prefs.setText(storage::kComputerLevel, "2");  // then Hard chosen in the settings
    f.game->match().onLoaded();
    EXPECT_EQ(f.scene().match().computerLevel(), 2);
    EXPECT_EQ(f.scene().view().textOtherName().text(), "Hard");
    EXPECT_NE(f.log.str().find("\"level\":2"), std::string::npos);

    f.prefs.setText(storage::kComputerLevel, "1");  // a change during the match waits for the next one
    ASSERT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 3600, 0.05));
    EXPECT_EQ(f.scene().match().computerLevel(), 2);
    EXPECT_EQ(f.scene().view().textOtherName().text().rfind("Hard", 0), 0u);
    f.game->score().btnRematch().click();
    EXPECT_EQ(f.scene().match().computerLevel(), 1);
    EXPECT_EQ(f.scene().view().textOtherName().text(), "Normal");
}

TEST(MatchFlow, AStoredStrengthOutsideTheThreeChoicesPlaysHardAndSaysSo) {
    for (const char* stored : {"-1", "7"}) {
        base::LogCapture log;
        GameFixture f(48, [stored](storage::MemoryPrefs& p) { p.setText(storage::kComputerLevel, stored); });
        f.game->match().onLoaded();
        EXPECT_EQ(f.scene().match().computerLevel(), 2) << stored;
        EXPECT_EQ(f.scene().view().textOtherName().text(), "Hard") << stored;
        EXPECT_TRUE(log.contains("computer level")) << stored;
    }
}

TEST(MatchFlow, ADecidedRoundIsBookedWholeEvenWhenThePlayerLeavesDuringItsBanners) {
    // The same seeded round twice: left as soon as it is decided, and played
    // on until its sheet is complete. Both book the same statistics.
    std::vector<std::vector<int>> booked;
    for (const bool leaveAtOnce : {true, false}) {
        GameFixture f(49);
        f.game->setAutoplay(true);
        f.game->match().onLoaded();
        ASSERT_TRUE(f.stepUntil([&] { return f.prefs.getInt(storage::GameInfo::kGameCount, 0) == 1; }, 600));
        if (leaveAtOnce) {
            f.game->match().onQuit();
            f.step(30);
        } else {
            ASSERT_TRUE(f.stepUntil([&] { return f.game->roundsFinished == 1; }, 60));
        }
        EXPECT_NE(f.scene().match().scoreHistory()[0], 0) << "the round's points are in the match history";
        std::vector<int> values;
        for (const char* key : storage::kStatisticsKeys) values.push_back(f.prefs.getInt(key, 0));
        booked.push_back(values);
    }
    EXPECT_EQ(booked[0], booked[1]);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(MatchFlow, EnteringTheTableAgainLeavesNoEnlargedPileOpen) {
    GameFixture f(50);
    arrangeTable(f, {.hand0 = {0x92, 0xA3}, .hand1 = {0xC2, 0xC3}, .captured0 = {0x91}, .draws = {0x21}});
    f.turns().OnCardClick(f.scene().cardOf(0x91));
    ASSERT_TRUE(f.scene().pileViewOpen());
    f.game->match().onQuit();  // to the title with the pile still open
    f.step(1.0);

    f.game->match().onLoaded();
    EXPECT_FALSE(f.scene().pileViewOpen());
    ASSERT_TRUE(f.stepUntil([&] { return f.scene().dealerPick().card(0) != nullptr; }, 5));
    f.step(1.5);
    const float dim = f.scene().view().blackMask().sprite()->color.a;
    f.touch(engine::PointerPhase::Began, engine::Vec3{-4.5f, 0.5f, 0});  // bare table
    f.touch(engine::PointerPhase::Ended, engine::Vec3{-4.5f, 0.5f, 0});
    f.step(0.5);
    EXPECT_FLOAT_EQ(f.scene().view().blackMask().sprite()->color.a, dim) << "the dealer choice keeps its dimming";
}

}  // namespace
}  // namespace koikoi::test
