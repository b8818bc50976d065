// Whole computer-vs-computer matches through the real table flow, headless
// in virtual time: the time of a 12-round match, and the cost of one frame's
// update over a match, with the busiest frames of a turn (the most tweens
// running: captured cards flying, plates glowing, an announcement) singled out.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "../tests/support/fake_backend.h"
#include "alloc_counter.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "play/TableGame.h"
#include "screens/ScreenLayout.h"
#include "storage/Keys.h"
#include "storage/MemoryPrefs.h"

namespace {

using namespace koikoi;

constexpr double kFrame = 1.0 / 60.0;

// Member order matters: engine is built on backend's parts, and game on engine, prefs and random,
// so game is destroyed first and backend last.
struct AutoplayTable {
    test::FakeBackend backend;
    engine::Engine engine{backend.renderer, backend.audio, backend.platform};
    storage::MemoryPrefs prefs;
    base::Random random;
    std::unique_ptr<play::TableGame> game;

    explicit AutoplayTable(std::uint64_t seed) : random(seed) {
        // Stored before the game is built, so the settings are in place whenever it first reads
        // them.
        prefs.setText(storage::kSelectMonth, "2");
        prefs.setText(storage::kComputerLevel, "2");
        engine.camera().position = engine::Vec3{0, 0, -10};
        engine.camera().fieldOfView = screens::cameraFieldOfView(1242.0f / 2208.0f, 10.0f);
        play::TableServices services;
        // Each text key stands for its own text, so no language tables are needed.
        services.text = [](const std::string& key) { return key; };
        services.language = [] { return std::string("English"); };
        game = std::make_unique<play::TableGame>(engine, prefs, random, services, play::MatchHooks{});
        game->setAutoplay(true);
        engine.update(kFrame);
        game->match().onLoaded();
    }
};

void BM_ComputerMatchOf12Rounds(benchmark::State& state) {
    std::uint64_t seed = 1;
    long long frames = 0;
    for (auto _ : state) {
        // Building and tearing down the table is kept out of the time; only the updates of the
        // match count. Each iteration takes the next seed, so the mean covers different matches.
        state.PauseTiming();
        auto table = std::make_unique<AutoplayTable>(seed++);
        state.ResumeTiming();
        // Nothing waits for real time: every update moves the game on by 1/60 s, and the loop ends
        // once the first match is finished.
        while (table->game->matchesFinished == 0) {
            table->engine.update(kFrame);
            ++frames;
        }
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.counters["frames/match"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ComputerMatchOf12Rounds)->Unit(benchmark::kMillisecond);

// One table serves all iterations, so successive samples are successive frames of the same game.
// Each update is also timed by hand, because the benchmark's own figure is a mean and cannot
// single out a frame.
void BM_MatchFrameUpdate(benchmark::State& state) {
    AutoplayTable table(3);
    using Clock = std::chrono::steady_clock;
    std::size_t busiestTweens = 0;
    double busiestWorst = 0;
    long long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long long before = allocationCount();
        const auto start = Clock::now();
        table.engine.update(kFrame);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        allocations += allocationCount() - before;
        ++frames;
        // The busiest moment of a turn: dealing, gathering and the sheet left out.
        const std::size_t tweens = table.game->turns().inRound ? table.engine.tweens().activeCount() : 0;
        // Such frames still count towards allocs/frame; they are only left out of the search for
        // the busiest one.
        if (tweens == 0) continue;
        // A higher tween count starts a new record and drops the old time, even a longer one: 5
        // tweens at 40 us, then 6 at 30 us, leaves 6 and 30. Another frame with 6 at 35 us raises
        // the time to 35.
        if (tweens > busiestTweens) {
            busiestTweens = tweens;
            busiestWorst = seconds;
        } else if (tweens == busiestTweens) {
            busiestWorst = std::max(busiestWorst, seconds);
        }
    }
    state.counters["busiest tweens"] = benchmark::Counter(static_cast<double>(busiestTweens));
    state.counters["busiest frame us"] = benchmark::Counter(busiestWorst * 1e6);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(std::max(1LL, frames)));
}
// The fixed count makes each run cover the same stretch of play: 20000 frames at 1/60 s are about
// 333 s of game time.
BENCHMARK(BM_MatchFrameUpdate)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
