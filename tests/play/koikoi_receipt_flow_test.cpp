// The koi-koi receipt against the score sheet a stop then writes: over a
// table of situations (each doubling rule on and off, the opponent's or the
// player's own earlier koi-koi), every row, value and the stop total equal
// what the sheet shows.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "engine/ui/Label.h"
#include "play/turn_table_setup.h"
#include "screens/KoiKoiReceiptText.h"
#include "storage/Keys.h"
#include "storage/Settings.h"

namespace koikoi::test {
namespace {

struct Situation {
    const char* name;
    bool sevenDouble, koiDouble;
    bool opponentCalled, playerCalled;
    std::vector<int> captured0;  // besides what the play captures
    int total;                   // the sheet's total
};

TEST(KoiKoiReceiptFlow, TheReceiptEqualsTheSheetOfTheStop) {
    // The moon takes the last of three lights; the drawn card the third red
    // poem ribbon (or nothing more).
    const Situation situations[] = {
        {"three lights and red poems", true, true, false, false, {0x11, 0x31, 0x12, 0x22}, 22},
        {"seven-point rule off", false, true, false, false, {0x11, 0x31, 0x12, 0x22}, 11},
        {"the opponent called koi-koi", true, true, true, false, {0x11, 0x31, 0x12, 0x22}, 44},
        {"the opponent called, rule off", true, false, true, false, {0x11, 0x31, 0x12, 0x22}, 22},
        {"both rules off", false, false, true, false, {0x11, 0x31, 0x12, 0x22}, 11},
        {"the player's own koi-koi doubles nothing",
         true,
         true,
         false,
         true,
         {0x11, 0x31, 0x12, 0x22},
         22},
        {"three lights alone", true, true, true, false, {0x11, 0x31}, 12},
    };
    for (const Situation& sit : situations) {
        SCOPED_TRACE(sit.name);
        GameFixture f(31, [&sit](storage::MemoryPrefs& p) {
            p.setText(storage::k7PtDoubleEnable, sit.sevenDouble ? "True" : "False");
            p.setText(storage::kKoiDoubleEnable, sit.koiDouble ? "True" : "False");
        });
        arrangeTable(f, {.hand0 = {0x81, 0x93, 0x94},
                         .hand1 = {0xC2, 0xC3, 0xC4},
                         .piles = {{0, {0x84}}, {1, {0x33}}, {4, {0x51}}},
                         .captured0 = sit.captured0,
                         .draws = {0x32, 0xA1, 0xA3}},
                     {sit.playerCalled, sit.opponentCalled});
        f.turns().OutCard(0, f.scene().cardOf(0x81));
        ASSERT_TRUE(f.stepUntil([&] { return f.goStopShown; }, 15));

        const play::MainScene& s = f.scene();
        const screens::ReceiptText receipt = screens::receiptText(
            rules::makeKoiKoiReceipt(s.match().player(0), s.match().player(1), storage::readHouseRules(f.prefs)),
            [&f](const std::string& key) { return f.texts.GetValue(key); });
        f.answerGoStop(false);
        ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));

        // The sheet's lines, then its total line with the sum.
        ASSERT_FALSE(receipt.rows.empty());
        std::vector<std::string> rows;
        for (size_t i = 0; i + 1 < receipt.rows.size(); ++i) {
            rows.push_back(receipt.rows[i].caption);
            rows.push_back(receipt.rows[i].value);
        }
        EXPECT_EQ(rows, f.game->score().sheetTextValues());
        EXPECT_EQ(receipt.rows.back().caption + "  " + receipt.rows.back().value,
                  f.scene().view().textTotal().text());
        EXPECT_EQ(f.game->roundEnd().result().score.total, sit.total);
        EXPECT_EQ(receipt.stopNow, "Stop now: " + std::to_string(sit.total) + " points");
        // Under the risen banners the result reads in words.
        EXPECT_EQ(f.scene().view().textCaption().text(),
                  "You win the round: " + std::to_string(sit.total) + " points");
    }
}

