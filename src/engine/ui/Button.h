#pragma once
// A button: a tap (press and release on the same button, without the touch
// turning into a scroll) runs its click handlers in the order they were added.
#include <functional>
#include <vector>

#include "engine/ui/Selectable.h"

namespace koikoi::engine {

class Button : public Selectable {
public:
    using Handler = std::function<void()>;

    explicit Button(Node& node) : Selectable(node) {}

    void addListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void removeAllListeners() { handlers_.clear(); }
    std::size_t listenerCount() const { return handlers_.size(); }
    // Runs the handlers in order, as a tap does (used by the UI system and by
    // automation). Handlers added while running wait for the next click.
    void click();

private:
    std::vector<Handler> handlers_;
};

}  // namespace koikoi::engine
