// One frame of the engine check screen through the real SDL backend off
// screen (software renderer, real fonts): update and draw, at the phone size
// of the reference layout and at a small window size, and the heap
// allocations per frame once the screen is built and drawn once.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "app/EngineCheckScene.h"
#include "engine/Engine.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"

namespace {

using namespace koikoi;

void BM_SdlFrame(benchmark::State& state) {
    engine::RendererOptions render;
    render.width = static_cast<int>(state.range(0));
    render.height = render.width * 16 / 9;
    auto renderer = engine::SdlRenderer::create(render);
    engine::SdlAudio audio(false);
    engine::PlatformOptions platformOptions;
    platformOptions.virtualClock = true;
    engine::SdlPlatform platform(platformOptions);
    engine::Engine engine(*renderer, audio, platform);
    app::EngineCheckScene scene(engine);
    for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
    const long long before = allocationCount();
    // Every frame drawn, as if something moved: a still screen draws nothing.
    for (auto _ : state) {
        engine.redrawNextFrame();
        engine.frame(1.0 / 60);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["quads"] = static_cast<double>(engine.drawList().items().size());
}
BENCHMARK(BM_SdlFrame)->Arg(540)->Arg(1242)->Unit(benchmark::kMillisecond);

}  // namespace
