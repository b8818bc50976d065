// Rules-only matches: whole 12-round matches on the match model with the
// computer's rules deciding for both seats, single thread, no listener (what
// the simulator and a search ahead pay), and the steps a match is made of.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "rules/Autoplay.h"
#include "rules/MatchText.h"

namespace {

using namespace koikoi;

rules::HouseRules twelveRounds() {
    rules::HouseRules rules;
    rules.rounds = 12;
    return rules;
}

// One 12-round match per iteration, a new seed each time; items/s is
// matches per second.
void playMatches(benchmark::State& state, int level) {
    std::uint64_t seed = 1;
    long long rounds = 0;
    for (auto _ : state) {
        rules::Match match(seed++);
        match.newMatch(twelveRounds(), level);
        rules::playToEnd(match, {level, level});
        rounds += match.round();
        benchmark::DoNotOptimize(match.scoreHistory());
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds"] =
        benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}

void BM_RulesMatchNormalVsNormal(benchmark::State& state) {
    playMatches(state, 1);
}
BENCHMARK(BM_RulesMatchNormalVsNormal)->Unit(benchmark::kMicrosecond);

void BM_RulesMatchHardVsHard(benchmark::State& state) {
    playMatches(state, 2);
}
BENCHMARK(BM_RulesMatchHardVsHard)->Unit(benchmark::kMicrosecond);

void BM_RulesMatchEasyVsEasy(benchmark::State& state) {
    playMatches(state, 0);
}
BENCHMARK(BM_RulesMatchEasyVsEasy)->Unit(benchmark::kMicrosecond);

// Heap allocations of the computer's decisions in rules-only matches at a
// level: "per play" over the plays, pile choices and koi-koi answers that
// leave the round going (none allocate: the piles have room for every card
// from the start, the candidate lists live on the stack), "per round end"
// over those that end it (the score sheet's lines), and the deals'.
void playAllocations(benchmark::State& state, int level) {
    std::uint64_t seed = 1;
    long long plays = 0, playAllocations = 0, ends = 0, endAllocations = 0, deals = 0, dealAllocations = 0;
    for (auto _ : state) {
        rules::Match match(seed++);
        match.newMatch(twelveRounds(), level);
        for (;;) {
            const rules::Phase phase = match.phase();
            const long long before = allocationCount();
            if (!rules::decide(match, {level, level})) break;
            const long long made = allocationCount() - before;
            if (phase == rules::Phase::dealerPick || phase == rules::Phase::roundOver) {
                ++deals, dealAllocations += made;
            } else if (match.phase() == rules::Phase::roundOver || match.phase() == rules::Phase::matchOver) {
                ++ends, endAllocations += made;
            } else {
                ++plays, playAllocations += made;
            }
        }
    }
    const auto per = [](long long n, long long of) { return of ? static_cast<double>(n) / static_cast<double>(of) : 0.0; };
    state.counters["allocs/play"] = per(playAllocations, plays);
    state.counters["allocs/round end"] = per(endAllocations, ends);
    state.counters["allocs/deal"] = per(dealAllocations, deals);
    state.counters["plays"] = static_cast<double>(plays);
}

void BM_RulesAllocationsNormalVsNormal(benchmark::State& state) {
    playAllocations(state, 1);
}
BENCHMARK(BM_RulesAllocationsNormalVsNormal)->Unit(benchmark::kMicrosecond);

void BM_RulesAllocationsHardVsHard(benchmark::State& state) {
    playAllocations(state, 2);
}
BENCHMARK(BM_RulesAllocationsHardVsHard)->Unit(benchmark::kMicrosecond);

// The parts: a round's deal (shuffle, deal, checks of the layout) …
void BM_RulesDealOnly(benchmark::State& state) {
    rules::Match match(3);
    for (auto _ : state) {
        match.newMatch(twelveRounds(), 1);
        match.pickDealerCard(0);
        benchmark::DoNotOptimize(match.stockCount());
    }
}
BENCHMARK(BM_RulesDealOnly);

// … a copy of a match in progress (what a search pays per playout) …
void BM_RulesCopyMidRound(benchmark::State& state) {
    rules::Match match(3);
    match.newMatch(twelveRounds(), 1);
    for (int i = 0; i < 12; ++i) rules::decide(match, {1, 1});
    for (auto _ : state) {
        rules::Match copy = match;
        benchmark::DoNotOptimize(copy.stockCount());
    }
}
BENCHMARK(BM_RulesCopyMidRound);

// … and its saved text, written and read back.
void BM_RulesMatchTextRoundTrip(benchmark::State& state) {
    rules::Match match(3);
    match.newMatch(twelveRounds(), 1);
    for (int i = 0; i < 12; ++i) rules::decide(match, {1, 1});
    for (auto _ : state) {
        const rules::MatchTextRead read = rules::readMatchText(rules::writeMatchText(match));
        benchmark::DoNotOptimize(read.match.has_value());
    }
}
BENCHMARK(BM_RulesMatchTextRoundTrip);

}  // namespace
