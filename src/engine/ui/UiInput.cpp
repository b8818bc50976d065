// Touches and wheel steps on the canvases: hit testing, button and toggle
// taps, scroll drags.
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

namespace koikoi::engine {

namespace {

// The nearest scroll view at or above a hit node.
ScrollView* scrollFor(Node* hit) {
    for (Node* n = hit; n; n = n->parent()) {
        if (n->scroll()) return n->scroll();
        if (n->canvas()) break;
    }
    return nullptr;
}

// Whether a selectable takes touches: its own flag and every group above it.
bool interactableInTree(const Selectable& s) {
    if (!s.interactable) return false;
    for (const Node* n = &s.node(); n; n = n->parent()) {
        if (n->group() && !n->group()->interactable) return false;
        if (n->canvas()) break;
    }
    return true;
}

bool isTarget(const Node& node) {
    return (node.image() && node.image()->raycastTarget) ||
           (node.label() && node.label()->raycastTarget);
}

}  // namespace

Selectable* UiSystem::selectableFor(Node* hit) {
    for (Node* n = hit; n; n = n->parent()) {
        if (n->button()) return n->button();
        if (n->toggle()) return n->toggle();
        if (n->canvas()) break;
    }
    return nullptr;
}

Node* UiSystem::hitNode(Node& node, Vec2 p) {
    if (!node.active()) return nullptr;
    if (node.group() && !node.group()->blocksRaycasts) return nullptr;
    const RectTransform* rect = node.rect();
    // Content of a scroll view is only touchable inside the window.
    const bool childrenVisible = !(node.scroll() && rect && !rect->containsScreenPoint(p));
    if (childrenVisible) {
        const auto& kids = node.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            if (Node* hit = hitNode(**it, p)) return hit;
    }
    // A scroll view takes the touches that fall on its empty space, so the
    // page can be dragged and wheeled anywhere inside its window.
    if (rect && (isTarget(node) || node.scroll()) && rect->containsScreenPoint(p)) return &node;
    return nullptr;
}

Node* UiSystem::hitTest(Node& root, Vec2 screenPoint) {
    layout(root);
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (Node* hit = hitNode((*it)->node(), screenPoint)) return hit;
    return nullptr;
}

void UiSystem::update(Node& root, const Input& input, float dt) {
    layout(root);
    Selectable* tapped = handleTouch(input, dt);
    handleWheel(input);
    scrolling_ = false;
    for (ScrollView* scroll : scrolls_) {
        scroll->advance(dt);
        scrolling_ = scrolling_ || scroll->velocity() != 0;
    }
    // Last: a tap's handlers may switch screens and delete nodes.
    if (!tapped) return;
    if (Button* b = tapped->node().button(); b == tapped)
        b->click();
    else if (Toggle* t = tapped->node().toggle())
        t->flip();
}

Selectable* UiSystem::pressTarget() const {
    Node* n = pressNode_.get();
    return n ? selectableFor(n) : nullptr;
}

ScrollView* UiSystem::dragTarget() const {
    Node* n = dragNode_.get();
    return n ? n->scroll() : nullptr;
}

void UiSystem::endTouch() {
    if (ScrollView* scroll = dragTarget()) scroll->endDrag();
    pressNode_ = {};
    dragNode_ = {};
    pressOver_ = false;
    dragging_ = false;
}

Selectable* UiSystem::handleTouch(const Input& input, float dt) {
    const auto& touch = input.touch();
    if (!touch) {
        touchOnUi_ = false;
        endTouch();
        return nullptr;
    }
    const Vec2 at = touch->position;
    Node* hit = nullptr;
    for (auto it = canvases_.rbegin(); it != canvases_.rend() && !hit; ++it)
        hit = hitNode((*it)->node(), at);
    Selectable* under = selectableFor(hit);

    switch (touch->phase) {
    case TouchPhase::Began: {
        endTouch();
        touchOnUi_ = hit != nullptr;
        if (under && interactableInTree(*under)) pressNode_ = under->node().ref();
        if (ScrollView* scroll = scrollFor(hit)) dragNode_ = scroll->node().ref();
        pressOver_ = under != nullptr && pressNode_.alive();
        touchStart_ = at;
        break;
    }
    case TouchPhase::Moved:
    case TouchPhase::Stationary: {
        pressOver_ = under != nullptr && under == pressTarget();
        ScrollView* scroll = dragTarget();
        if (scroll && !dragging_ && length(at - touchStart_) > dragThreshold) {
            // The touch becomes a scroll: the button it began on no longer gets the tap.
            dragging_ = true;
            pressNode_ = {};
            pressOver_ = false;
            scroll->beginDrag();
            touchStart_ = at;
        }
        if (scroll && dragging_)
            scroll->dragTo((touchStart_.y - at.y) / canvasScaleOf(scroll->node()), dt);
        break;
    }
    case TouchPhase::Ended: {
        Selectable* pressed = pressTarget();
        endTouch();
        // A release on the button the touch began on (still interactable) taps it.
        if (pressed && under == pressed && interactableInTree(*under)) return under;
        break;
    }
    case TouchPhase::Cancelled:
        endTouch();
        break;
    }
    return nullptr;
}

void UiSystem::handleWheel(const Input& input) {
    if (input.wheel() == 0) return;
    Node* hit = nullptr;
    for (auto it = canvases_.rbegin(); it != canvases_.rend() && !hit; ++it)
        hit = hitNode((*it)->node(), input.pointer());
    if (ScrollView* scroll = scrollFor(hit)) scroll->wheel(input.wheel());
}

}  // namespace koikoi::engine
