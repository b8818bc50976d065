#pragma once
// The rectangle of a UI node: anchors in the parent's rectangle, a size, a
// pivot and the node's own position, scale and rotation. Units are canvas
// units (the 1242-wide reference layout on a width-matched canvas), x to the
// right and y upward, like every layout number the screens use.
//
// The node's localPosition (x, y) is the anchored position: the pivot's
// offset from the anchors' reference point. localScale (x, y) and
// localEuler.z scale and turn the rectangle about its pivot. Tweens that move,
// scale or turn a node therefore work on UI nodes unchanged.
#include <array>

#include "engine/Math.h"

#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

// A 2D affine map: p' = (a·x + c·y + tx, b·x + d·y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (*this * o) applies o first, then this.
    Affine2 operator*(const Affine2& o) const;
    // False (and identity in out) when the map collapses, e.g. a scale of 0.
    bool invert(Affine2& out) const;

    static Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 rotate(float degrees);
};

// Axis-aligned rectangle in screen pixels (origin top-left, y downward).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
};

class RectTransform : public UiComponent {
public:
    explicit RectTransform(Node& node) : UiComponent(node) {}

    // Fractions of the parent's rectangle, (0, 0) its lower-left corner.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // Fraction of this rectangle that sits at the anchored position.
    Vec2 pivot{0.5f, 0.5f};
    // Size beyond the span of the anchors (the whole size when the anchors meet).
    Vec2 sizeDelta{100, 100};

    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 p);

    // Edge offsets: the lower-left corner relative to anchorMin's point and the
    // upper-right corner relative to anchorMax's point.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    void setOffsets(Vec2 min, Vec2 max) { setOffsetMin(min), setOffsetMax(max); }

    // Results of the last layout (UiSystem::layout).
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    // Sets the size now, keeping the anchors; uses the parent size of the last layout.
    void setSize(Vec2 size);
    void setWidth(float w) { setSize({w, size_.y}); }
    void setHeight(float h) { setSize({size_.x, h}); }

    // Local coordinates (origin at the pivot, canvas units, y up) to screen pixels.
    const Affine2& toScreen() const { return toScreen_; }
    // Corner of the rectangle in local coordinates.
    Vec2 localMin() const { return {-pivot.x * size_.x, -pivot.y * size_.y}; }
    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left.
    std::array<Vec2, 4> screenCorners() const;
    PixelRect screenBounds() const;
    bool containsScreenPoint(Vec2 p) const;

    // Places this rectangle inside a parent of the given size and pivot whose
    // local coordinates map to the screen by parentToScreen.
    void layout(Vec2 parentSize, Vec2 parentPivot, const Affine2& parentToScreen);
    // Places this rectangle as the root of a canvas covering the screen.
    void layoutAsRoot(Vec2 canvasSize, const Affine2& canvasToScreen);

private:
    Vec2 size_{100, 100};
    Vec2 parentSize_;
    Affine2 toScreen_;
};

}  // namespace koikoi::engine
