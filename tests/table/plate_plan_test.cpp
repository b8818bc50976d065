#include <gtest/gtest.h>

#include "table/PlatePlan.h"

namespace koikoi::table {
namespace {

using rules::CardState;
using S = CardState;

struct Fixture {
    rules::GainStates states{};
    std::array<bool, kYakuCount> visible{};
    bool jianJiu = true;

    // Returns the fixture itself so calls can be chained, even on a temporary: plan() returns by
    // value, so the result outlives the Fixture{} it came from.
    Fixture& set(int slot, CardState s) {
        states[static_cast<std::size_t>(slot)] = s;
        return *this;
    }
    // Marks the plate as already on screen before this update, which decides whether a blocked
    // light plate is kept.
    Fixture& shown(int slot) {
        visible[static_cast<std::size_t>(slot)] = true;
        return *this;
    }
    PlatePlan plan() const { return planPlates(states, visible, jianJiu); }
};

// The reference points into the plan, so the plan must outlive it; the tests keep each plan in a
// named variable.
const PlateStep& at(const PlatePlan& p, int slot) { return p.slots[static_cast<std::size_t>(slot)]; }

TEST(PlatePlan, CountPlateComesWithTheFirstCardAndGlowsOnNews) {
    const PlatePlan first = Fixture{}.set(rules::kPoint, S::GettingOne).plan();
    EXPECT_TRUE(at(first, rules::kPoint).placed);
    EXPECT_EQ(at(first, rules::kPoint).line, 0);
    EXPECT_TRUE(at(first, rules::kPoint).glow);
    EXPECT_EQ(at(first, rules::kPoint).show, PlateShow::White);
    EXPECT_TRUE(first.anyGlow);

    // The second card only updates the number: placed, no glow.
    const PlatePlan second = Fixture{}.set(rules::kPoint, S::MoreThanZero).shown(rules::kPoint).plan();
    EXPECT_TRUE(at(second, rules::kPoint).placed);
    EXPECT_FALSE(at(second, rules::kPoint).glow);
    EXPECT_FALSE(second.anyGlow);

    // The fifth completes: it glows again (the plate itself is already up).
    const PlatePlan fifth = Fixture{}.set(rules::kPoint, S::Completing).shown(rules::kPoint).plan();
    EXPECT_TRUE(at(fifth, rules::kPoint).glow);
    EXPECT_EQ(at(fifth, rules::kPoint).show, PlateShow::White);
}

TEST(PlatePlan, LightPlatesShowOneShortAndGreyOnlyIfShowing) {
    const PlatePlan oneShort = Fixture{}.set(rules::kThreeLight, S::MissingOne).plan();
    EXPECT_TRUE(at(oneShort, rules::kThreeLight).placed);
    EXPECT_EQ(at(oneShort, rules::kThreeLight).show, PlateShow::White);

    const PlatePlan blocked =
        Fixture{}.set(rules::kThreeLight, S::Uncompleting).shown(rules::kThreeLight).plan();
    EXPECT_TRUE(at(blocked, rules::kThreeLight).placed);
    EXPECT_EQ(at(blocked, rules::kThreeLight).show, PlateShow::Grey);
    EXPECT_TRUE(at(blocked, rules::kThreeLight).glow);

    // Four lights blocked before it ever showed: no plate at all.
    const PlatePlan never = Fixture{}
                                .set(rules::kThreeLight, S::Completing)
                                .set(rules::kFourLight, S::Uncompleting)
                                .plan();
    EXPECT_FALSE(at(never, rules::kFourLight).placed);
    EXPECT_FALSE(at(never, rules::kFourLight).glow);
    EXPECT_EQ(at(never, rules::kThreeLight).line, 0);
}

TEST(PlatePlan, SetPlatesShowGreyWhenLostEvenIfNeverShown) {
    const PlatePlan p = Fixture{}.set(rules::kZhuLuDie, S::Uncompleting).plan();
    EXPECT_TRUE(at(p, rules::kZhuLuDie).placed);
    EXPECT_EQ(at(p, rules::kZhuLuDie).show, PlateShow::Grey);
    // A plate lost earlier stays in its line but does not flash again.
    const PlatePlan later = Fixture{}.set(rules::kZhuLuDie, S::Completeless).shown(rules::kZhuLuDie).plan();
    EXPECT_TRUE(at(later, rules::kZhuLuDie).placed);
    EXPECT_FALSE(at(later, rules::kZhuLuDie).glow);
}

TEST(PlatePlan, LinesCloseUpWithinEachGroup) {
    Fixture f;
    f.set(rules::kYueJianJiu, S::MissingOne)
        .set(rules::kHuaJianJiu, S::MoreThanZero)  // not placed: takes no line
        .set(rules::kZhuLuDie, S::MissOne)
        .set(rules::kPoint, S::MoreThanZero)
        .set(rules::kQingDuan, S::Completing)
        .set(rules::kStrip, S::GettingOne)
        .set(rules::kSkin, S::MoreThanZero)
        .set(rules::kFiveLight, S::MissOne)
        .set(rules::kThreeLight, S::Completed);
    const PlatePlan p = f.plan();
    EXPECT_EQ(at(p, rules::kFiveLight).line, 0);
    EXPECT_EQ(at(p, rules::kThreeLight).line, 1);
    EXPECT_EQ(at(p, rules::kYueJianJiu).line, 0);
    EXPECT_FALSE(at(p, rules::kHuaJianJiu).placed);
    EXPECT_EQ(at(p, rules::kZhuLuDie).line, 1);
    EXPECT_EQ(at(p, rules::kPoint).line, 2);
    EXPECT_EQ(at(p, rules::kQingDuan).line, 0);
    EXPECT_EQ(at(p, rules::kStrip).line, 1);
    EXPECT_EQ(at(p, rules::kSkin).line, 0);
    EXPECT_FALSE(at(p, rules::kZhuLuDie).glow);  // MissOne is old news

    // Without the sake yaku their stale states are ignored and the
    // boar-deer-butterfly plate takes line 0.
    f.jianJiu = false;
    const PlatePlan off = f.plan();
    EXPECT_FALSE(at(off, rules::kYueJianJiu).placed);
    EXPECT_FALSE(at(off, rules::kYueJianJiu).glow);
    EXPECT_EQ(at(off, rules::kZhuLuDie).line, 0);
    EXPECT_EQ(at(off, rules::kPoint).line, 1);
}

// Group by group, each group's count plate first (nearest its own pile),
// then its yaku plates in their lines' order; unplaced slots are left out.
TEST(PlatePlan, PlatesAreLaidOutGroupByGroupCountPlateFirst) {
    Fixture f;
    f.set(rules::kThreeLight, S::Completed)
        .set(rules::kYueJianJiu, S::MissingOne)
        .set(rules::kZhuLuDie, S::MissOne)
        .set(rules::kPoint, S::MoreThanZero)
        .set(rules::kChiDuan, S::Completing)
        .set(rules::kStrip, S::MoreThanZero)
        .set(rules::kSkin, S::GettingOne);
    const std::vector<int> expected = {rules::kThreeLight, rules::kPoint,  rules::kYueJianJiu,
                                       rules::kZhuLuDie,   rules::kStrip,  rules::kChiDuan,
                                       rules::kSkin};
    EXPECT_EQ(plateOrder(f.plan()), expected);
}

TEST(PlatePlan, PicturesByState) {
    const std::pair<CardState, int> cases[] = {
        {S::None, -1},           {S::GettingOne, 3}, {S::MoreThanZero, 3}, {S::MissingOne, 4},
        {S::MissOne, 4},         {S::Completing, 5}, {S::Completed, 5},    {S::Uncompleting, 3},
        {S::Completeless, 3},
    };
    for (const auto& [state, picture] : cases) {
        EXPECT_EQ(platePicture(state), picture) << static_cast<int>(state);
    }
    EXPECT_EQ(plateGroupOf(rules::kRainLight), 0);
    EXPECT_EQ(plateGroupOf(rules::kPoint), 1);
    EXPECT_EQ(plateGroupOf(rules::kHuaJianJiu), 1);
    EXPECT_EQ(plateGroupOf(rules::kStrip), 2);
    EXPECT_EQ(plateGroupOf(rules::kSkin), 3);
}

}  // namespace
}  // namespace koikoi::table

