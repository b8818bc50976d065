/*
 * Turns queued pointer events into one touch that begins or ends at most once per feed(). Back,
 * quit and wheel are gathered afresh on each call, while pointer events pass through pending_ and
 * wait there if this frame cannot take them. Whenever down_ is true, touch_ holds a value, which
 * the loop relies on when it writes through it.
 */
#include "engine/Input.h"

namespace koikoi::engine {

void Input::feed(const std::vector<PlatformEvent>& events) {
    back_ = false;
    quit_ = false;
    wheel_ = 0;
    // The ended touch has been visible for its frame; dropping it comes before the Stationary
    // mark, which is only for a finger still down.
    if (touch_ && (touch_->phase == TouchPhase::Ended || touch_->phase == TouchPhase::Cancelled))
        touch_.reset();
    if (touch_) touch_->phase = TouchPhase::Stationary;

    for (const PlatformEvent& e : events) {
        switch (e.kind) {
            case PlatformEvent::Kind::Back:
                back_ = true;
                break;
            case PlatformEvent::Kind::Quit:
                quit_ = true;
                break;
            case PlatformEvent::Kind::Resize:
            case PlatformEvent::Kind::Expose:
            case PlatformEvent::Kind::Hidden:
            case PlatformEvent::Kind::Shown:
                break;
            case PlatformEvent::Kind::Pointer:
                if (e.wheel != 0) {
                    wheel_ += e.wheel;
                    pointer_ = {e.x, e.y};
                } else {
                    pending_.push_back(e);
                }
                break;
        }
    }

    // Apply held pointer events in order until one phase change has been
    // made this frame; moves after a change wait for the next frame.
    bool changed = false;
    std::size_t used = 0;
    for (; used < pending_.size(); ++used) {
        const PlatformEvent& e = pending_[used];
        const Vec2 at{e.x, e.y};
        if (e.phase == PointerPhase::Moved) {
            if (!down_) {
                pointer_ = at;
                continue;
            }
            // A press, move and release arriving together take three frames: Began, then Moved,
            // then Ended. Several moves in a row merge into one, and the last position wins.
            if (changed) break;
            pointer_ = at;
            touch_->phase = TouchPhase::Moved;
            touch_->position = at;
            continue;
        }
        if (e.phase == PointerPhase::Began) {
            if (down_) continue;  // a second finger: only the first one counts
            if (changed || (touch_ && touch_->phase == TouchPhase::Moved)) break;
            pointer_ = at;
            touch_ = Touch{TouchPhase::Began, at, at};
            down_ = true;
            changed = true;
            continue;
        }
        // Ended or Cancelled.
        if (!down_) continue;
        if (changed || touch_->phase == TouchPhase::Moved) break;
        pointer_ = at;
        touch_->phase = e.phase == PointerPhase::Ended ? TouchPhase::Ended : TouchPhase::Cancelled;
        touch_->position = at;
        down_ = false;
        changed = true;
    }
    // Drops what was applied or ignored; the event that stopped the loop comes first next frame.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

}  // namespace koikoi::engine
