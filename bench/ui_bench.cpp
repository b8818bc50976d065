// The UI system's share of a frame on a long scrolling page (the size of the
// rules page: 300 labels that fit their text, pictures between them) while a
// finger drags it, and after release while it coasts: time of one update +
// collect, and heap allocations per frame once warmed up.
#include <benchmark/benchmark.h>

#include <string>

#include "alloc_counter.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "../tests/support/fake_backend.h"

namespace {

using namespace koikoi::engine;

struct Page {
    koikoi::test::FakeRenderer renderer{720, 1280};
    UiSystem ui{renderer};
    Node root{"root"};
    Input input;
    DrawList list;
    ScrollView* scroll = nullptr;

    Page() {
        Node& canvas = root.createChild("canvas");
        canvas.addCanvas();
        canvas.addRect();
        Node& view = canvas.createChild("view");
        RectTransform& v = view.addRect();
        v.setAnchors({0.5f, 0}, {0.5f, 1});
        v.setOffsets({-581, 81}, {581, -230});
        view.addImage().color = {0, 0, 0, 0.3f};
        scroll = &view.addScroll();
        Node& content = view.createChild("content");
        RectTransform& c = content.addRect();
        c.setAnchors({0, 1}, {1, 1});
        c.pivot = {0.5f, 1};
        c.sizeDelta = {0, 300 * 120};
        scroll->content = &content;
        for (int i = 0; i < 300; ++i) {
            Node& n = content.createChild("line");
            RectTransform& r = n.addRect();
            r.setAnchors({0, 1}, {1, 1});
            r.pivot = {0.5f, 1};
            r.sizeDelta = {-60, 10};
            r.setAnchoredPosition({0, -120.0f * static_cast<float>(i)});
            Label& l = n.addLabel();
            l.fit = TextFit::Height;
            l.fontSize = 50;
            l.setText("①場に同じ月の札があれば取ります " + std::to_string(i));
            if (i % 5 == 0) {
                Node& split = content.createChild("split");
                RectTransform& s = split.addRect();
                s.setAnchors({0, 1}, {1, 1});
                s.sizeDelta = {0, 4};
                s.setAnchoredPosition({0, -120.0f * static_cast<float>(i) - 110});
                split.addImage().setPicture("Prefabs/ImageArrow");
            }
        }
        for (int i = 0; i < 120; ++i) frame(std::vector<PlatformEvent>{});
    }

    void frame(const std::vector<PlatformEvent>& events) {
        input.feed(events);
        ui.update(root, input, 1.0f / 60);
        list.clear();
        ui.collect(root, list);
    }
    static PlatformEvent pointer(PointerPhase phase, float y) {
        return {.kind = PlatformEvent::Kind::Pointer, .phase = phase, .x = 360, .y = y};
    }
};

void report(benchmark::State& state, long long before, const Page& page) {
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(allocationCount() - before) / static_cast<double>(state.iterations()));
    state.counters["quads"] = static_cast<double>(page.list.items().size());
}

// A finger held on the page moving up and down by 40 pixels a frame.
void BM_UiDragLongPage(benchmark::State& state) {
    Page page;
    page.frame({Page::pointer(PointerPhase::Began, 900)});
    std::vector<PlatformEvent> move{Page::pointer(PointerPhase::Moved, 900)};
    int step = 0;
    const long long before = allocationCount();
    for (auto _ : state) {
        move[0].y = 900.0f - static_cast<float>((step++ % 20) * 40);
        page.frame(move);
    }
    report(state, before, page);
}
BENCHMARK(BM_UiDragLongPage);

// The page at rest: layout and drawing only.
void BM_UiIdleLongPage(benchmark::State& state) {
    Page page;
    const std::vector<PlatformEvent> none;
    const long long before = allocationCount();
    for (auto _ : state) page.frame(none);
    report(state, before, page);
}
BENCHMARK(BM_UiIdleLongPage);

}  // namespace
