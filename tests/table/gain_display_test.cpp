// The yaku plates beside the captured cards, as the player sees them after
// each collection of captured cards.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/TableFixture.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

using rules::kChiDuan;
using rules::kFourLight;
using rules::kHuaJianJiu;
using rules::kPoint;
using rules::kThreeLight;
using rules::kYueJianJiu;
using rules::kZhuLuDie;

struct Plates : TableFixture {
    Plates() {
        for (int p = 0; p < 2; ++p) {
            players[static_cast<size_t>(p)].id = p;
            players[static_cast<size_t>(p)].opponent = &players[static_cast<size_t>(1 - p)];
        }
    }
    std::array<rules::Player, 2> players;  // the captured piles the plates show
    table::GainDisplay& gains() { return scene->gains(); }
    // Captures cards for a player and runs one update, as after a collection.
    bool capture(int player, std::initializer_list<int> codes) {
        for (int code : codes) players[static_cast<size_t>(player)].GainCard(code);
        const bool changed = gains().animateGain(players, states);
        step(0.5);  // placement and fade-in are over
        return changed;
    }
    std::string text(int player, int slot) { return gains().label(player, slot)->text(); }
    bool visible(int player, int slot) { return gains().plateVisible(player, slot); }
    bool glowed(int player, int slot) {
        engine::Node* g = gains().glow(player, slot);
        return g && g->animator() && g->animator()->current() == "flare";
    }
    engine::Vec3 platePosition(int player, int slot) {
        return gains().plate(player, slot)->localPosition;
    }
    std::array<rules::GainStates, 2> states{};  // the yaku progress the updates carry on
    float plateLeft(int player, int slot) {
        const engine::Node& n = *gains().plate(player, slot);
        return n.localPosition.x - n.sprite()->size.x * n.localScale.x / 2;
    }
    float plateRight(int player, int slot) {
        const engine::Node& n = *gains().plate(player, slot);
        return n.localPosition.x + n.sprite()->size.x * n.localScale.x / 2;
    }
    // The left edge of a group's first card, where its first plate starts.
    float groupLeft(const engine::Vec3& firstSlot) {
        return firstSlot.x - scene->layout().cardWidth / 2;
    }
    float lineY(int player, int line) { return scene->layout().plateLineY(player, line); }
    // The plates follow one another in this order: on one line left to right,
    // or on a line further from the cards.
    void expectInOrder(int player, std::initializer_list<int> slots) {
        const int* before = nullptr;
        for (const int& slot : slots) {
            if (before) {
                const float y0 = platePosition(player, *before).y;
                const float y1 = platePosition(player, slot).y;
                if (std::fabs(y0 - y1) < 1e-4f) {
                    EXPECT_GT(plateLeft(player, slot), plateRight(player, *before)) << slot;
                } else {
                    EXPECT_GT(std::fabs(y1 - lineY(player, 0)), std::fabs(y0 - lineY(player, 0)))
                        << slot;
                }
            }
            before = &slot;
        }
    }
};

TEST(GainPlates, CountPlateComesWithTheFirstAnimalAndCounts) {
    Plates f;
    EXPECT_TRUE(f.capture(0, {0x21}));
    EXPECT_TRUE(f.visible(0, kPoint));
    EXPECT_EQ(f.text(0, kPoint), "Animal 1");
    EXPECT_EQ(f.gains().platePicture(0, kPoint), table::kPlateInProgress);
    EXPECT_TRUE(f.glowed(0, kPoint));
    EXPECT_NEAR(f.gains().plate(0, kPoint)->sprite()->color.a, 1.0f, 1e-4f);
    EXPECT_NEAR(f.gains().label(0, kPoint)->color.a, 1.0f, 1e-4f);
    // On the first line above the cards, from the group's first card on.
    EXPECT_NEAR(f.plateLeft(0, kPoint), f.groupLeft(f.scene->layout().ptPoint[0][0]), 1e-4f);
    EXPECT_NEAR(f.platePosition(0, kPoint).y, f.lineY(0, 0), 1e-4f);
    EXPECT_GT(f.lineY(0, 0), f.scene->layout().ptPoint[0][0].y + f.scene->layout().cardHeight / 2);
    EXPECT_FALSE(f.visible(1, kPoint));

    f.gains().glow(0, kPoint)->animator()->stop();
    EXPECT_FALSE(f.capture(0, {0x41}));  // only the number changes
    EXPECT_EQ(f.text(0, kPoint), "Animal 2");
    EXPECT_FALSE(f.glowed(0, kPoint));

    EXPECT_TRUE(f.capture(0, {0x51, 0x82, 0xB2}));  // the fifth completes the animals
    EXPECT_EQ(f.gains().platePicture(0, kPoint), table::kPlateComplete);
    EXPECT_TRUE(f.glowed(0, kPoint));
    EXPECT_EQ(f.text(0, kPoint), "Animal 5");
}

