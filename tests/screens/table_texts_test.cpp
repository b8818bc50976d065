// The table's texts against the rules page: through whole rounds, every
// plate and status label is set at least at the rules page's body size for
// the screen's width, stays on the screen, and no status label lies over a
// card at rest, a plate or another label, on phones, the reference and
// tablets, for both sides. Texts are measured with the real fonts; the
// status labels show the widest texts they can: the computer's strength with
// the dealer mark ("Normal Dealer" in English is the widest of the four
// languages), a koi-koi mark with a call count ("7 Koi-Koi" is the
// widest), three-figure points and the longest round label.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "base/TextTemplate.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "screens/table_app_fixture.h"
#include "storage/Keys.h"
#include "support/real_fonts.h"
#include "support/screen_box.h"
#include "table/HandFan.h"
#include "table/PileView.h"
#include "table/RoundValue.h"
#include "table/ScoreView.h"

namespace koikoi::screens {
namespace {

using koikoi::test::Box;
using koikoi::test::overlap;

// The screen box of a world rectangle lying in the table plane.
Box worldBox(const table::TableLayout& l, engine::Vec3 centre, float halfW, float halfH, std::string what) {
    const engine::Vec2 a = l.worldToScreen({centre.x - halfW, centre.y + halfH, centre.z});
    const engine::Vec2 b = l.worldToScreen({centre.x + halfW, centre.y - halfH, centre.z});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), std::move(what)};
}

// Every card where it rests between turns: captured piles, table piles, the
// stock and both hands in their fans.
std::vector<Box> restingCards(play::MainScene& s) {
    const table::TableLayout& l = s.layout();
    std::vector<Box> out;
    for (int p = 0; p < 2; ++p) {
        const rules::Player& who = s.match().player(p);
        const std::array<const std::vector<rules::CardCode>*, 4> piles = {&who.light, &who.point, &who.strip,
                                                                          &who.skin};
        for (int kind = 0; kind < 4; ++kind)
            for (size_t i = 0; i < piles[static_cast<size_t>(kind)]->size(); ++i)
                out.push_back(worldBox(l, table::capturedSlot(l, p, kind, static_cast<int>(i)), l.cardWidth / 2,
                                       l.cardHeight / 2, "captured card"));
        const int count = static_cast<int>(who.hand.size());
        const table::HandFan fan{&l, p, count};
        for (int pos = 0; pos < count; ++pos) {
            const float a = std::fabs(fan.getHandCardAngle(pos)) * 3.1415927f / 180.0f;
            // Half the card at scale 2, turned by its angle.
            const float hx = l.cardWidth * std::cos(a) + l.cardHeight * std::sin(a);
            const float hy = l.cardHeight * std::cos(a) + l.cardWidth * std::sin(a);
            out.push_back(worldBox(l, fan.getHandCardPosition(pos), hx, hy,
                                   p == 0 ? "hand card" : "computer's hand card"));
        }
    }
    for (int k = 0; k <= table::TableLayout::kSlotCount; ++k) {
        const engine::Vec2 place = l.deskPlace(k);
        for (size_t i = 0; i < s.pileCards(k).size(); ++i)
            out.push_back(worldBox(l, table::TableLayout::pileStackPosition({place.x, place.y, 0}, static_cast<int>(i)),
                                   l.deskCardWidth() / 2, l.deskCardHeight() / 2, "table card"));
    }
    out.push_back(worldBox(l, {l.ptCenterCard.x, l.ptCenterCard.y, 0}, l.cardWidth / 2, l.cardHeight / 2, "stock"));
    return out;
}

// A label's box holds its line's whole height, 1.45 font sizes in the real
// fonts; in every text the table shows, the letters (outline included) start
// at least 0.3 font sizes below the line's top and end 0.08 above its bottom
// (the descender of "pt"). The box of the letters keeps a margin on both.
Box letterBox(const engine::Label& label, std::string what) {
    const engine::PixelRect r = label.node().rect()->screenBounds();
    return {r.x, r.y + 0.25f * label.fontSize, r.x + r.w, r.y + r.h - 0.05f * label.fontSize, std::move(what)};
}

using koikoi::test::realFonts;

// The status labels at their widest: the computer deals at Normal, both
// sides have called koi-koi seven times, both hold three-figure points and
// the match is in its twelfth round of twelve.
void showWidestStatus(play::MainScene& s, const table::ScoreView& score) {
    table::TableView& v = s.view();
    v.setName(1, s.levelName(1) + " " + s.text("Parent"));
    v.setName(0, s.text("You") + " " + s.text("Parent"));
    score.textSelfMoney().setText("120" + s.text("Pts"));
    score.textOtherMoney().setText("120" + s.text("Pts"));
    for (int p = 0; p < 2; ++p) v.setKoiKoiMark(p, base::fillTemplate(s.text("KoiKoiMark"), {"7"}));
    v.showRoundValues(
        {base::fillTemplate(s.text("RoundValue"), {"96"}), base::fillTemplate(s.text("RoundValue"), {"96"})});
    v.textSelfWin().setText(base::fillTemplate(s.text("RoundOf"), {"12", "12"}));
    v.textMonth().setText(base::fillTemplate(s.text("MatchRounds"), {"12"}));
}

struct Screen {
    int width, height;
};

