#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace koikoi::engine {

namespace {
// Below this speed (canvas units per second) the content stops.
constexpr float kRestSpeed = 1.0f;
// An overshoot smaller than this snaps onto the end.
constexpr float kSnap = 0.5f;
}  // namespace

void ScrollView::scrollToTop() {
    velocity_ = 0;
    dragging_ = false;
    position_ = 0;
    pendingMove_ = true;
}

void ScrollView::setPosition(float position) {
    dragging_ = false;
    position_ = std::clamp(position, 0.0f, range_);
    velocity_ = 0;
    pendingMove_ = true;
}

void ScrollView::measure(float position, float range, float viewHeight) {
    range_ = std::max(0.0f, range);
    viewHeight_ = viewHeight;
    if (!pendingMove_) position_ = position;
}

void ScrollView::beginDrag() {
    dragging_ = true;
    dragStart_ = position_;
    lastDragPosition_ = position_;
    velocity_ = 0;
}

float ScrollView::clampOrStretch(float raw) const {
    const float over = raw < 0 ? raw : raw > range_ ? raw - range_ : 0;
    if (over == 0) return raw;
    const float end = raw < 0 ? 0 : range_;
    if (ends == ScrollEnds::Clamped || viewHeight_ <= 0) return end;
    // The further past the end, the less the content follows the finger; it
    // never moves more than half the window past the end.
    const float shown = viewHeight_ * over / (viewHeight_ + 2 * std::fabs(over));
    return end + shown;
}

void ScrollView::dragTo(float fingerTravel, float dt) {
    if (!dragging_) return;
    position_ = clampOrStretch(dragStart_ + fingerTravel);
    if (dt > 0) {
        // Smoothed finger speed, so a release keeps the speed of the last moments.
        const float instant = (position_ - lastDragPosition_) / dt;
        const float k = std::min(1.0f, dt * 10);
        velocity_ += (instant - velocity_) * k;
    }
    lastDragPosition_ = position_;
    pendingMove_ = true;
}

void ScrollView::endDrag() {
    if (!dragging_) return;
    dragging_ = false;
    if (!inertia || position_ < 0 || position_ > range_) velocity_ = 0;
}

void ScrollView::wheel(float steps) {
    if (steps == 0) return;
    position_ = std::clamp(position_ - steps * wheelStep, 0.0f, range_);
    velocity_ = 0;
    pendingMove_ = true;
}

void ScrollView::advance(float dt) {
    if (dragging_ || dt <= 0) return;
    if (velocity_ != 0) {
        // Exact integral of a speed that keeps decelerationRate of itself per
        // second, so the distance does not depend on the frame length.
        const float rate = std::clamp(decelerationRate, 1e-4f, 0.9999f);
        const float keep = std::pow(rate, dt);
        position_ += velocity_ * (keep - 1) / std::log(rate);
        velocity_ *= keep;
        if (std::fabs(velocity_) < kRestSpeed) velocity_ = 0;
        pendingMove_ = true;
    }
    const float end = position_ < 0 ? 0 : position_ > range_ ? range_ : position_;
    if (end != position_) {
        if (ends == ScrollEnds::Clamped) {
            position_ = end;
            velocity_ = 0;
        } else {
            // Spring back: the overshoot shrinks by e^-4 every `elasticity` seconds.
            velocity_ = 0;
            const float tau = std::max(elasticity, 1e-3f) / 4;
            const float over = (position_ - end) * std::exp(-dt / tau);
            position_ = std::fabs(over) < kSnap ? end : end + over;
        }
        pendingMove_ = true;
    }
}

}  // namespace koikoi::engine
