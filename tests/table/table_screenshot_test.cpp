// The table drawn headless with the real renderer at the reference phone
// size and at a narrow 720 × 1600 phone: the dealer choice, the dealt table,
// a dealt-hand banner, the enlarged pile view and announcements mid-way.
// The pictures go to $KOIKOI_TEST_PICTURES for a person to look at
// (support/PictureFolder.h); the checks compare pixels where a known element must show
// against the same place before it came: a missing or undrawn element fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Node.h"
#include "rules/CardCode.h"
#include "engine/Sprite.h"
#include "play/MainScene.h"
#include "play/TableFixture.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"
#include "support/harness.h"
#include "support/picture_folder.h"
#include "table/drawn_table_setup.h"
#include "table/PileView.h"

namespace koikoi::test {
namespace {

using play::MainScene;

struct Size {
    int width, height;
};
const Size kSizes[] = {{1242, 2208}, {720, 1600}};

struct DrawnTable {
    explicit DrawnTable(Size size, std::uint64_t seed = 4)
        : harness({.width = size.width, .height = size.height, .language = "en", .seed = seed}),
          tag(std::to_string(size.width) + "x" + std::to_string(size.height)) {
        engine::Engine& e = harness.engine();
        scene = std::make_unique<MainScene>(e, harness.prefs(), harness.random(), aimTableCamera(e));
        harness.frame();
    }

    // Writes the frame and returns its pixels.
    engine::PixelImage shoot(const std::string& name) {
        const std::string file = (test::pictureFolder() / (name + "_" + tag + ".png")).string();
        EXPECT_TRUE(harness.screenshot(file)) << file;
        std::optional<engine::PixelImage> image = harness.capture();
        return image ? *image : engine::PixelImage();
    }
    void tapCard(play::Card& card) {
        harness.tap(harness.engine().camera().worldToScreen(card.node().worldPosition()));
    }

    Harness harness;
    std::string tag;
    std::unique_ptr<MainScene> scene;
};

// Mean brightness of a block of pixels around a screen point.
double brightness(const engine::PixelImage& image, int cx, int cy, int half = 20) {
    double sum = 0;
    int n = 0;
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height) continue;
            const engine::Rgba& p = image.at(x, y);
            sum += (p.r + p.g + p.b) / 3.0;
            ++n;
        }
    }
    return n ? sum / n : 0;
}

// Mean difference of the colour channels of two frames over a block around
// a screen point: near 0 where nothing changed, large where an element came.
double change(const engine::PixelImage& now, const engine::PixelImage& before, engine::Vec2 at, int half = 20) {
    double sum = 0;
    int n = 0;
    const int cx = static_cast<int>(at.x), cy = static_cast<int>(at.y);
    for (int y = cy - half; y <= cy + half; ++y) {
        for (int x = cx - half; x <= cx + half; ++x) {
            if (x < 0 || y < 0 || x >= now.width || y >= now.height) continue;
            const engine::Rgba& a = now.at(x, y);
            const engine::Rgba& b = before.at(x, y);
            sum += (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b)) / 3.0;
            ++n;
        }
    }
    return n ? sum / n : 0;
}

engine::Vec2 onScreen(DrawnTable& t, const engine::Node& node) {
    return t.harness.engine().camera().worldToScreen(node.worldPosition());
}

constexpr double kShown = 30;  // a card, banner or word drawn where there was bare table

TEST(TableScreenshots, DealerChoiceAndDealtTable) {
    for (const Size& size : kSizes) {
        DrawnTable t(size);
        const engine::PixelImage before = *t.harness.capture();
        t.scene->newMatch();
        t.scene->gameStart();
        t.harness.step(1.7);
        const engine::PixelImage offer = t.shoot("dealer_choice_offer");
        // The table beside the cards is darkened to 0.4.
        EXPECT_LT(brightness(offer, size.width / 8, size.height / 3),
                  brightness(before, size.width / 8, size.height / 3) * 0.75);
        t.tapCard(*t.scene->dealerPick().card(1));
        t.harness.step(3.4);  // both turned, the dealer marked and announced
        const engine::PixelImage result = t.shoot("dealer_choice_result");
        for (play::Card* card : {t.scene->dealerPick().card(0), t.scene->dealerPick().card(1)}) {
            EXPECT_GT(change(result, before, onScreen(t, card->node())), kShown) << "a chosen card shows";
        }
        t.harness.step(2.1 + 1.0 + 2.4 + 0.5);
        ASSERT_TRUE(t.scene->turnReady() || t.scene->dealEndedRound());
        const engine::PixelImage dealt = t.shoot("dealt_table");
        int piles = 0;
        for (int k = 0; k <= rules::kOverflowPile; ++k) {
            const std::vector<play::Card*> pile = t.scene->pileCards(k);
            if (pile.empty()) continue;
            EXPECT_GT(change(dealt, before, onScreen(t, pile.front()->node())), kShown) << "a table card shows";
            ++piles;
        }
        EXPECT_GE(piles, 5) << size.width;
    }
}

