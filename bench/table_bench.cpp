// The table during the deal: the cost of one frame's update (input, UI,
// scheduled steps, the cards' tweens, the table's tap handler) and the heap
// allocations per frame, measured over the frames from the first deal stage
// to the check of the dealt layout, when up to eight cards fly at once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "../tests/support/fake_backend.h"
#include "alloc_counter.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "play/MainScene.h"
#include "screens/ScreenLayout.h"
#include "storage/MemoryPrefs.h"

namespace {

using namespace koikoi;

constexpr double kFrame = 1.0 / 60.0;

struct DealTable {
    test::FakeBackend backend;
    engine::Engine engine{backend.renderer, backend.audio, backend.platform};
    storage::MemoryPrefs prefs;
    base::Random random{7};
    std::unique_ptr<play::MainScene> scene;

    DealTable() {
        engine.camera().position = engine::Vec3{0, 0, -10};
        engine.camera().fieldOfView = screens::cameraFieldOfView(1242.0f / 2208.0f, 10.0f);
        play::TableServices services;
        services.text = [](const std::string& key) { return key; };
        services.language = [] { return std::string("English"); };
        scene = std::make_unique<play::MainScene>(engine, prefs, random, services);
        engine.update(kFrame);
    }

    // A new round dealt by the player, run up to its first deal stage.
    void startDeal() {
        scene->reset();
        scene->startRoundDealtBy(0);
        for (int i = 0; i < 42; ++i) engine.update(kFrame);  // 0.7 s: shuffle done, stage 0 due
    }
    bool dealing() const { return !scene->turnReady() && !scene->dealEndedRound() && scene->stockCount() > 0; }
};

void BM_TableFrameDuringDeal(benchmark::State& state) {
    DealTable table;
    table.startDeal();
    long long frames = 0, allocations = 0;
    long long stageFrames = 0, stageAllocations = 0;  // frames in which a stage deals its cards
    long long worstFlight = 0;                       // the worst frame with cards only flying
    long long flightFrames = 0, allocatingFlights = 0;
    for (auto _ : state) {
        if (!table.dealing()) {
            state.PauseTiming();
            table.startDeal();
            state.ResumeTiming();
        }
        const int stockBefore = table.scene->stockCount();
        const long long before = allocationCount();
        table.engine.update(kFrame);
        const long long made = allocationCount() - before;
        allocations += made;
        ++frames;
        if (table.scene->stockCount() != stockBefore) {
            stageAllocations += made;
            ++stageFrames;
        } else {
            worstFlight = std::max(worstFlight, made);
            ++flightFrames;
            if (made > 0) ++allocatingFlights;
        }
    }
    const auto perFrame = [](long long n, long long d) {
        return benchmark::Counter(d > 0 ? static_cast<double>(n) / static_cast<double>(d) : 0.0);
    };
    state.counters["allocs/frame"] = perFrame(allocations, frames);
    state.counters["allocs/stage"] = perFrame(stageAllocations, stageFrames);
    state.counters["allocs/other(max)"] = benchmark::Counter(static_cast<double>(worstFlight));
    // Frames without a deal stage that allocated at all (the check at the end of the deal).
    state.counters["allocating other"] = perFrame(allocatingFlights, flightFrames);
}
BENCHMARK(BM_TableFrameDuringDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
