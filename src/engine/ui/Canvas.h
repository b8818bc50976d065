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

    // Pixels per canvas unit for a screen of the given width.
    float scaleFor(float screenWidth) const {
        return scaleMode == CanvasScale::MatchWidth ? screenWidth / kReferenceWidth : 1.0f;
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
