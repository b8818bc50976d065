/*
 * Plays short capture scripts and checks the state each yaku shows after every check. A check
 * compares the present counts with those remembered from the check before, so the same cards read
 * as news once (MissingOne, Completing, Uncompleting) and as a standing fact afterwards (MissOne,
 * Completed, Completeless). The remembered counts live in the Player and the results in a
 * GainStates array, so a script has to keep the same players from its first step to its last.
 */
#include "rules/Progress.h"
#include "rules/Yaku.h"

#include <gtest/gtest.h>

#include "rules/player_fixtures.h"

namespace koikoi::rules {
namespace {

using S = CardState;

// One capture step: what each side takes, then the states expected for the
// first player afterwards (yaku index -> state).
struct Step {
    // A step may take nothing and still run the checks, which is how a fresh state is seen to
    // settle, such as Completing into Completed.
    std::vector<CardCode> youTake;
    std::vector<CardCode> oppTake;
    std::vector<std::pair<int, S>> expect;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// jianJiu is the sake option handed to each check. Seats and states last for the whole script, so
// a step builds on the cards and memory of those before it.
void run(const Scenario& scenario, bool jianJiu = true) {
    SCOPED_TRACE(scenario.name);
    testing::Seats seats;
    GainStates you{}, opp{};
    int n = 0;
    for (const Step& step : scenario.steps) {
        SCOPED_TRACE(::testing::Message() << "step " << ++n);
        // Both sides take their cards before either is checked, so a block within one step counts
        // at once: 0x11 and 0x31 against 0x81 and 0xC1 gives Uncompleting for three lights without
        // passing through MissingOne.
        for (CardCode c : step.youTake) seats.you.GainCard(c);
        for (CardCode c : step.oppTake) seats.opp.GainCard(c);
        checkProgress(seats.you, jianJiu, you);
        checkProgress(seats.opp, jianJiu, opp);
        for (auto [yaku, state] : step.expect)
            EXPECT_EQ(you[static_cast<std::size_t>(yaku)], state) << "yaku " << yakuFact(yaku).captionKey;
    }
}

TEST(Progress, LightScenarios) {
    // Three lights needs three of the four lights other than 0xB1, so two of them in the
    // opponent's piles block it; with only 0x81 gone, 0xC1 can still complete it. Rain four lights
    // needs 0xB1 and three others, so two block it as well. Four lights is lost to a single one.
    const Scenario scenarios[] = {
        {"first light of a round",
         {{{0x11},
           {},
           {{kThreeLight, S::GettingOne},
            {kFourLight, S::GettingOne},
            {kFiveLight, S::GettingOne},
            {kRainLight, S::None}}},
          {{}, {}, {{kThreeLight, S::MoreThanZero}, {kFiveLight, S::MoreThanZero}}}}},
        {"third light completes three lights",
         {{{0x11, 0x31}, {}, {{kThreeLight, S::MissingOne}}},
          {{0x81},
           {},
           {{kThreeLight, S::Completing},
            {kFiveLight, S::MoreThanZero},
            {kFourLight, S::MissingOne}}},
          {{}, {}, {{kThreeLight, S::Completed}, {kFourLight, S::MissOne}}},
          {{0xC1},
           {},
           {{kThreeLight, S::Completed},
            {kFourLight, S::Completing},
            {kFiveLight, S::MissingOne}}}}},
        {"opponent holds the phoenix",
         {{{0x11, 0x31}, {0xC1}, {}},
          {{0x81}, {}, {{kFourLight, S::Uncompleting}, {kThreeLight, S::Completing}}},
          {{}, {}, {{kFourLight, S::Completeless}}}}},
        {"opponent blocks three lights",
         {{{0x11, 0x31}, {0x81, 0xC1}, {{kThreeLight, S::Uncompleting}}},
          {{}, {}, {{kThreeLight, S::Completeless}}}}},
        {"opponent takes the blocking card after one-short was reached",
         {{{0x11, 0x31}, {0x81}, {{kThreeLight, S::MissingOne}}},
          {{}, {}, {{kThreeLight, S::MissOne}}},
          {{}, {0xC1}, {{kThreeLight, S::Uncompleting}}},
          {{}, {}, {{kThreeLight, S::Completeless}}}}},
        {"rain four lights",
         {{{0xB1}, {}, {{kRainLight, S::GettingOne}, {kThreeLight, S::None}}},
          {{0x11, 0x31}, {}, {{kRainLight, S::MissingOne}}},
          {{0x81},
           {},
           {{kRainLight, S::Completing}, {kFourLight, S::MissingOne}, {kFiveLight, S::MissingOne}}},
          {{0xC1}, {}, {{kRainLight, S::Completed}, {kFiveLight, S::Completing}}}}},
        {"rain four lights blocked by two opponent lights",
         {{{0xB1, 0x11}, {0x31, 0x81}, {}}, {{0xC1}, {}, {{kRainLight, S::Uncompleting}}}}},
    };
    for (const auto& s : scenarios) run(s);
}

TEST(Progress, SetAndPairScenarios) {
    // A pair skips GettingOne, because its first card already leaves it one short. The sake cup
    // starts both pairs, and losing the curtain ends only kHuaJianJiu. Three blue ribbons at once
    // go straight to Completing, while the ribbon count, at 3 of 5, reads GettingOne.
    const Scenario scenarios[] = {
        {"the sake cup alone, then the opponent takes the curtain",
         {{{0x91}, {}, {{kHuaJianJiu, S::MissingOne}, {kYueJianJiu, S::MissingOne}}},
          {{}, {0x31}, {{kHuaJianJiu, S::Uncompleting}, {kYueJianJiu, S::MissOne}}},
          {{}, {}, {{kHuaJianJiu, S::Completeless}}},
          {{0x81}, {}, {{kYueJianJiu, S::Completing}}},
          {{}, {}, {{kYueJianJiu, S::Completed}}}}},
        {"curtain held by the opponent before the first pair card",
         {{{}, {0x91}, {}}, {{0x31}, {}, {{kHuaJianJiu, S::Uncompleting}}}}},
        {"boar-deer-butterfly",
         {{{0x61}, {}, {{kZhuLuDie, S::GettingOne}}},
          {{}, {}, {{kZhuLuDie, S::MoreThanZero}}},
          {{0x71}, {}, {{kZhuLuDie, S::MissingOne}}},
          {{0xA1}, {}, {{kZhuLuDie, S::Completing}}},
          {{}, {}, {{kZhuLuDie, S::Completed}}}}},
        {"red ribbons blocked",
         {{{0x12, 0x22}, {}, {{kChiDuan, S::MissingOne}}},
          {{}, {0x32}, {{kChiDuan, S::Uncompleting}}},
          {{}, {}, {{kChiDuan, S::Completeless}}}}},
        {"blue ribbons all at once",
         {{{0x62, 0x92, 0xA2}, {}, {{kQingDuan, S::Completing}, {kStrip, S::GettingOne}}}}},
    };
    for (const auto& s : scenarios) run(s);
}

TEST(Progress, CountYakuTurnCompletingAtEveryExtraCard) {
    // Past the threshold each gain reads Completing again, unlike the lights, because extra cards
    // add points: the fifth seed completes, a check without a gain reads Completed, and the sixth
    // seed completes once more. Two ribbons in one step, from 5 to 7, give a single Completing.
    const Scenario scenarios[] = {
        {"seed",
         {{{0x21, 0x41, 0x51}, {}, {{kPoint, S::GettingOne}}},
          {{}, {}, {{kPoint, S::MoreThanZero}}},
          {{0x82}, {}, {{kPoint, S::MissingOne}}},
          {{}, {}, {{kPoint, S::MissOne}}},
          {{0xB2}, {}, {{kPoint, S::Completing}}},
          {{}, {}, {{kPoint, S::Completed}}},
          {{0x91}, {}, {{kPoint, S::Completing}}}}},
        {"ribbon",
         {{{0x12, 0x22, 0x32, 0x42}, {}, {{kStrip, S::MissingOne}}},
          {{0x52}, {}, {{kStrip, S::Completing}}},
          {{0x72, 0xB3}, {}, {{kStrip, S::Completing}}}}},
        {"plain",
         {{{0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53}, {}, {{kSkin, S::MissingOne}}},
          {{0x54}, {}, {{kSkin, S::Completing}}},
          {{}, {}, {{kSkin, S::Completed}}}}},
        {"the opponent cannot block plain cards",
         {{{0x13, 0x14, 0x23, 0x24, 0x33, 0x34, 0x43, 0x44, 0x53},
           {0x54, 0x63, 0x64, 0x73, 0x74, 0x83, 0x84, 0x93, 0x94, 0xA3, 0xA4, 0xB4, 0xC2, 0xC3,
            0xC4},
           {{kSkin, S::MissingOne}}},
          {{}, {}, {{kSkin, S::MissOne}}}}},
    };
    for (const auto& s : scenarios) run(s);
}

TEST(Progress, KoiKoiLeavesTheMemorySoNothingCompletesAgain) {
    testing::Seats seats;
    GainStates states{};
    testing::capture(seats.you, {0x11, 0x31, 0x81, 0x21, 0x41, 0x51, 0x61, 0x71});
    checkProgress(seats.you, true, states);
    EXPECT_TRUE(hasCompleting(states, true));
    // The koi-koi call must keep the remembered counts, or three lights and seed would read as new
    // and raise the question again.
    seats.you.onContinue();
    seats.you.GainCard(0x13);  // adds nothing to a completed yaku
    checkProgress(seats.you, true, states);
    EXPECT_EQ(states[kThreeLight], S::Completed);
    EXPECT_EQ(states[kPoint], S::Completed);
    EXPECT_FALSE(hasCompleting(states, true));
}

TEST(Progress, SakeOptionOffSkipsThePairChecksEntirely) {
    testing::Seats seats;
    GainStates states{};
    states[kHuaJianJiu] = S::Completeless;  // left over from an earlier round
    testing::capture(seats.you, {0x31, 0x91});
    // With the option off the check touches neither the pair's state nor its memory, so the old
    // Completeless stays and lastHuaJianJiu remains 0.
    checkProgress(seats.you, false, states);
    EXPECT_EQ(states[kHuaJianJiu], S::Completeless);
    EXPECT_EQ(seats.you.lastHuaJianJiu, 0);
    // A completed pair raises no question while the option is off...
    states[kHuaJianJiu] = S::Completing;
    EXPECT_FALSE(hasCompleting(states, false));
    EXPECT_TRUE(hasCompleting(states, true));
    // ...and once it is on again the pair is new to the memory.
    checkProgress(seats.you, true, states);
    EXPECT_EQ(states[kHuaJianJiu], S::Completing);
}

TEST(Progress, ReachingAHigherLightYakuCompletesOnlyThatOne) {
    // The fifth light completes five lights (and four lights, now without the
    // rain light counted) while rain four and three lights read Completed.
    testing::Seats seats;
    GainStates states{};
    testing::capture(seats.you, {0xB1, 0x11, 0x31, 0x81});
    // Remembers four lights for rain four and three for three lights, both complete by now.
    // Without this check the next one would start from zero and show these two as Completing.
    checkProgress(seats.you, true, states);
    seats.you.GainCard(0xC1);
    checkProgress(seats.you, true, states);
    EXPECT_EQ(states[kFiveLight], S::Completing);
    EXPECT_EQ(states[kRainLight], S::Completed);
    // States follow the counts, here 3 to 4, whereas HaveFourLight is false once five lights are
    // held.
    EXPECT_EQ(states[kFourLight], S::Completing);
    EXPECT_EQ(states[kThreeLight], S::Completed);
}

TEST(Progress, EveryCheckMovesTheMemoryForward) {
    testing::Seats seats;
    testing::capture(seats.you, {0x11, 0x31});
    // Two calls with no capture between them give different answers, so a state must be checked
    // once per capture step.
    EXPECT_EQ(seats.you.checkThreeLightState(), S::MissingOne);
    EXPECT_EQ(seats.you.checkThreeLightState(), S::MissOne);
    EXPECT_EQ(seats.you.lastThreeLight, 2);
    EXPECT_EQ(seats.you.lastOppThreeLight, 0);
}

TEST(Progress, LooksGroupTheStates) {
    EXPECT_EQ(progressLook(S::None), ProgressLook::Empty);
    // Blocked yaku share the look of those still growing; only the states tell them apart.
    for (S s : {S::GettingOne, S::MoreThanZero, S::Uncompleting, S::Completeless})
        EXPECT_EQ(progressLook(s), ProgressLook::InProgress);
    for (S s : {S::MissingOne, S::MissOne}) EXPECT_EQ(progressLook(s), ProgressLook::OneShort);
    for (S s : {S::Completing, S::Completed}) EXPECT_EQ(progressLook(s), ProgressLook::Complete);
}

}  // namespace
}  // namespace koikoi::rules
