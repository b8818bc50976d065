// The engine's steady-state frame: a table's worth of moving cards, labels
// and pending calls. Reports the time of one advance (scheduler, tweens,
// frame handlers), of one whole frame (input, UI, advance, drawing into the
// fake renderer), and the heap allocations per frame once warmed up.
#include <benchmark/benchmark.h>

#include <string>

#include "../tests/support/fake_backend.h"
#include "alloc_counter.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace koikoi::engine;

// 48 card sprites (face and back), 60 endless tweens, 100 labels on a
// canvas, 20 calls pending and one frame handler per card row.
struct Table {
    koikoi::test::FakeBackend backend;
    Engine engine{backend.renderer, backend.audio, backend.platform};
    int handlerRuns = 0;

    Table() {
        Node& cards = engine.world().createChild("cards");
        for (int i = 0; i < 48; ++i) {
            Node& card = cards.createChild("card" + std::to_string(i));
            card.localPosition = {(i % 8) * 0.9f - 3.2f, (i / 8) * 1.3f - 3.0f, 0};
            card.localEuler = {0, i % 2 ? -180.0f : 0.0f, i * 3.0f};
            Sprite& back = card.addSprite();
            back.texture = 1;
            back.size = {0.8f, 1.2f};
            back.sortingOrder = i;
            Node& face = card.createChild("face");
            face.localEuler = {0, 180, 0};
            Sprite& front = face.addSprite();
            front.texture = 2 + i;
            front.size = back.size;
            front.sortingOrder = i;
            if (i < 30) {
                engine.tweens()
                    .moveLocal(card, card.localPosition + Vec3{0.5f, 0.3f, 0}, 0.7 + i * 0.01)
                    .loops(kEndless, LoopType::Yoyo);
                engine.tweens()
                    .rotate(card, card.localEuler + Vec3{0, 0, 360}, 2.0)
                    .ease(Ease::Linear)
                    .loops(kEndless, LoopType::Incremental);
            }
        }
        for (int row = 0; row < 6; ++row) engine.addFrameHandler(cards, [this] { ++handlerRuns; });
        for (int i = 0; i < 20; ++i)
            engine.scheduler().invoke(this, "later" + std::to_string(i), 1e6 + i, [] {});

        Node& canvasNode = engine.uiRoot().createChild("canvas");
        canvasNode.addCanvas().sortingLayer = 10;
        canvasNode.addRect();
        for (int i = 0; i < 100; ++i) {
            Node& n = canvasNode.createChild("label" + std::to_string(i));
            RectTransform& r = n.addRect();
            r.sizeDelta = {300, 60};
            r.setAnchoredPosition(
                {static_cast<float>(i % 4) * 300 - 450, static_cast<float>(i / 4) * 70 - 900});
            Label& label = n.addLabel();
            label.setText("得点 " + std::to_string(i));
            label.fontSize = 40;
        }
        // Warm up: textures, label renders and container capacities.
        for (int i = 0; i < 120; ++i) engine.frame(1.0 / 60);
    }
};

// Heap allocations per iteration since `before`.
void reportAllocations(benchmark::State& state, long long before) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
}

void BM_Advance(benchmark::State& state) {
    Table table;
    const long long before = allocationCount();
    for (auto _ : state) table.engine.advance(1.0 / 60);
    reportAllocations(state, before);
    state.counters["tweens"] = static_cast<double>(table.engine.tweens().activeCount());
    state.counters["pending_calls"] = static_cast<double>(table.engine.scheduler().pendingCount());
}
BENCHMARK(BM_Advance);

// The table standing still: each frame is collected and compared with the
// last one drawn, and nothing is drawn (the cost of an idle screen).
void BM_Frame(benchmark::State& state) {
    Table table;
    const long long before = allocationCount();
    for (auto _ : state) table.engine.frame(1.0 / 60);
    reportAllocations(state, before);
    state.counters["quads"] = static_cast<double>(table.backend.renderer.frame.size());
}
BENCHMARK(BM_Frame);

// A frame in which scheduled calls fall due and tweens begin and end, as
// during a deal: every frame starts one short move and one named call.
void BM_FrameWithDueCalls(benchmark::State& state) {
    Table table;
    Node& card = *table.engine.find("card40");
    int calls = 0;
    const long long before = allocationCount();
    for (auto _ : state) {
        table.engine.tweens().moveLocal(card, {0, 0, 0}, 0.05);
        table.engine.scheduler().invoke(&table, "step", 0.01, [&calls] { ++calls; });
        table.engine.frame(1.0 / 60);
    }
    reportAllocations(state, before);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameWithDueCalls);

}  // namespace
