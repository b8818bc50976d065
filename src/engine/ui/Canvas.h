#pragma once
// The root of a piece of user interface. A canvas covers the whole screen and
// scales the reference layout (1242 × 2208, portrait) to it by matching the
// width: one canvas unit is screen width / 1242 pixels, and the canvas is
// 1242 units wide and screen height × 1242 / screen width units high. A canvas
// in ConstantPixel mode uses one unit per screen pixel instead (the table's
// labels are placed at screen positions of world points).
//
// Canvases draw in (sortingLayer, sortingOrder) order among themselves and
// the world's sprites; within a canvas, children draw after their parents.
#include <algorithm>

#include "engine/Math.h"

#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

enum class CanvasScale { MatchWidth, ConstantPixel };

class Canvas : public UiComponent {
public:
    static constexpr float kReferenceWidth = 1242;
    static constexpr float kReferenceHeight = 2208;

    explicit Canvas(Node& node) : UiComponent(node) {}

    CanvasScale scaleMode = CanvasScale::MatchWidth;
    int sortingLayer = 0;
    int sortingOrder = 0;

    // In MatchWidth mode, the height in canvas units the canvas keeps at the
    // least: on a screen shorter than that for its width (a landscape
    // window) it matches this height instead, and grows wider than 1242
    // units. 0: always match the width.
    float minHeight = 0;

    // Pixels per canvas unit for a screen of the given size.
    float scaleFor(Vec2 screen) const {
        if (scaleMode != CanvasScale::MatchWidth) return 1.0f;
        const float byWidth = screen.x / kReferenceWidth;
        return minHeight > 0 ? std::min(byWidth, screen.y / minHeight) : byWidth;
    }
    // Results of the last layout.
    float scale() const { return scale_; }
    Vec2 size() const { return size_; }  // canvas units

    void setLayout(float scale, Vec2 size) { scale_ = scale, size_ = size; }

private:
    float scale_ = 1;
    Vec2 size_{kReferenceWidth, kReferenceHeight};
};

}  // namespace koikoi::engine
