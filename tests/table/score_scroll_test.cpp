// The score sheet's band: a sheet with more lines than the band holds at full
// size is set smaller and fits it, so it never needs scrolling.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "engine/Node.h"
#include "engine/ui/ScrollView.h"
#include "play/turn_table_setup.h"

namespace koikoi::test {
namespace {

// The human stops holding `captured`; steps until the sheet's button shows.
void stopWith(GameFixture& f, std::vector<int> captured) {
    arrangeTable(f, {.hand0 = {0x92}, .hand1 = {0xC2}, .captured0 = std::move(captured), .draws = {0xA1},
                     .phase = rules::Phase::koikoi});
    f.turns().onStop();
    ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
    f.step(0.1);
}

TEST(ScoreSheetBand, LongSheetIsSetSmallerAndFits) {
    struct Case {
        const char* what;
        std::vector<int> captured;
        bool smaller;  // its cards are set below full size
    };
    const Case cases[] = {
        {"three lights: one line fits", {0x11, 0x31, 0x81}, false},
        {"five lights, both sake pairs, three ribbon sets, seed and ribbons: ten lines",
         {0x11, 0x31, 0x81, 0xB1, 0xC1, 0x91, 0x61, 0x71, 0xA1, 0x21, 0x41, 0x62, 0xA2, 0x12, 0x22, 0x32},
         true},
    };
    const float fullCard = 0.5f;  // the sheet's card scale at full size, per s
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture f(31);
        stopWith(f, c.captured);
        engine::ScrollView* band = f.scene().view().scoreList().scroll();
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->range(), 0.0f);
        const table::ScoreView& score = f.game->score();
        const float cardScale = score.sheetImages().front()->localScale.x / score.s();
        EXPECT_EQ(cardScale < fullCard - 0.01f, c.smaller) << "card scale " << cardScale;
    }
}

}  // namespace
}  // namespace koikoi::test
