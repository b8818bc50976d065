#pragma once
// Base of every UI component: it belongs to one node for its whole life
// (the node creates it with itself as the owner) and is never copied.
namespace koikoi::engine {

class Node;

class UiComponent {
public:
    explicit UiComponent(Node& node) : node_(node) {}
    UiComponent(const UiComponent&) = delete;
    UiComponent& operator=(const UiComponent&) = delete;

    Node& node() const { return node_; }

protected:
    ~UiComponent() = default;

private:
    Node& node_;
};

}  // namespace koikoi::engine