TEST(TableTexts, EveryTextIsAtLeastTheRulesPageBodySizeAndLiesOverNothing) {
    base::LogCapture quiet;
    const std::unique_ptr<engine::SdlRenderer> fonts = realFonts();
    ASSERT_NE(fonts, nullptr);
    for (const char* language : {"en", "zh-CN"})
        for (const Screen screen : {Screen{720, 1600}, Screen{1242, 2208}, Screen{1536, 2048}, Screen{1668, 2224},
                                    Screen{1440, 2160}, Screen{1640, 2360}, Screen{1600, 2560}, Screen{2048, 2732}}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(screen.width) + "x" +
                         std::to_string(screen.height));
            TableApp app(screen.width, screen.height, language, fonts.get());
            app.backend.platform.battery = 0.5f;
            app.enterTable();
            app.table->game().setAutoplay(true);
            play::MainScene& s = app.table->scene();
            const table::TableLayout& l = s.layout();
            const table::TableView& v = s.view();
            const table::ScoreView& score = app.table->game().score();
            const play::HandInput& input = app.table->game().input();
            // The rules page's body text at this width, and as the rules page
            // rounds it to whole pixels.
            const long body = std::lround(std::ceil(40.0f * static_cast<float>(screen.width) / 1242.0f));
            const long bodyRounded = std::lround(40.0f * static_cast<float>(screen.width) / 1242.0f);
            const auto failures = [] {
                return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
            };
            const int failedBefore = failures();
            int checked = 0;
            for (int step = 0; step < 300; ++step) {
                app.seconds(0.5);
                if (!v.textSelfWin().node().activeInHierarchy()) continue;
                showWidestStatus(s, score);
                app.seconds(1.0 / 60);
                // The top corners' labels are drawn outlined over the
                // computer's face-down hand, which reaches up past the top edge.
                struct Status {
                    const engine::Label* label;
                    const char* what;
                    bool overComputersHand;
                    long smallest;
                };
                // Where the screen is taller than the reference's shape the
                // computer's hand comes down clear of them.
                const bool wide = screen.width * 2208 >= screen.height * 1242;
                const Status status[] = {{&v.textSelfWin(), "round", wide, body},
                                         {&v.textMonth(), "match length", wide, body},
                                         {&input.textTime(), "clock", wide, bodyRounded},
                                         {&input.textBattery(), "battery", wide, bodyRounded},
                                         {&v.textFouth(), "player's name", false, body},
                                         {&v.textOtherName(), "computer's name", false, body},
                                         {&v.textKoiKoi(0), "player's koi-koi mark", false, body},
                                         {&v.textKoiKoi(1), "computer's koi-koi mark", false, body},
                                         {&v.textRoundValue(0), "player's round value", false, body},
                                         {&v.textRoundValue(1), "computer's round value", false, body},
                                         {&score.textSelfMoney(), "player's points", false, body},
                                         {&score.textOtherMoney(), "computer's points", false, body}};
                std::vector<Box> labels;
                std::vector<bool> overHand;
                for (const Status& st : status) {
                    if (st.label->text().empty() || !st.label->node().activeInHierarchy()) continue;
                    EXPECT_GE(std::lround(st.label->fontSize), st.smallest) << st.what;
                    labels.push_back(letterBox(*st.label, st.what));
                    overHand.push_back(st.overComputersHand);
                }
                std::vector<Box> plates;
                bool platesAtRest = true;
                for (int p = 0; p < 2; ++p)
                    for (int slot = 0; slot < rules::kYakuCount; ++slot) {
                        if (!s.gains().plateVisible(p, slot)) continue;
                        // A new plate slides in to its line from where it was made.
                        const float y = s.gains().plate(p, slot)->worldPosition().y;
                        platesAtRest = platesAtRest && (std::fabs(y - l.plateLineY(p, 0)) < 1e-3f ||
                                                        std::fabs(y - l.plateLineY(p, 1)) < 1e-3f);
                        EXPECT_GE(std::lround(s.gains().label(p, slot)->fontSize), body) << "plate " << slot;
                        const engine::Node& plate = *s.gains().plate(p, slot);
                        plates.push_back(worldBox(l, plate.worldPosition(),
                                                  plate.sprite()->size.x * plate.localScale.x / 2,
                                                  plate.sprite()->size.y * plate.localScale.y / 2,
                                                  "plate " + s.gains().label(p, slot)->text()));
                    }
                if (!platesAtRest) continue;
                const std::vector<Box> cardsAtRest = restingCards(s);
                for (const Box& b : plates)
                    for (const Box& c : cardsAtRest) EXPECT_FALSE(overlap(b, c)) << b << " lies over a " << c;
                for (size_t i = 0; i < labels.size(); ++i) {
                    const Box& a = labels[i];
                    EXPECT_GE(a.left, 0) << a;
                    EXPECT_GE(a.top, 0) << a;
                    EXPECT_LE(a.right, static_cast<float>(screen.width)) << a;
                    EXPECT_LE(a.bottom, static_cast<float>(screen.height)) << a;
                    for (size_t j = i + 1; j < labels.size(); ++j)
                        EXPECT_FALSE(overlap(a, labels[j])) << a << " runs into " << labels[j];
                    for (const Box& b : plates) EXPECT_FALSE(overlap(a, b)) << a << " runs into " << b;
                    for (const Box& b : cardsAtRest) {
                        if (overHand[i] && b.what == "computer's hand card") continue;
                        EXPECT_FALSE(overlap(a, b)) << a << " lies over a " << b;
                    }
                }
                ++checked;
                if (failures() > failedBefore) break;  // one moment's report is enough
            }
            EXPECT_GT(checked, 100);
        }
}

}  // namespace
}  // namespace koikoi::screens
