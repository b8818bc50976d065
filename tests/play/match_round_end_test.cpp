// The round's end on the table: the score sheet's lines and total, the
// booking of the total, and the rating prompt.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <utility>

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/TableFixture.h"
#include "play/turn_table_setup.h"
#include "storage/Keys.h"
#include "storage/Statistics.h"

namespace koikoi::test {
namespace {

// The human stops with these captured cards (the computer called koi-koi
// before, or not) and the sheet runs to its button.
GameFixture& stopWith(GameFixture& f, std::vector<int> captured, bool loserKoiKoi) {
    arrangeTable(f,
                 {.hand0 = {0x92}, .hand1 = {0xC2}, .captured0 = std::move(captured), .draws = {0xA1},
                  .phase = rules::Phase::koikoi},
                 {false, loserKoiKoi});
    f.turns().onStop();
    EXPECT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
    return f;
}

TEST(ScoreSheet, LinesAndTotalOfTheRoundsExamples) {
    struct Case {
        const char* what;
        std::vector<int> captured;
        bool loserKoiKoi;
        std::vector<std::string> texts;
        int total;
        std::string sum;  // beside Total
    };
    const Case cases[] = {
        {"three lights only: 6, below the doubling", {0x11, 0x31, 0x81}, false, {"Three Lights", "6pt"}, 6, "6pt"},
        {"three lights and red ribbons: 11 doubled at seven",
         {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
         false,
         {"Three Lights", "6pt", "Red Poems", "5pt", "Double at 7+ points", "×2"},
         22,
         "11pt × 2 = 22pt"},
        {"and doubled again after the loser's koi-koi",
         {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
         true,
         {"Three Lights", "6pt", "Red Poems", "5pt", "Double at 7+ points", "×2", "Double after the opponent's Koi-Koi", "×2"},
         44,
         "11pt × 2 × 2 = 44pt"},
    };
    for (const Case& c : cases) {
        GameFixture f(31);
        stopWith(f, c.captured, c.loserKoiKoi);
        EXPECT_EQ(f.game->score().sheetTextValues(), c.texts) << c.what;
        EXPECT_EQ(f.scene().view().textTotal().text(), "Total  " + c.sum) << c.what;
        EXPECT_EQ(f.scene().match().player(0).earn, static_cast<float>(c.total)) << c.what;
        EXPECT_EQ(f.game->score().textSelfMoney().text(), std::to_string(c.total) + "pt") << c.what;
        EXPECT_EQ(f.scene().match().scoreHistory()[0], c.total) << c.what;
        EXPECT_TRUE(f.game->score().btnAgain().interactable) << c.what;
        EXPECT_EQ(f.prefs.getInt("game_count", 0), 1) << c.what;
    }
}

// A long yaku name (English) is set smaller rather than run into its cards,
// and no text of the sheet lies over a card of it, at the three shapes.
TEST(ScoreSheet, NoTextOfTheSheetLiesOverItsCards) {
    for (const auto& [width, height] :
         {std::pair{720, 1600}, std::pair{1242, 2208}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        GameFixture f(31, {}, width, height);
        stopWith(f, {0x31, 0x81, 0xB1, 0xC1, 0x61, 0x71, 0xA1}, false);
        f.step(0.1);
        const table::ScoreView& score = f.game->score();
        ASSERT_EQ(score.sheetTextValues().front(), "Rainy Four Lights");
        int shrunk = 0;
        for (const engine::Node* text : score.sheetTexts()) {
            const engine::PixelRect t = text->rect()->screenBounds();
            if (text->label()->fontSize < static_cast<float>(static_cast<int>(50.0f * width / 1242)))
                ++shrunk;
            for (const engine::Node* card : score.sheetImages()) {
                const engine::PixelRect c = card->rect()->screenBounds();
                const bool apart = t.x + t.w <= c.x || c.x + c.w <= t.x || t.y + t.h <= c.y ||
                                   c.y + c.h <= t.y;
                EXPECT_TRUE(apart) << "\"" << text->label()->text() << "\" over a card";
            }
        }
        EXPECT_GE(shrunk, 1) << "the long names kept their size";
    }
}

TEST(ScoreSheet, TheSheetsLinesComeOneAfterAnother) {
    GameFixture f(32);
    arrangeTable(f, {.hand0 = {0x92}, .hand1 = {0xC2}, .captured0 = {0x11, 0x31, 0x81, 0x12, 0x22, 0x32},
                     .draws = {0xA1}, .phase = rules::Phase::koikoi});
    const double t0 = f.now();
    f.turns().onStop();
    // Banners 2.25 s, the scroll 0.8 s, then the first line 0.3 s after the sheet opens.
    ASSERT_TRUE(f.stepUntil([&] { return f.game->score().sheetTextCount() > 0; }, 10));
    EXPECT_NEAR(f.now() - t0, 2.25 + 0.4 + 0.4 + 0.3, 0.05);
    ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 10));
    EXPECT_NEAR(f.now() - t0, 2.25 + 0.8 + 0.3 * 3 + 0.3 + 0.3, 0.05) << "three lines, the total, the button";
}

TEST(RatingPrompt, ShowsAtThe31stSheetWonByTheHumanAndNeverAgain) {
    struct Case {
        int rateCountBefore;
        bool humanWins;
        int shows;
    };
    const Case cases[] = {{30, true, 1}, {29, true, 0}, {30, false, 0}, {45, true, 1}};
    for (const Case& c : cases) {
        GameFixture f(33, [&c](storage::MemoryPrefs& p) { p.setInt(storage::kRateCount, c.rateCountBefore); });
        if (c.humanWins) {
            stopWith(f, {0x11, 0x31, 0x81}, false);
        } else {
            arrangeTable(f, {.hand0 = {0x92}, .hand1 = {0xC2}, .captured1 = {0x11, 0x31, 0x81}, .draws = {0xA1},
                             .first = 1, .phase = rules::Phase::koikoi});
            f.turns().onStop();
            ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
        }
        EXPECT_EQ(f.rateShows, c.shows) << c.rateCountBefore << (c.humanWins ? " won" : " lost");
        EXPECT_EQ(f.prefs.getInt(storage::kRateCount, 0), c.rateCountBefore + 1);
        EXPECT_EQ(f.prefs.getText(storage::kHaveReview, "False"), c.shows ? "True" : "False");
    }
    // Once shown, a later won sheet does not show it again.
    GameFixture f(34, [](storage::MemoryPrefs& p) {
        p.setInt(storage::kRateCount, 40);
        p.setText(storage::kHaveReview, "True");
    });
    stopWith(f, {0x11, 0x31, 0x81}, false);
    EXPECT_EQ(f.rateShows, 0);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(ScoreSheet, ADealtHandYakuIsWonByItsHolderAndTheNextButtonGoesOn) {
    // A seed whose first deal gives the computer, dealing, four of a month.
    std::uint64_t seed = 1;
    while (seed < 3000000) {
        const PredictedDeal d = predictDeal(seed);
        if (rules::fourOfMonthOnTable(tableMonths(d.table)) == 0 &&
            rules::dealtHandYaku(d.dealerHand) == rules::DealtHandYaku::HandFour &&
            rules::dealtHandYaku(d.otherHand) == rules::DealtHandYaku::None)
            break;
        ++seed;
    }
    GameFixture f(seed);
    play::MainScene& s = f.scene();
    s.startRoundDealtBy(1);
    ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
    EXPECT_EQ(s.match().roundEndCause(), rules::RoundEndCause::handFour);
    EXPECT_EQ(f.game->roundEnd().result().winner, 1);
    EXPECT_EQ(s.match().scoreHistory()[0], -6);
    EXPECT_EQ(f.game->score().textOtherMoney().text(), "6pt");
    EXPECT_NE(f.log.str().find("\"how\":\"handFour\""), std::string::npos);

    // The sheet's button, pressed where it shows on the screen, starts round 2.
    const engine::Vec3 at = f.game->score().btnAgainNode().localPosition;
    const float x = static_cast<float>(f.engine.screenWidth()) / 2 + at.x;
    const float y = static_cast<float>(f.engine.screenHeight()) / 2 - at.y;
    f.backend.platform.pointer(engine::PointerPhase::Began, x, y);
    f.frame();
    f.backend.platform.pointer(engine::PointerPhase::Ended, x, y);
    f.frame();
    EXPECT_FALSE(f.game->score().btnAgain().interactable);
    ASSERT_TRUE(f.stepUntil([&] { return s.match().round() == 2 && f.turns().inRound; }, 30));
    EXPECT_EQ(s.match().dealer(), 1) << "the winner deals";
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

TEST(RoundStatistics, AStatisticsResetRestartsTheRuns) {
    // A run of five won rounds stored when the table was made, then the
    // statistics are reset: the next won round starts a run of one.
    GameFixture f(36, [](storage::MemoryPrefs& p) {
        p.setInt(storage::GameInfo::kCurWinCount, 5);
        p.setInt(storage::GameInfo::kWinStreak, 5);
    });
    storage::resetStatistics(f.prefs);
    stopWith(f, {0x11, 0x31, 0x81}, false);
    EXPECT_EQ(f.prefs.getInt(storage::GameInfo::kCurWinCount, -1), 1);
    EXPECT_EQ(f.prefs.getInt(storage::GameInfo::kWinStreak, -1), 1);
    EXPECT_EQ(f.prefs.getInt(storage::GameInfo::kCurLoseCount, -1), 0);
}

}  // namespace
}  // namespace koikoi::test
