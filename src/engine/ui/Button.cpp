#include "engine/ui/Button.h"

namespace koikoi::engine {

void Button::click() {
    // By index and up to the count at the start: a handler may add handlers
    // (they run from the next click) or clear the list (the rest are skipped).
    const std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count && i < handlers_.size(); ++i) {
        Handler handler = handlers_[i];  // a copy: the handler may clear the list
        handler();
    }
}

}  // namespace koikoi::engine
