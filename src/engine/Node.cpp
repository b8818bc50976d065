/*
 * Keeps the scene tree and answers questions about it by walking its links. Ownership runs
 * downward through children_, while parent_ is a plain back pointer that addChild sets and
 * removeChild clears. Upward walks combine transforms and active flags; downward walks search by
 * name or tag. World values are worked out from the local fields on each call, so no cached result
 * has to be refreshed after a move.
 */
#include "engine/Node.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"

namespace koikoi::engine {

Node::Node(std::string name) : self_(std::make_shared<Node*>(this)), name_(std::move(name)) {}

// Nulling the shared cell makes every NodeRef to this node read null. The component members are
// destroyed after this body, so a ref resolved during their destruction already yields null.
Node::~Node() {
    // Children first, while this node's components still exist for them.
    children_.clear();
    *self_ = nullptr;
}

bool Node::activeInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_) return false;
    return true;
}

Affine Node::worldTransform() const {
    Affine world = localTransform();
    // Each ancestor multiplies from the left, so a point passes through this node's transform
    // first and the root's last.
    for (const Node* p = parent_; p; p = p->parent_) world = p->localTransform() * world;
    return world;
}

Vec3 Node::worldPosition() const {
    if (!parent_) return localPosition;
    // Only the parent's transform is needed: a node's own rotation and scale do not move its own
    // origin.
    return parent_->worldTransform().apply(Vec3d::of(localPosition)).toFloat();
}

void Node::setWorldPosition(Vec3 p) {
    if (!parent_) {
        localPosition = p;
        return;
    }
    localPosition = parent_->worldTransform().inverse().apply(Vec3d::of(p)).toFloat();
}

Node& Node::addChild(std::unique_ptr<Node> child) {
    // A node held by a unique_ptr has no parent: removeChild() clears it.
    child->parent_ = this;
    // The vector holds pointers, so the returned reference survives later growth of children_.
    children_.push_back(std::move(child));
    return *children_.back();
}

Node& Node::createChild(std::string name) {
    return addChild(std::make_unique<Node>(std::move(name)));
}

std::unique_ptr<Node> Node::removeChild(Node& child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const std::unique_ptr<Node>& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    return out;
}

Node* Node::find(const std::string& name) {
    if (name_ == name) return this;
    for (auto& c : children_)
        if (Node* hit = c->find(name)) return hit;
    return nullptr;
}

Node* Node::findWithTag(const std::string& tag) {
    // Untagged nodes hold an empty tag; without the first test an empty search would match one of
    // them.
    if (!tag.empty() && tag_ == tag) return this;
    for (auto& c : children_)
        if (Node* hit = c->findWithTag(tag)) return hit;
    return nullptr;
}

namespace {

template <typename T, typename... Args>
T& ensure(std::unique_ptr<T>& slot, Args&&... args) {
    // The arguments count only on creation: a second addAnimator call returns the existing
    // animator and ignores the Tweens it was given.
    if (!slot) slot = std::make_unique<T>(std::forward<Args>(args)...);
    return *slot;
}

}  // namespace

Sprite& Node::addSprite() {
    return ensure(sprite_);
}
BoxCollider& Node::addCollider() {
    return ensure(collider_);
}
Animator& Node::addAnimator(Tweens& tweens) {
    return ensure(animator_, *this, tweens);
}
Canvas& Node::addCanvas() {
    return ensure(canvas_, *this);
}
RectTransform& Node::addRect() {
    return ensure(rect_, *this);
}
Image& Node::addImage() {
    return ensure(image_, *this);
}
Label& Node::addLabel() {
    return ensure(label_, *this);
}
Button& Node::addButton() {
    return ensure(button_, *this);
}
Toggle& Node::addToggle() {
    return ensure(toggle_, *this);
}
CanvasGroup& Node::addGroup() {
    return ensure(group_, *this);
}
ScrollView& Node::addScroll() {
    return ensure(scroll_, *this);
}

}  // namespace koikoi::engine
