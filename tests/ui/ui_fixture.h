#pragma once
// A scene with one canvas on a fake screen, an input and a UI system, plus
// helpers to build rectangles and to play touches frame by frame.
#include <memory>
#include <vector>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "ui/fake_ui_renderer.h"

namespace koikoi::engine::testing {

struct UiFixture {
    explicit UiFixture(int w = 1242, int h = 2208) : renderer(w, h), ui(renderer) {
        canvasNode = &root.createChild("canvas");
        canvas = &canvasNode->addCanvas();
        canvasNode->addRect();
    }

    // A rectangle with a picture, anchored and placed as given.
    Node& box(Node& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size,
              bool picture = true) {
        Node& n = parent.createChild("box");
        RectTransform& r = n.addRect();
        r.setAnchors(anchorMin, anchorMax);
        r.pivot = pivot;
        r.sizeDelta = size;
        r.setAnchoredPosition(position);
        if (picture) n.addImage();
        return n;
    }
    // A centred rectangle with a picture, size w × h, its centre at (x, y).
    Node& centred(Node& parent, float x, float y, float w, float h) {
        return box(parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {w, h});
    }

    void frame(std::vector<PlatformEvent> events = {}, float dt = 1.0f / 60) {
        input.feed(events);
        ui.update(root, input, dt);
    }
    static PlatformEvent pointer(PointerPhase phase, float x, float y) {
        return {.kind = PlatformEvent::Kind::Pointer, .phase = phase, .x = x, .y = y};
    }
    void press(float x, float y) { frame({pointer(PointerPhase::Began, x, y)}); }
    void move(float x, float y, float dt = 1.0f / 60) { frame({pointer(PointerPhase::Moved, x, y)}, dt); }
    void release(float x, float y) { frame({pointer(PointerPhase::Ended, x, y)}); }
    void tap(float x, float y) {
        press(x, y);
        release(x, y);
        frame();
    }
    void wheel(float x, float y, float steps) {
        PlatformEvent e = pointer(PointerPhase::Moved, x, y);
        e.wheel = steps;
        frame({e});
    }

    PixelRect bounds(Node& n) {
        ui.layout(root);
        return n.rect()->screenBounds();
    }

    FakeUiRenderer renderer;
    UiSystem ui;
    Node root{"root"};
    Node* canvasNode = nullptr;
    Canvas* canvas = nullptr;
    Input input;
};

}  // namespace koikoi::engine::testing