TEST(GainPlates, ThreeLightsOneShortThenBlockedTurnsGrey) {
    Plates f;
    EXPECT_TRUE(f.capture(0, {0x11, 0x31}));
    EXPECT_TRUE(f.visible(0, kThreeLight));
    EXPECT_EQ(f.text(0, kThreeLight), "3 Lights");
    EXPECT_EQ(f.gains().platePicture(0, kThreeLight), table::kPlateOneShort);
    EXPECT_NEAR(f.platePosition(0, kThreeLight).y, f.lineY(0, 0), 1e-4f);
    EXPECT_FALSE(f.visible(0, kFourLight));

    // The opponent takes the other two lights that count for three lights.
    f.capture(1, {0x81, 0xC1});
    EXPECT_TRUE(f.visible(0, kThreeLight));
    EXPECT_NEAR(f.gains().label(0, kThreeLight)->color.r, 0.5f, 1e-4f);
    EXPECT_EQ(f.gains().platePicture(0, kThreeLight), table::kPlateInProgress);
}

TEST(GainPlates, BlockedBeforeEverShownStaysHiddenForLightsButGreysForSets) {
    Plates f;
    f.capture(1, {0x81, 0x61});  // the opponent: a light and the butterfly
    // Three lights at once while the opponent holds a light: four lights is
    // lost without ever having shown, so it shows no plate.
    f.capture(0, {0x11, 0x31, 0xC1, 0x71, 0xA1});
    EXPECT_TRUE(f.visible(0, kThreeLight));
    EXPECT_EQ(f.gains().platePicture(0, kThreeLight), table::kPlateComplete);
    EXPECT_FALSE(f.visible(0, kFourLight));
    // Boar and deer while the butterfly is gone: the plate fades in grey at once.
    EXPECT_TRUE(f.visible(0, kZhuLuDie));
    EXPECT_NEAR(f.gains().label(0, kZhuLuDie)->color.r, 0.5f, 1e-4f);
}

TEST(GainPlates, SakePlatesFollowTheHouseRule) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        Plates f;
        f.prefs.setText(storage::kJianJiuEnabel, on ? "True" : "False");
        f.capture(0, {0x91, 0x71, 0xA1});  // the sake cup, boar and deer
        const float start = f.groupLeft(f.scene->layout().ptPoint[0][0]);
        EXPECT_EQ(f.visible(0, kYueJianJiu), on);
        EXPECT_EQ(f.visible(0, kHuaJianJiu), on);
        // The count plate leads its group, over the group's first card; the
        // yaku plates follow it (without the sake yaku, boar-deer-butterfly
        // closes up to it).
        EXPECT_NEAR(f.plateLeft(0, kPoint), start, 1e-4f);
        EXPECT_NEAR(f.platePosition(0, kPoint).y, f.lineY(0, 0), 1e-4f);
        if (on) {
            f.expectInOrder(0, {kPoint, kYueJianJiu, kHuaJianJiu, kZhuLuDie});
        } else {
            f.expectInOrder(0, {kPoint, kZhuLuDie});
            EXPECT_NEAR(f.platePosition(0, kZhuLuDie).y, f.lineY(0, 0), 1e-4f);
        }
    }
}

TEST(GainPlates, TheComputersPlatesLieBelowItsCards) {
    Plates f;
    f.capture(1, {0x12, 0x22, 0x42});  // two red poem ribbons and a plain ribbon
    const engine::Vec3 first = f.scene->layout().ptStrip[1][0];
    EXPECT_TRUE(f.visible(1, kChiDuan));
    EXPECT_NEAR(f.plateLeft(1, rules::kStrip), f.groupLeft(first), 1e-4f);
    EXPECT_NEAR(f.platePosition(1, kChiDuan).y, f.lineY(1, 0), 1e-4f);
    f.expectInOrder(1, {rules::kStrip, kChiDuan});
    EXPECT_EQ(f.text(1, rules::kStrip), "Ribbon 3");
    // The whole plate lies below the lower edge of its cards.
    const float plateTop = f.lineY(1, 0) + f.scene->layout().plateHeight() / 2;
    EXPECT_LT(plateTop, first.y - f.scene->layout().cardHeight / 2);
}