namespace koikoi::table {
namespace {

// Plates along lines from 0 to 100, 2 apart: each at its wanted left or after
// the plate before it on the first line with room; a pinned (count) plate
// takes a further line of the first two rather than be pushed past its pile;
// a third line is taken only when the two have no room left anywhere.
TEST(PlateFlow, PlatesFlowAlongTheLinesAndCountPlatesKeepTheirPile) {
    struct Case {
        const char* what;
        std::vector<PlateBox> boxes;
        std::vector<std::pair<int, float>> spots;  // line, left
    };
    const Case cases[] = {
        {"side by side from their wanted edges",
         {{10, 30}, {50, 30}},
         {{0, 10}, {0, 50}}},
        {"pushed along the line by the plate before",
         {{10, 30}, {20, 30}},
         {{0, 10}, {0, 42}}},
        {"no room left on the line: the next one, at its wanted edge",
         {{10, 40}, {20, 40}, {60, 30}},
         {{0, 10}, {0, 52}, {1, 60}}},
        {"a pinned plate skips a line that would push it",
         {{10, 40}, {30, 20, true}},
         {{0, 10}, {1, 30}}},
        {"and keeps a line where it is free at its edge",
         {{10, 20}, {40, 20, true}},
         {{0, 10}, {0, 40}}},
        {"both lines taken at its edge: pushed along the first like any plate",
         {{0, 60}, {0, 60}, {30, 20, true}},
         {{0, 0}, {1, 0}, {0, 62}}},
        {"no room at or past its edge on either line: the free stretch nearest it",
         {{0, 40}, {50, 50}, {0, 30}, {45, 55}, {80, 8, true}},
         {{0, 0}, {0, 50}, {1, 0}, {1, 45}, {1, 35}}},
        {"room only in pieces too short: all laid close together from the left",
         {{0, 30}, {40, 30}, {80, 20}, {0, 30}, {40, 30}, {80, 20}, {50, 14}},
         {{0, 0}, {0, 32}, {0, 64}, {1, 0}, {1, 32}, {1, 64}, {0, 86}}},
        {"too wide for the room: a line of its own, kept inside",
         {{10, 20}, {90, 50}},
         {{0, 10}, {1, 50}}},
    };
    for (const Case& c : cases) {
        const std::vector<PlateSpot> spots = flowPlates(c.boxes, 0, 100, 2);
        ASSERT_EQ(spots.size(), c.spots.size()) << c.what;
        for (size_t i = 0; i < spots.size(); ++i) {
            EXPECT_EQ(spots[i].line, c.spots[i].first) << c.what << ", plate " << i;
            EXPECT_FLOAT_EQ(spots[i].left, c.spots[i].second) << c.what << ", plate " << i;
        }
    }
}

}  // namespace
}  // namespace koikoi::table
