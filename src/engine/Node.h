#pragma once
// A scene node: a transform with children and optional components. World
// nodes (cards, banners) hang under the scene's world root and are seen
// through the camera; UI nodes hang under a Canvas and are laid out by their
// RectTransform. A node owns its children and its components.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/NodeFwd.h"
#include "engine/NodeRef.h"

namespace koikoi::engine {


class Node {
  public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    // Enabled flag of this node alone; activeInHierarchy() also needs every parent enabled.
    bool active() const { return active_; }
    void setActive(bool active) { active_ = active; }
    bool activeInHierarchy() const;

    // Local transform relative to the parent. Rotation is Euler angles in
    // degrees, applied z first, then x, then y (so a card's turn about y keeps
    // its fan angle about z, and adding to z turns the node about its own z
    // axis). Angles are kept as given, never normalised, so a tween to 179.999
    // or -180 keeps its direction.
    Vec3 localPosition;
    Vec3 localEuler;
    Vec3 localScale{1, 1, 1};

    NodeRef ref() const { return NodeRef(self_); }

    // Transforms through the parents. Nodes under a Canvas are placed by
    // their RectTransform instead; these see only the node's own fields.
    Affine localTransform() const { return Affine::fromTRS(localPosition, localEuler, localScale); }
    Affine worldTransform() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& addChild(std::unique_ptr<Node> child);
    Node& createChild(std::string name);
    // Detaches and returns a child (nullptr if it is not ours).
    std::unique_ptr<Node> removeChild(Node& child);
    // Depth-first search below this node (this node included).
    Node* find(const std::string& name);
    Node* findWithTag(const std::string& tag);

    // Components, at most one of each kind. get returns nullptr when absent;
    // add creates it (or returns the existing one).
    Sprite* sprite() const { return sprite_.get(); }
    Sprite& addSprite();
    BoxCollider* collider() const { return collider_.get(); }
    BoxCollider& addCollider();
    Animator* animator() const { return animator_.get(); }
    Animator& addAnimator(Tweens& tweens);
    Canvas* canvas() const { return canvas_.get(); }
    Canvas& addCanvas();
    RectTransform* rect() const { return rect_.get(); }
    RectTransform& addRect();
    Image* image() const { return image_.get(); }
    Image& addImage();
    Label* label() const { return label_.get(); }
    Label& addLabel();
    Button* button() const { return button_.get(); }
    Button& addButton();
    Toggle* toggle() const { return toggle_.get(); }
    Toggle& addToggle();
    CanvasGroup* group() const { return group_.get(); }
    CanvasGroup& addGroup();
    ScrollView* scroll() const { return scroll_.get(); }
    ScrollView& addScroll();

  private:
    std::shared_ptr<Node*> self_;
    std::string name_;
    std::string tag_;
    bool active_ = true;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Sprite> sprite_;
    std::unique_ptr<BoxCollider> collider_;
    std::unique_ptr<Animator> animator_;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<RectTransform> rect_;
    std::unique_ptr<Image> image_;
    std::unique_ptr<Label> label_;
    std::unique_ptr<Button> button_;
    std::unique_ptr<Toggle> toggle_;
    std::unique_ptr<CanvasGroup> group_;
    std::unique_ptr<ScrollView> scroll_;
};

}  // namespace koikoi::engine
