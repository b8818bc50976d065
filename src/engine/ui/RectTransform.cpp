/*
 * Turns anchors, pivot, sizeDelta and the node's local position, scale and rotation into a size in
 * canvas units and a map from local coordinates to screen pixels. The two layout functions store
 * both results, and the corner, bounds and hit tests read them back. A parent has to be laid out
 * before its children, because its size and map are their input. The edge offsets have no storage:
 * they are converted to and from sizeDelta and the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Node.h"

namespace koikoi::engine {

Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b,         b * o.a + d * o.b,         a * o.c + c * o.d,
            b * o.c + d * o.d,         a * o.tx + c * o.ty + tx,  b * o.tx + d * o.ty + ty};
}

bool Affine2::invert(Affine2& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) {
        out = {};
        return false;
    }
    // The linear part comes first because the translation is built from it: scale 2 with tx 10
    // gives a = 0.5 and tx = -5, so 10 maps back to 0. `out` must not be this same object, whose
    // fields are still being read.
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

Affine2 Affine2::rotate(float degrees) {
    if (degrees == 0) return {};
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Vec2 RectTransform::anchoredPosition() const {
    return {node().localPosition.x, node().localPosition.y};
}

void RectTransform::setAnchoredPosition(Vec2 p) {
    node().localPosition.x = p.x;
    node().localPosition.y = p.y;
}

Vec2 RectTransform::offsetMin() const {
    const Vec2 p = anchoredPosition();
    return {p.x - sizeDelta.x * pivot.x, p.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::offsetMax() const {
    const Vec2 p = anchoredPosition();
    return {p.x + sizeDelta.x * (1 - pivot.x), p.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::setOffsetMin(Vec2 v) {
    const Vec2 max = offsetMax();
    // The opposite corner stays put, so it is read before sizeDelta changes. With width 100,
    // position 0 and pivot 0.5, a new left offset of -20 gives width 70 and position 15; the right
    // offset is still 50.
    sizeDelta = max - v;
    setAnchoredPosition({v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y});
}

void RectTransform::setOffsetMax(Vec2 v) {
    const Vec2 min = offsetMin();
    sizeDelta = v - min;
    setAnchoredPosition({min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y});
}

void RectTransform::setSize(Vec2 size) {
    // Solves layout's size = anchor span + sizeDelta: anchors 0 to 1 in a 1000-wide parent and a
    // width of 900 give -100. The screen map keeps its value until the next layout.
    sizeDelta = {size.x - parentSize_.x * (anchorMax.x - anchorMin.x),
                 size.y - parentSize_.y * (anchorMax.y - anchorMin.y)};
    size_ = size;
}

std::array<Vec2, 4> RectTransform::screenCorners() const {
    const Vec2 lo = localMin();
    const Vec2 hi = lo + size_;
    return {toScreen_.apply({lo.x, hi.y}), toScreen_.apply({hi.x, hi.y}),
            toScreen_.apply({hi.x, lo.y}), toScreen_.apply({lo.x, lo.y})};
}

PixelRect RectTransform::screenBounds() const {
    const auto c = screenCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::containsScreenPoint(Vec2 p) const {
    Affine2 inv;
    // Testing in local coordinates keeps the hit area exact for a turned rectangle; a collapsed
    // one contains no point.
    if (!toScreen_.invert(inv)) return false;
    const Vec2 q = inv.apply(p);
    const Vec2 lo = localMin();
    return q.x >= lo.x && q.x <= lo.x + size_.x && q.y >= lo.y && q.y <= lo.y + size_.y;
}

void RectTransform::layout(Vec2 parentSize, Vec2 parentPivot, const Affine2& parentToScreen) {
    parentSize_ = parentSize;
    const Vec2 span{parentSize.x * (anchorMax.x - anchorMin.x),
                    parentSize.y * (anchorMax.y - anchorMin.y)};
    size_ = span + sizeDelta;
    // The anchors' reference point, in the parent's local coordinates (origin at its pivot).
    const Vec2 parentLow{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    const Vec2 anchorLow{parentLow.x + anchorMin.x * parentSize.x,
                         parentLow.y + anchorMin.y * parentSize.y};
    // With a 1000-wide parent of pivot 0.5 and both anchors at 1, this is x = 500, so position -20
    // puts the pivot at 480.
    const Vec2 reference{anchorLow.x + span.x * pivot.x, anchorLow.y + span.y * pivot.y};
    const Vec2 at = reference + anchoredPosition();
    // Translate · rotate · scale, composed by hand (this runs for every node every frame).
    const float sx = node().localScale.x, sy = node().localScale.y;
    const Affine2 r = Affine2::rotate(node().localEuler.z);
    const Affine2 local{r.a * sx, r.b * sx, r.c * sy, r.d * sy, at.x, at.y};
    toScreen_ = parentToScreen * local;
}

void RectTransform::layoutAsRoot(Vec2 canvasSize, const Affine2& canvasToScreen) {
    parentSize_ = canvasSize;
    size_ = canvasSize;
    // The canvas origin is its centre, so pivot 0.5 gives no shift; anchors, sizeDelta and the
    // node's own transform are not used.
    const Vec2 centre{(pivot.x - 0.5f) * canvasSize.x, (pivot.y - 0.5f) * canvasSize.y};
    toScreen_ = canvasToScreen * Affine2::translate(centre);
}

}  // namespace koikoi::engine