TEST(TableScreenshots, DealtHandBanner) {
    // The computer deals itself four of a month; its hand is shown.
    std::uint64_t seed = 1;
    while (seed < 2000000) {
        const PredictedDeal d = predictDeal(seed);
        if (rules::fourOfMonthOnTable(tableMonths(d.table)) == 0 &&
            rules::dealtHandYaku(d.dealerHand) == rules::DealtHandYaku::HandFour) {
            break;
        }
        ++seed;
    }
    for (const Size& size : kSizes) {
        DrawnTable t(size, seed);
        const engine::PixelImage before = *t.harness.capture();
        t.scene->startRoundDealtBy(1);
        t.harness.step(2.36 + 0.5);
        ASSERT_EQ(t.scene->match().roundEndCause(), rules::RoundEndCause::handFour);
        t.shoot("dealt_hand_banner");
    }
}

TEST(TableScreenshots, EnlargedPileAndAnnouncements) {
    for (const Size& size : kSizes) {
        DrawnTable t(size);
        MainScene& s = *t.scene;
        captureInSlots(s, 0, {0x12, 0x22, 0x32, 0x42, 0x52, 0x62, 0x72, 0x92, 0xA2, 0xB3, 0x11, 0x31, 0x21, 0x13});
        captureInSlots(s, 1, {0x81, 0x61, 0x71, 0x14, 0x24, 0x34, 0x44});
        std::array<rules::GainStates, 2> states{};
        std::array<rules::Player, 2> players = s.match().players();
        for (int p = 0; p < 2; ++p) players[static_cast<size_t>(p)].opponent = &players[static_cast<size_t>(1 - p)];
        s.gains().animateGain(players, states);
        t.harness.step(0.6);
        t.shoot("captured_piles");

        std::array<table::CapturedCards, 2> captured;
        for (int p = 0; p < 2; ++p) {
            const rules::Player& who = s.match().player(p);
            const rules::Player::Pile* piles[4] = {&who.light, &who.point, &who.strip, &who.skin};
            for (int k = 0; k < 4; ++k) {
                for (int code : *piles[k]) captured[static_cast<size_t>(p)][static_cast<size_t>(k)].push_back(&s.cardOf(code));
            }
        }
        const engine::PixelImage piles = *t.harness.capture();
        table::openPileView(t.harness.engine(), s.view(), s.layout(), captured[0][2]);
        t.harness.step(0.3);
        const engine::PixelImage view = t.shoot("pile_view");
        // The ten ribbons are spread in two rows across the middle.
        EXPECT_NEAR(s.cardOf(0x12).node().localScale.x, 2.0f, 1e-4f);
        for (int code : {0x12, 0xA2}) {
            EXPECT_GT(change(view, piles, onScreen(t, s.cardOf(code).node())), kShown) << "enlarged " << code;
        }
        table::closePileView(t.harness.engine(), s.view(), s.layout(), captured);
        t.harness.step(0.3);

        t.harness.engine().tweens().fade(s.view().blackMask(), 0.5f, 0.2f);
        s.announcements().haveCompletingCount = 1;
        s.announcements().PlayAnim(static_cast<int>(table::Anim::threeLight));
        t.harness.step(1.0);
        t.shoot("announcement_words");
        t.harness.step(2.0);
        s.announcements().spriteText().setNumber(10);
        s.announcements().PlayAnim(static_cast<int>(table::Anim::stripGet));
        t.harness.step(0.9);
        t.shoot("announcement_count");
        t.harness.step(1.5);
        s.announcements().PlayAnim(static_cast<int>(table::Anim::rainFourLight));
        t.harness.step(1.2);
        t.shoot("announcement_three_words");
    }
}

}  // namespace
}  // namespace koikoi::test