TEST(GainPlates, ANewRoundHidesEveryPlate) {
    Plates f;
    f.capture(0, {0x21, 0x12, 0x13});
    f.scene->reset();
    for (int slot : {kPoint, rules::kStrip, rules::kSkin}) {
        EXPECT_FALSE(f.visible(0, slot));
        EXPECT_FALSE(f.gains().label(0, slot)->node().active());
    }
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

// Plates follow the language in short forms: Japanese keeps its names,
// Chinese gets its own characters, English short words (the plate widens
// for them).
TEST(GainPlates, NamesFollowTheLanguage) {
    const struct {
        const char* language;
        const char* seed;
        const char* boarDeerButterfly;
    } cases[] = {{"Japanese", "タネ", "猪鹿蝶"},
                 {"ChineseSimplified", "种札", "猪鹿蝶"},
                 {"ChineseTraditional", "種札", "豬鹿蝶"},
                 {"English", "Animal", "Boar-Deer"}};
    for (const auto& c : cases) {
        TableFixture f(1, 1242, 2208, c.language);
        table::GainDisplay& gains = f.scene->gains();
        gains.setGainPoint(0, rules::kPoint, {});
        gains.setGainPoint(0, rules::kZhuLuDie, {});
        EXPECT_EQ(gains.label(0, rules::kPoint)->text(), c.seed) << c.language;
        EXPECT_EQ(gains.label(0, rules::kZhuLuDie)->text(), c.boarDeerButterfly) << c.language;
        EXPECT_GE(gains.plate(0, rules::kZhuLuDie)->localScale.x, 1.0f);
    }
}

// A resumed match lays its plates straight out: the same plates, counts,
// pictures, places and greys as the captures one by one left, with no glow.
TEST(GainPlates, LaidOutAtOnceAsTheCapturesOneByOneLeftThem) {
    Plates played;
    played.capture(0, {0x21, 0x41});
    played.capture(1, {0x12, 0x31});  // two red poetry ribbons: out of the player's reach
    played.capture(0, {0x11, 0x22, 0x61});
    played.capture(1, {0x13, 0x14, 0x81});
    played.capture(0, {0x32, 0x71, 0x91});

    Plates resumed;
    for (int p = 0; p < 2; ++p) {
        const rules::Player& from = played.players[static_cast<size_t>(p)];
        rules::Player& to = resumed.players[static_cast<size_t>(p)];
        for (const rules::Player::Pile* pile : {&from.light, &from.point, &from.strip, &from.skin})
            for (rules::CardCode code : *pile) to.GainCard(code);
    }
    resumed.gains().layOutGains(resumed.players, played.states, true);
    resumed.step(0.5);
    int shown = 0, grey = 0;
    for (int p = 0; p < 2; ++p) {
        for (int slot = 0; slot < rules::kYakuCount; ++slot) {
            SCOPED_TRACE("player " + std::to_string(p) + " slot " + std::to_string(slot));
            ASSERT_EQ(resumed.visible(p, slot), played.visible(p, slot));
            if (!played.visible(p, slot)) continue;
            ++shown;
            EXPECT_EQ(resumed.text(p, slot), played.text(p, slot));
            EXPECT_EQ(resumed.gains().platePicture(p, slot), played.gains().platePicture(p, slot));
            EXPECT_NEAR(resumed.platePosition(p, slot).y, played.platePosition(p, slot).y, 1e-4f);
            const engine::Color was = played.gains().label(p, slot)->color;
            const engine::Color is = resumed.gains().label(p, slot)->color;
            EXPECT_NEAR(is.r, was.r, 1e-4f);
            EXPECT_NEAR(is.a, 1.0f, 1e-4f);
            grey += was.r < 0.9f;
            EXPECT_FALSE(resumed.glowed(p, slot));
        }
    }
    EXPECT_GE(shown, 4);
    EXPECT_GE(grey, 1) << "the case holds a yaku out of reach";
}

}  // namespace
}  // namespace koikoi::test
