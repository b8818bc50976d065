#pragma once
// A vertical scroll view: its node's rectangle is the window (drawing and
// touches are clipped to it) and `content` is a child that moves up and down
// behind it. A drag moves the content with the finger; on release it keeps
// its speed and slows down; past either end it stretches and springs back
// (Elastic) or stops dead (Clamped). Wheel steps scroll by a fixed distance.
//
// The scroll position is measured from the top: 0 shows the top of the
// content, range() shows its bottom. The UI system measures the content
// after layout and moves it by changing its anchored y.
#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

enum class ScrollEnds { Elastic, Clamped };

class ScrollView : public UiComponent {
public:
    explicit ScrollView(Node& node) : UiComponent(node) {}

    Node* content = nullptr;
    // The scroll bar's handle: a node whose vertical anchors the view sets
    // within its parent (the bar's track) to show the visible part.
    Node* scrollBarHandle = nullptr;

    ScrollEnds ends = ScrollEnds::Elastic;
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the speed kept after one second
    float elasticity = 0.1f;          // seconds an overshoot takes to spring back (about)
    float wheelStep = 60;             // canvas units per wheel step

    // State after the last update.
    float position() const { return position_; }
    float range() const { return range_; }
    float velocity() const { return velocity_; }  // units per second, positive scrolls down
    bool dragging() const { return dragging_; }
    // 1 at the top, 0 at the bottom (1 when nothing scrolls).
    float normalizedPosition() const {
        return range_ > 0 ? 1 - position_ / range_ : 1;
    }

    // Puts the content at its top and stops any motion (applied at the next layout).
    void scrollToTop();
    void setPosition(float position);

    // Driven by the UI system. measure() gives the current geometry (before the
    // other calls of a frame); the others change target() and velocity.
    void measure(float position, float range, float viewHeight);
    void beginDrag();
    // Canvas units the finger moved up since beginDrag; called every frame of a drag.
    void dragTo(float fingerTravel, float dt);
    void endDrag();
    void wheel(float steps);  // positive: up (towards the top)
    void advance(float dt);   // inertia and spring-back
    // Where the content should be after this frame's input and motion.
    float target() const { return position_; }
    // True when the next layout must move the content to target().
    bool hasPendingMove() const { return pendingMove_; }
    void clearPendingMove() { pendingMove_ = false; }

private:
    float clampOrStretch(float raw) const;

    float position_ = 0;
    float range_ = 0;
    float viewHeight_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    float dragStart_ = 0;
    float lastDragPosition_ = 0;
    bool pendingMove_ = false;
};

}  // namespace koikoi::engine
