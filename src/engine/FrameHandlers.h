#pragma once
// Work that runs once per frame, after the scheduled calls and the tweens.
// A handler belongs to a node: it runs only in frames where the node is
// active in the hierarchy, its start function runs once just before its
// first such frame, and it goes away when the node is destroyed.
#include <cstdint>
#include <deque>
#include <functional>

#include "engine/NodeFwd.h"
#include "engine/NodeRef.h"

namespace koikoi::engine {


using FrameHandlerId = std::uint64_t;

class FrameHandlers {
  public:
    FrameHandlerId add(Node& node, std::function<void()> update, std::function<void()> start = {});
    void remove(FrameHandlerId id);
    // Runs every handler that existed when the frame began.
    void run();
    std::size_t count() const;

  private:
    struct Handler {
        FrameHandlerId id = 0;
        NodeRef node;
        std::function<void()> start;
        std::function<void()> update;
        bool started = false;
        bool dead = false;
    };
    // A deque keeps handlers in place while a running one adds another.
    std::deque<Handler> handlers_;
    FrameHandlerId nextId_ = 1;
    bool running_ = false;
};

}  // namespace koikoi::engine
