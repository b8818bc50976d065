// The round's deal on the real table screen: the button beside the sheet's
// next button opens a panel that shows the computer's dealt hand, what is
// left of it and the stock in drawing order (the undrawn cards faded), all
// inside the screen; while it is up a tap on the next button does nothing,
// and its close button or the back key shuts it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/ui/Image.h"
#include "rules/RoundDeal.h"
#include "screens/table_app_fixture.h"

namespace koikoi::screens {
namespace {

std::string picture(int code) {
    char name[16];
    std::snprintf(name, sizeof name, "card/%02X", static_cast<unsigned>(code));
    return name;
}

// The card pictures of the panel, in the order laid out, and how many are faded.
struct ShownCards {
    std::vector<std::string> pictures;
    int faded = 0;
};
ShownCards shownCards(engine::Engine& engine) {
    ShownCards shown;
    engine::Node* deal = engine.find("deal");
    if (!deal) return shown;
    for (const auto& child : deal->children()) {
        const engine::Image* image = child->image();
        if (!image || image->picture().find("card/") == std::string::npos) continue;
        const std::string& path = image->picture();
        const size_t from = path.find("card/");
        shown.pictures.push_back(path.substr(from, path.find('.', from) - from));
        shown.faded += image->color.a < 1;
    }
    return shown;
}

bool inside(const engine::PixelRect& r, int width, int height) {
    return r.w > 0 && r.x >= -1 && r.y >= -1 && r.x + r.w <= width + 1 && r.y + r.h <= height + 1;
}

TEST(DealReveal, TheSheetsDealButtonShowsTheRoundsDealAndHoldsTheSheet) {
    base::LogCapture quiet;
    for (const auto& [width, height] : {std::pair{720, 1600}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        TableApp app(width, height);
        DealRevealPanel& panel = app.table->dealReveal();
        engine::Node& show = panel.showButton().node();
        app.enterTable();
        EXPECT_FALSE(show.activeInHierarchy()) << "no button before a round has ended";
        app.table->game().setAutoplay(true);
        for (int i = 0; i < 60 * 600 && !app.table->game().roundEnd().sheetShown; ++i) app.seconds(1.0 / 60);
        ASSERT_TRUE(app.table->game().roundEnd().sheetShown);
        app.seconds(2.0 / 60);
        ASSERT_TRUE(show.activeInHierarchy());
        EXPECT_TRUE(inside(show.rect()->screenBounds(), width, height));

        app.tap(show);
        ASSERT_TRUE(panel.isOpen());
        const rules::Match& match = app.table->scene().shown();
        const rules::RoundDeal deal = rules::roundDeal(match);
        std::vector<std::string> expected;
        for (int c : deal.hands[1]) expected.push_back(picture(c));
        for (int c : match.player(1).hand) expected.push_back(picture(c));
        for (int c : deal.stock) expected.push_back(picture(c));
        const ShownCards shown = shownCards(app.engine);
        EXPECT_EQ(shown.pictures, expected);
        EXPECT_EQ(shown.faded, rules::kDealtStockSize - deal.drawn);
        EXPECT_GT(deal.drawn, 0);
        EXPECT_TRUE(inside(app.engine.find("paper")->rect()->screenBounds(), width, height));

        // The next button lies under the panel's mask.
        const int round = match.round();
        app.tap(app.table->game().score().btnAgainNode());
        EXPECT_TRUE(panel.isOpen());
        EXPECT_EQ(app.table->scene().shown().phase(), rules::Phase::roundOver);
        EXPECT_EQ(app.table->scene().shown().round(), round);

        app.tap(panel.closeButton().node());
        EXPECT_FALSE(panel.isOpen());
        app.tap(show);
        EXPECT_TRUE(panel.isOpen());
        app.table->onBackKey();
        EXPECT_FALSE(panel.isOpen());

        // The autoplay goes on to the next round: the button goes with the sheet.
        app.seconds(2);
        EXPECT_FALSE(show.activeInHierarchy());
    }
}

}  // namespace
}  // namespace koikoi::screens
