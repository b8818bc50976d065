// The window resized in the middle of a match, while cards are in motion:
// the table lays itself out again for the new shape, every status label and
// every card at rest stands on the screen, and the match plays on.
#include <gtest/gtest.h>

#include <string>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "play/MainScene.h"
#include "screens/table_app_fixture.h"
#include "table/CardTiming.h"
#include "table/ScoreView.h"
#include "table/TableCards.h"
#include "table/TableView.h"

namespace koikoi::screens::test {
namespace {

void expectOnScreen(const engine::Label& label, int width, int height) {
    if (label.text().empty() || !label.node().activeInHierarchy()) return;
    const engine::PixelRect r = label.node().rect()->screenBounds();
    // The letters, not the label's box, must stay inside: the box is centred on them.
    const float middle = r.x + r.w / 2, top = r.y + r.h / 2;
    EXPECT_GE(middle, 0) << label.text();
    EXPECT_LE(middle, width) << label.text();
    EXPECT_GE(top, 0) << label.text();
    EXPECT_LE(top, height) << label.text();
}

TEST(TableResize, AResizeMidMatchKeepsEveryLabelAndCardOnScreenAndPlaysOn) {
    base::LogCapture quiet;
    TableApp app(720, 1600);
    app.enterTable();
    app.table->game().setAutoplay(true);
    play::MainScene& s = app.table->scene();
    const struct {
        int w, h;
    } shapes[] = {{1600, 1000}, {1536, 2048}, {1080, 1920}};
    int playedBefore = 0;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        app.seconds(6.3);  // part way through some motion
        playedBefore = 16 - static_cast<int>(s.shown().player(0).hand.size() + s.shown().player(1).hand.size());
        app.backend.renderer.resize(shape.w, shape.h);
        app.seconds(0.1);
        const table::TableLayout& l = s.layout();
        EXPECT_EQ(l.screenWidth, shape.w);
        EXPECT_EQ(l.screenHeight, shape.h);
        const table::TableView& v = s.view();
        const table::ScoreView& score = app.table->game().score();
        for (const engine::Label* label :
             {&v.textSelfWin(), &v.textMonth(), &v.textFouth(), &v.textOtherName(), &v.textKoiKoi(0),
              &v.textKoiKoi(1), &score.textSelfMoney(), &score.textOtherMoney()})
            expectOnScreen(*label, shape.w, shape.h);
        // Every card at rest lies where the new layout puts it, on the screen.
        app.seconds(1.5);
        for (rules::CardCode code : rules::kDeck) {
            const table::CardPlace place = table::placeOf(code, s.shown(), l);
            if (place.rest == table::Rest::none || place.rest == table::Rest::stock) continue;
            const engine::Vec2 at = l.worldToScreen(place.position);
            EXPECT_GE(at.x, 0) << int(code);
            EXPECT_LE(at.x, shape.w) << int(code);
            EXPECT_GE(at.y, 0) << int(code);
            EXPECT_LE(at.y, shape.h) << int(code);
        }
    }
    // The match goes on: more cards are played after the last resize.
    app.seconds(8);
    const int playedAfter = 16 - static_cast<int>(s.shown().player(0).hand.size() + s.shown().player(1).hand.size());
    EXPECT_TRUE(playedAfter > playedBefore || s.shown().round() > 1);
}

// A resize while the two dealer-choice cards wait for the tap: they stay out
// beside the stock, over it, on the new screen, and a tap on one still picks.
TEST(TableResize, TheDealerChoiceCardsStayOutThroughAResize) {
    base::LogCapture quiet;
    TableApp app(518, 921);
    app.enterTable();
    play::MainScene& s = app.table->scene();
    for (int i = 0; i < 600 && !s.dealerPick().waiting(); ++i) app.seconds(1.0 / 60);
    ASSERT_TRUE(s.dealerPick().waiting());
    app.backend.renderer.resize(1600, 1000);
    app.seconds(0.1);
    ASSERT_EQ(s.layout().screenWidth, 1600);
    table::Card& one = *s.dealerPick().card(0);
    table::Card& two = *s.dealerPick().card(1);
    const engine::Vec2 left = app.engine.camera().worldToScreen(one.node().worldPosition());
    const engine::Vec2 right = app.engine.camera().worldToScreen(two.node().worldPosition());
    EXPECT_NEAR(one.node().localPosition.x, -table::kDealerCardOutX, 1e-4f);
    EXPECT_NEAR(two.node().localPosition.x, table::kDealerCardOutX, 1e-4f);
    EXPECT_EQ(one.order, table::kOrderDealerChoice);
    EXPECT_EQ(two.order, table::kOrderDealerChoice);
    EXPECT_GT(right.x - left.x, 200.0f);
    for (const engine::Vec2 at : {left, right}) {
        EXPECT_GT(at.x, 0);
        EXPECT_LT(at.x, 1600);
        EXPECT_GT(at.y, 0);
        EXPECT_LT(at.y, 1000);
    }
    for (auto phase : {engine::PointerPhase::Began, engine::PointerPhase::Ended}) {
        app.backend.platform.pointer(phase, right.x, right.y);
        app.seconds(1.0 / 60);
    }
    EXPECT_FALSE(s.dealerPick().waiting());
    EXPECT_EQ(s.dealerPick().picked(), 1);
}

}  // namespace
}  // namespace koikoi::screens::test
