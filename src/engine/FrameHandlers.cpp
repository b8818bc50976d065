/*
 * Runs per-frame callbacks in the order they were added. Removing a handler, or finding its node
 * gone, only marks it dead; run() erases the dead ones together at its end. This keeps indices and
 * references steady while callbacks add or remove handlers.
 */
#include "engine/FrameHandlers.h"

#include <algorithm>

#include "engine/Node.h"

namespace koikoi::engine {

FrameHandlerId FrameHandlers::add(Node& node, std::function<void()> update,
                                  std::function<void()> start) {
    Handler h;
    h.id = nextId_++;
    h.node = node.ref();
    h.start = std::move(start);
    h.update = std::move(update);
    handlers_.push_back(std::move(h));
    return handlers_.back().id;
}

void FrameHandlers::remove(FrameHandlerId id) {
    for (Handler& h : handlers_)
        if (h.id == id) h.dead = true;
}

std::size_t FrameHandlers::count() const {
    return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                  [](const Handler& h) { return !h.dead; }));
}

void FrameHandlers::run() {
    // A callback that calls run() again returns at once; an inner pass would erase entries the
    // outer loop still refers to.
    if (running_) return;
    running_ = true;
    const std::size_t n = handlers_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Handler& h = handlers_[i];
        if (h.dead) continue;
        const Node* node = h.node.get();
        if (!node) {
            h.dead = true;
            continue;
        }
        if (!node->activeInHierarchy()) continue;
        if (!h.started) {
            h.started = true;
            if (h.start) {
                std::function<void()> start = std::move(h.start);
                h.start = nullptr;
                start();
            }
            // The start function may have removed the handler, destroyed its node or made it
            // inactive. In the last case update waits for an active frame, without a second start.
            if (h.dead || !h.node.alive() || !h.node.get()->activeInHierarchy()) continue;
        }
        if (h.update) h.update();
    }
    std::erase_if(handlers_, [](const Handler& h) { return h.dead; });
    running_ = false;
}

}  // namespace koikoi::engine
