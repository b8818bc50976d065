// The koi-koi receipt against the score sheet a stop then writes: over a
// table of situations (each doubling rule on and off, the opponent's or the
// player's own earlier koi-koi), every row, value and the stop total equal
// what the sheet shows.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "engine/ui/Label.h"
#include "match/turn_table_setup.h"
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
        GameFixture f(31, [&sit](MemoryPrefs& p) {
            p.setText(k7PtDoubleEnable, sit.sevenDouble ? "True" : "False");
            p.setText(kKoiDoubleEnable, sit.koiDouble ? "True" : "False");
        });
        arrangeTable(f, {.hand0 = {0x81, 0x93, 0x94},
                         .hand1 = {0xC2, 0xC3, 0xC4},
                         .piles = {{0, {0x84}}, {1, {0x33}}, {4, {0x51}}},
                         .captured0 = sit.captured0,
                         .draws = {0x32, 0xA1, 0xA3}},
                     {sit.playerCalled, sit.opponentCalled});
        f.turns().OutCard(0, f.scene().cardOf(0x81));
        ASSERT_TRUE(f.stepUntil([&] { return f.goStopShown; }, 15));

        const match::MainScene& s = f.scene();
        const screens::ReceiptText receipt = screens::receiptText(
            cards::makeKoiKoiReceipt(s.match().player(0), s.match().player(1), readHouseRules(f.prefs)),
            [&f](const std::string& key) { return f.texts.GetValue(key); });
        f.answerGoStop(false);
        ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));

        std::vector<std::string> rows;
        for (const screens::ReceiptRow& row : receipt.rows) {
            rows.push_back(row.caption);
            rows.push_back(row.value);
        }
        EXPECT_EQ(rows, f.game->score().sheetTextValues());
        EXPECT_EQ(f.game->roundEnd().result().score.total, sit.total);
        EXPECT_EQ(receipt.stopNow, "Stop now: " + std::to_string(sit.total) + " points");
        // Under the risen banners the result reads in words.
        EXPECT_EQ(f.scene().view().textCaption().text(),
                  "You win the round: " + std::to_string(sit.total) + " points");
    }
}

}  // namespace
}  // namespace koikoi::test
