// Master's decisions: one whole search per iteration at the game's budget,
// at three moments of a round (a full hand, half a hand, the koi-koi
// question), so a change to the search or to the model it copies shows in
// the time a player waits. The spread over many decisions (median, worst,
// by kind) is printed by koikoi_tournament --timing.
#include <benchmark/benchmark.h>

#include "rules/Autoplay.h"

namespace {

using namespace koikoi;

// A seeded match played by the Hard rules until `ready` holds for the seat to move.
template <typename Ready>
rules::Match positionWhere(Ready ready) {
    for (std::uint64_t seed = 1;; ++seed) {
        rules::Match match(seed);
        rules::HouseRules rules;
        rules.rounds = 12;
        match.newMatch(rules, rules::kHardLevel);
        while (match.phase() != rules::Phase::matchOver) {
            if (match.actor() >= 0 && ready(match)) return match;
            rules::decide(match, {rules::kHardLevel, rules::kHardLevel});
        }
    }
}

void searchFrom(benchmark::State& state, const rules::Match& match) {
    const rules::Observation view = rules::observe(match, match.actor());
    std::uint64_t seed = 1;
    for (auto _ : state) benchmark::DoNotOptimize(rules::masterDecide(view, seed++));
}

void BM_MasterPlayFullHand(benchmark::State& state) {
    searchFrom(state, positionWhere([](const rules::Match& m) {
                   return m.phase() == rules::Phase::play && m.player(m.actor()).hand.size() == 8;
               }));
}
BENCHMARK(BM_MasterPlayFullHand)->Unit(benchmark::kMillisecond);

void BM_MasterPlayHalfHand(benchmark::State& state) {
    searchFrom(state, positionWhere([](const rules::Match& m) {
                   return m.phase() == rules::Phase::play && m.player(m.actor()).hand.size() == 4;
               }));
}
BENCHMARK(BM_MasterPlayHalfHand)->Unit(benchmark::kMillisecond);

void BM_MasterKoiKoi(benchmark::State& state) {
    searchFrom(state, positionWhere([](const rules::Match& m) {
                   return m.phase() == rules::Phase::koikoi && m.player(m.actor()).hand.size() >= 4;
               }));
}
BENCHMARK(BM_MasterKoiKoi)->Unit(benchmark::kMillisecond);

}  // namespace
