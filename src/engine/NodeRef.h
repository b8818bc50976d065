#pragma once
// A weak reference to a node: get() returns nullptr once the node is
// destroyed. Tweens, frame handlers and callbacks hold these so that they
// never touch a destroyed node. Copying one allocates nothing. Kept apart
// from Node.h so that headers holding references need not see the node.
#include <memory>

namespace koikoi::engine {

class Node;

class NodeRef {
  public:
    NodeRef() = default;
    Node* get() const { return cell_ ? *cell_ : nullptr; }
    bool alive() const { return get() != nullptr; }

  private:
    friend class Node;
    explicit NodeRef(std::shared_ptr<Node*> cell) : cell_(std::move(cell)) {}
    std::shared_ptr<Node*> cell_;
};

}  // namespace koikoi::engine
