#pragma once
// The first touch and the back key, as the game sees them in one frame. The
// platform's mouse and touch events are turned into this in one place
// (Input::feed), so the mouse acts as one finger. Every phase change is seen
// for a whole frame: a press and release that arrive in the same frame are
// reported as Began in this frame and Ended in the next. A touch that is
// down but did not move reads Stationary.
#include <optional>
#include <vector>

#include "engine/Backend.h"
#include "engine/Math.h"

namespace koikoi::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // screen pixels, origin at the top-left corner
    Vec2 startPosition;  // where this touch began
};

class Input {
  public:
    // Called once per frame with the events that arrived since the last frame.
    void feed(const std::vector<PlatformEvent>& events);
    // The first touch this frame, if one is down or just ended.
    const std::optional<Touch>& touch() const { return touch_; }
    bool backPressed() const { return back_; }
    bool quitRequested() const { return quit_; }
    float wheel() const { return wheel_; }  // wheel steps this frame
    Vec2 pointer() const { return pointer_; }

  private:
    std::optional<Touch> touch_;
    bool down_ = false;
    bool back_ = false;
    bool quit_ = false;
    float wheel_ = 0;
    Vec2 pointer_;
    std::vector<PlatformEvent> pending_;  // pointer events held for later frames
};

}  // namespace koikoi::engine
