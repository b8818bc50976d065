// The memory aid on the real table screen: off by default; with its setting
// on, the strip along the table's foot shows, for each month, 4 less the
// cards the player can see on the table as shown (its hand, the table, both
// captured piles), following every card through a round, and it lies inside
// the screen below the table, drawn over the whole hand fan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/ui/Canvas.h"
#include "screens/table_app_fixture.h"
#include "rules/four_less_seen.h"
#include "storage/Keys.h"
#include "storage/Settings.h"
#include "table/CardTiming.h"

namespace koikoi::screens {
namespace {

using test::fourLessSeen;

// The dealt hand of eight stands in its fan, in the hand's drawing orders.
bool fannedHand(TableApp& app) {
    const std::vector<table::Card*> cards = app.table->scene().handCards(0);
    if (cards.size() < 8) return false;
    for (const table::Card* card : cards)
        if (card->order < table::kOrderHand) return false;
    return true;
}

TEST(MemoryAid, OffByDefault) {
    base::LogCapture quiet;
    TableApp app(720, 1600);
    app.enterTable();
    EXPECT_FALSE(app.table->memoryAid().enabled());
    EXPECT_FALSE(app.engine.find("memoryAid")->activeInHierarchy());
}

TEST(MemoryAid, CountsWhatThePlayerHasNotSeenAsTheCardsMove) {
    base::LogCapture quiet;
    for (const auto& [width, height] : {std::pair{720, 1600}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TableApp app(width, height);
        storage::writeBoolSetting(app.prefs, storage::kMemoryAidEnable, true);
        app.enterTable();
        ASSERT_TRUE(app.table->memoryAid().enabled());
        engine::Node& strip = *app.engine.find("memoryAid");
        ASSERT_TRUE(strip.activeInHierarchy());
        const engine::PixelRect r = strip.rect()->screenBounds();
        EXPECT_TRUE(r.x >= 0 && r.x + r.w <= width && r.y + r.h <= height + 1 && r.y > height * 0.9);

        app.table->game().setAutoplay(true);
        std::string lastShown;
        int changes = 0;
        bool fanSeen = false;
        for (int step = 0; step < 60 * 120 && !app.table->game().roundEnd().sheetShown; ++step) {
            app.seconds(1.0 / 60);
            if (!fanSeen && fannedHand(app)) {
                // The full fan's outer cards reach down into the strip; no card may hide a month.
                fanSeen = true;
                const int stripOrder = strip.parent()->canvas()->sortingOrder;
                for (const table::Card* card : app.table->scene().handCards(0))
                    EXPECT_LT(card->order, stripOrder) << "a hand card draws over the strip";
            }
            const rules::Match& shown = app.table->scene().shown();
            const std::array<int, 12> expected = fourLessSeen(shown);
            std::string text;
            for (int m = 0; m < 12; ++m) {
                ASSERT_EQ(app.table->memoryAid().countText(m), std::to_string(expected[static_cast<size_t>(m)]))
                    << "month " << m + 1 << " at frame " << step;
                text += app.table->memoryAid().countText(m) + " ";
            }
            if (text != lastShown) ++changes, lastShown = text;
        }
        EXPECT_TRUE(app.table->game().roundEnd().sheetShown);
        EXPECT_GT(changes, 8) << "the strip followed the round's cards";
        EXPECT_TRUE(fanSeen) << "the dealt hand stood in its fan";
    }
}

}  // namespace
}  // namespace koikoi::screens
