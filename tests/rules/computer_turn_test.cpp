// A computer turn spread over many short slices plays the match `decide`
// plays at once, whichever seat is Master; the rules of thumb never wait.
#include <gtest/gtest.h>

#include <chrono>

#include "rules/Autoplay.h"
#include "rules/ComputerTurn.h"
#include "rules/MatchText.h"

namespace koikoi::rules {
namespace {

constexpr rules::MasterOptions kQuick{.playouts = 48, .minSamples = 6};

bool decisionPhase(Phase phase) {
    return phase == Phase::play || phase == Phase::choosePile || phase == Phase::koikoi;
}

TEST(ComputerTurn, SlicedTurnsPlayTheMatchDecidePlays) {
    const SeatLevels seatings[] = {
        {rules::kMasterLevel, rules::kHardLevel},
        {rules::kEasyLevel, rules::kMasterLevel},
        {rules::kMasterLevel, rules::kMasterLevel},
    };
    for (const SeatLevels& levels : seatings) {
        SCOPED_TRACE(testing::Message() << "levels " << levels[0] << " " << levels[1]);
        rules::HouseRules rules;
        rules.rounds = 3;
        Match whole(47), sliced(47);
        whole.newMatch(rules, levels[1]);
        sliced.newMatch(rules, levels[1]);
        playToEnd(whole, levels, kQuick);

        int searchesOverManySlices = 0;
        while (sliced.phase() != Phase::matchOver) {
            if (!decisionPhase(sliced.phase())) {
                ASSERT_TRUE(decide(sliced, levels, kQuick));
                continue;
            }
            const int level = levels[static_cast<size_t>(sliced.actor())];
            ComputerTurn turn(sliced, level, kQuick);
            ASSERT_EQ(turn.searches(), level == rules::kMasterLevel);
            int slices = 0;
            // A budget of nothing still runs one slice a call, as a frame
            // with no time to spare does.
            while (!turn.work(std::chrono::steady_clock::duration::zero())) ++slices;
            if (slices > 1) ++searchesOverManySlices;
            ASSERT_TRUE(rules::applyChoice(sliced, turn.choice()));
        }
        EXPECT_EQ(writeMatchText(sliced), writeMatchText(whole));
        EXPECT_GT(searchesOverManySlices, 10);
    }
}

TEST(ComputerTurn, ASearchLimitTakesTheMoveThePlayoutsReachedGive) {
    Match match(12);
    match.newMatch({}, rules::kMasterLevel);
    ASSERT_TRUE(match.pickDealerCard(0));
    ASSERT_EQ(match.phase(), Phase::play);
    // A budget of playouts no device spends in the limit.
    const rules::MasterOptions endless{.playouts = 100000000, .minSamples = 6};
    Match copy = match;
    ComputerTurn turn(match, rules::kMasterLevel, endless);
    turn.setSearchLimit(std::chrono::milliseconds(20));
    const auto start = std::chrono::steady_clock::now();
    while (!turn.work(std::chrono::milliseconds(3))) {
    }
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(turn.decided());
    EXPECT_GE(turn.searched(), std::chrono::milliseconds(20));
    EXPECT_LE(turn.searched(), took);
    ASSERT_GT(turn.deals(), 1);
    // The move is the one a search of exactly that many deals makes.
    rules::MasterSearch same = beginMasterSearch(copy, endless);
    same.step(turn.deals());
    EXPECT_EQ(turn.choice(), same.best());
    EXPECT_EQ(writeMatchText(match), writeMatchText(copy));
}

TEST(ComputerTurn, RulesOfThumbAreDecidedAtOnce) {
    for (int level : {rules::kEasyLevel, rules::kNormalLevel, rules::kHardLevel}) {
        Match match(5), copy(5);
        match.newMatch({}, level);
        ASSERT_TRUE(match.pickDealerCard(0));
        copy = match;
        const ComputerTurn turn(match, level);
        EXPECT_TRUE(turn.decided()) << level;
        EXPECT_FALSE(turn.searches()) << level;
        EXPECT_EQ(turn.choice(), ruleOfThumb(copy, level)) << level;
        // Nothing more is drawn from the match's random source for it.
        EXPECT_EQ(writeMatchText(match), writeMatchText(copy)) << level;
    }
}

}  // namespace
}  // namespace koikoi::rules
