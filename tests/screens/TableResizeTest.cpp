// The window resized in the middle of a match, while cards are in motion:
// the table lays itself out again for the new shape, every status label and
// every card at rest stands on the screen, and the match plays on.
#include <gtest/gtest.h>

#include <string>

#include "base/Log.h"
#include "engine/ui/Label.h"
#include "match/MainScene.h"
#include "screens/TableAppFixture.h"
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
    LogCapture quiet;
    TableApp app(720, 1600);
    app.enterTable();
    app.table->game().setAutoplay(true);
    match::MainScene& s = app.table->scene();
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
        for (cards::CardCode code : cards::kDeck) {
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

}  // namespace
}  // namespace koikoi::screens::test