// What the receipt says the opponent would score by stopping on their next
// turn, after the player's koi-koi, against the sheet that stop then writes.
TEST(KoiKoiReceiptFlow, TheOpponentsValueEqualsTheSheetOfTheirStop) {
    struct Position {
        const char* name;
        bool sevenDouble, koiDouble;
        bool opponentCalled;
        std::vector<int> captured1;  // the opponent's piles
        std::vector<std::string> held;  // the receipt's lines on the opponent's yaku
    };
    const Position positions[] = {
        {"red poems, doubled after your koi-koi", true, true, false, {0x12, 0x22, 0x32},
         {"Opponent holds Red Poems 5pt", "If the opponent stops next turn: 5pt × 2 = 10pt"}},
        {"red poems and lights: both doublings", true, true, true, {0x12, 0x22, 0x32, 0x11, 0x81, 0xC1},
         {"Opponent holds Three Lights 6pt", "Opponent holds Red Poems 5pt",
          "If the opponent stops next turn: 11pt × 2 × 2 = 44pt", "Opponent's Koi-Koi calls: 1"}},
        {"the koi-koi rule off", true, false, false, {0x12, 0x22, 0x32, 0x11, 0x81, 0xC1},
         {"Opponent holds Three Lights 6pt", "Opponent holds Red Poems 5pt",
          "If the opponent stops next turn: 11pt × 2 = 22pt"}},
        {"both rules off", false, false, false, {0x21, 0x41, 0x51, 0x61, 0x82},
         {"Opponent holds Animals 1pt", "If the opponent stops next turn: 1pt"}},
        {"nothing held", true, true, false, {0x21, 0x41}, {"Opponent holds no yaku yet"}},
    };
    for (const Position& p : positions) {
        SCOPED_TRACE(p.name);
        const auto rules = [&p](storage::MemoryPrefs& prefs) {
            prefs.setText(storage::k7PtDoubleEnable, p.sevenDouble ? "True" : "False");
            prefs.setText(storage::kKoiDoubleEnable, p.koiDouble ? "True" : "False");
        };
        // The player is asked, holding three lights of their own.
        GameFixture asked(31, rules);
        arrangeTable(asked, {.hand0 = {0x92}, .hand1 = {0xC2}, .captured0 = {0x31, 0xB1, 0x13},
                             .captured1 = p.captured1, .draws = {0xA1}, .phase = rules::Phase::koikoi},
                     {false, p.opponentCalled});
        const play::MainScene& s = asked.scene();
        const rules::KoiKoiReceipt receipt =
            rules::makeKoiKoiReceipt(s.match().player(0), s.match().player(1), storage::readHouseRules(asked.prefs));
        const screens::ReceiptText text =
            screens::receiptText(receipt, [&asked](const std::string& key) { return asked.texts.GetValue(key); });
        std::vector<std::string> held;
        for (const std::string& risk : text.risks)
            if (risk.rfind("Opponent holds", 0) == 0 || risk.rfind("If the", 0) == 0 ||
                risk.rfind("Opponent's Koi", 0) == 0)
                held.push_back(risk);
        EXPECT_EQ(held, p.held);
        if (receipt.opponentStop.lines.empty()) continue;  // no yaku: nothing to stop with

        // The player called koi-koi; the opponent stops with the same piles.
        GameFixture stops(31, rules);
        arrangeTable(stops, {.hand0 = {0x92}, .hand1 = {0xC2}, .captured0 = {0x31, 0xB1, 0x13},
                             .captured1 = p.captured1, .draws = {0xA1}, .first = 1,
                             .phase = rules::Phase::koikoi},
                     {true, p.opponentCalled});
        stops.turns().onStop();
        ASSERT_TRUE(stops.stepUntil([&] { return stops.game->roundEnd().sheetShown; }, 30));
        const rules::RoundScore& sheet = stops.game->roundEnd().result().score;
        EXPECT_EQ(receipt.opponentStop.lines, sheet.lines);
        EXPECT_EQ(receipt.opponentStop.total, sheet.total);
        EXPECT_EQ(stops.scene().view().textTotal().text(),
                  "Total  " + rules::sheetSumText(receipt.opponentStop, "pt"));
    }
}

}  // namespace
}  // namespace koikoi::test
