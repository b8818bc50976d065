// The rules core under load: the Hard computer's card choice on a busy table,
// the twelve progress checks of both players, and scoring a round.
#include <benchmark/benchmark.h>

#include "rules/AI.h"
#include "rules/Progress.h"
#include "rules/Scoring.h"
#include "storage/MemoryPrefs.h"
#include "storage/RoundBooking.h"

namespace {

using namespace koikoi;
using namespace koikoi::rules;

// Mid-round: eight cards in hand, a crowded table, both piles half full.
struct BusyTable {
    storage::MemoryPrefs prefs;
    base::Random random{1};
    std::array<Player, 2> players;
    DeskPiles desk;
    rules::AI ai{random};

    BusyTable() {
        players[0].id = 0;
        players[1].id = 1;
        // The players point at each other, and ai points at both, so a copied BusyTable would
        // still refer to the original's players.
        players[0].opponent = &players[1];
        players[1].opponent = &players[0];
        players[1].hand = {0x11, 0x22, 0x33, 0x61, 0x82, 0x91, 0xA3, 0xC2};
        for (CardCode c : {0x31, 0x12, 0x71, 0x43, 0x53, 0x62}) players[1].GainCard(c);
        for (CardCode c : {0x81, 0x21, 0x41, 0x42, 0x14, 0x24, 0xB3}) players[0].GainCard(c);
        // One row per desk pile, padded with 0, which the loop below skips: {0x32, 0x34, 0} puts
        // two cards in desk[2], and the 0xA1 row puts three in desk[6].
        const CardCode table[][3] = {{0x13, 0, 0}, {0x23, 0, 0}, {0x32, 0x34, 0},    {0x63, 0, 0},
                                     {0x84, 0, 0}, {0x92, 0, 0}, {0xA1, 0xA2, 0xA4}, {0xC3, 0, 0}};
        std::size_t slot = 0;
        for (const auto& pile : table) {
            for (CardCode c : pile)
                if (c) desk[slot].push_back(c);
            ++slot;
        }
        ai.level = 2;
        // The computer sits in seat 1, the one player given a hand above.
        ai.mySelf = &players[1];
        ai.opponent = &players[0];
    }
};

void BM_GetOutCardHard(benchmark::State& state) {
    BusyTable t;
    for (auto _ : state) benchmark::DoNotOptimize(t.ai.GetOutCard(t.desk));
}
BENCHMARK(BM_GetOutCardHard);

void BM_IsContinueHard(benchmark::State& state) {
    BusyTable t;
    // The call measured is winRate() on the same unchanged setup as the card choice, built once
    // outside the loop.
    for (auto _ : state) benchmark::DoNotOptimize(t.ai.winRate(t.desk));
}
BENCHMARK(BM_IsContinueHard);

void BM_ProgressChecksBothPlayers(benchmark::State& state) {
    BusyTable t;
    // Not cleared between iterations: from the second one on, the checks start with the states the
    // previous one left.
    std::array<GainStates, 2> states{};
    for (auto _ : state) {
        checkProgress(t.players, true, states);
        benchmark::DoNotOptimize(states);
    }
}
BENCHMARK(BM_ProgressChecksBothPlayers);

void BM_ScoreRound(benchmark::State& state) {
    BusyTable t;
    Player winner;
    for (CardCode c : {0x11, 0x31, 0x81, 0x91, 0x61, 0x71, 0xA1, 0x21, 0x12, 0x22, 0x32})
        winner.GainCard(c);
    Player loser;
    // Puts the loser in the state that follows a call to go on, before the round is scored against
    // it.
    loser.onContinue();
    std::array<int, 12> history{};
    storage::Streaks streaks;
    for (auto _ : state) {
        // Both player arguments are the winner. prefs, streaks and history live outside the loop,
        // so each iteration books its round on top of the earlier ones, while the two players are
        // set up just once.
        storage::recordRoundStatistics(t.prefs, streaks, 0, winner, winner, true);
        const RoundScore score = scoreRound(winner, loser, {}, HouseRules{});
        benchmark::DoNotOptimize(storage::bookRound(t.prefs, history, 1, true, score.total, 3));
    }
}
BENCHMARK(BM_ScoreRound);

}  // namespace
