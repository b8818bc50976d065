// The round's score sheet adds up on screen: however many lines a round's
// sheet has, every line (caption, cards, value) lies inside the visible part
// of the sheet above its total, and the total reads as the sum of the base
// and each doubling, at a phone's, a tall phone's and a tablet's shape.
#include <gtest/gtest.h>

// Table set-ups name only the parts they need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <string>
#include <utility>

#include "engine/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "play/turn_table_setup.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

bool inside(const engine::PixelRect& r, const engine::PixelRect& frame) {
    return r.x >= frame.x && r.y >= frame.y && r.x + r.w <= frame.x + frame.w &&
           r.y + r.h <= frame.y + frame.h;
}

std::string show(const engine::PixelRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

TEST(ScoreSheetFit, EveryLineAndTheSumShowAtEveryShape) {
    // All five lights, both sake cups, the boar, deer and butterfly, both
    // ribbon sets, seeds, ribbons and plains: the most lines a round's sheet has.
    const std::vector<int> mostLines = {0x11, 0x31, 0x81, 0xB1, 0xC1, 0x91, 0x61, 0x71, 0xA1,
                                        0x21, 0x41, 0x62, 0x92, 0xA2, 0x12, 0x22, 0x32, 0x13,
                                        0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53, 0x54};
    struct Case {
        const char* what;
        std::vector<int> captured;
        bool loserKoiKoi;
        bool doublingRules;  // both doublings in the house rules
        size_t lines;
        std::string sum;  // beside Total
    };
    const Case cases[] = {
        {"one line, no doubling", {0x11, 0x31, 0x81}, false, true, 1, "6pt"},
        {"one line, doubled after the loser's koi-koi", {0x11, 0x31, 0x81}, true, true, 2, "6pt × 2 = 12pt"},
        {"five lights doubled at seven", {0x11, 0x31, 0x81, 0xB1, 0xC1}, false, true, 2, "15pt × 2 = 30pt"},
        {"long piles of seeds and plains, both doublings",
         {0x81, 0x91, 0x21, 0x41, 0x51, 0x61, 0xB2, 0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53, 0x54},
         true, true, 5, "8pt × 2 × 2 = 32pt"},
        {"the most lines, both doublings", mostLines, true, true, 11, "45pt × 2 × 2 = 180pt"},
        {"the most lines, no doubling in the house rules", mostLines, true, false, 9, "45pt"},
    };
    for (const auto& [width, height] :
         {std::pair{720, 1600}, std::pair{1242, 2208}, std::pair{1536, 2048}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + ": " + c.what);
            GameFixture f(41, [&c](storage::MemoryPrefs& p) {
                const char* on = c.doublingRules ? "True" : "False";
                p.setText(storage::k7PtDoubleEnable, on);
                p.setText(storage::kKoiDoubleEnable, on);
            }, width, height);
            arrangeTable(f, {.hand0 = {0xC4}, .hand1 = {0xC2}, .captured0 = c.captured, .draws = {0xC3},
                             .phase = rules::Phase::koikoi},
                         {false, c.loserKoiKoi});
            f.turns().onStop();
            ASSERT_TRUE(f.stepUntil([&] { return f.game->roundEnd().sheetShown; }, 30));
            f.step(0.1);

            const table::ScoreView& score = f.game->score();
            EXPECT_EQ(f.game->roundEnd().result().score.lines.size(), c.lines);
            EXPECT_EQ(f.scene().view().textTotal().text(), "Total  " + c.sum);
            const engine::PixelRect list = f.scene().view().scoreList().rect()->screenBounds();
            const engine::PixelRect sheet = f.scene().view().scrollScore().rect()->screenBounds();
            EXPECT_EQ(f.scene().view().scoreList().scroll()->range(), 0.0f) << "the sheet scrolls";
            for (const std::vector<engine::Node*>* entries : {&score.sheetTexts(), &score.sheetImages()}) {
                for (const engine::Node* n : *entries) {
                    const engine::PixelRect r = n->rect()->screenBounds();
                    const std::string name = n->label() ? std::string(n->label()->text()) : "a card";
                    EXPECT_TRUE(inside(r, list)) << name << " at " << show(r) << " outside " << show(list);
                }
            }
            const engine::PixelRect total = f.scene().view().textTotal().node().rect()->screenBounds();
            EXPECT_TRUE(inside(total, sheet)) << "the total at " << show(total) << " outside " << show(sheet);
            EXPECT_GE(total.y, list.y + list.h) << "the total under the lines";
        }
    }
}

}  // namespace
}  // namespace koikoi::test
