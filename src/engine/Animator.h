#pragma once
// Animation clips of a node, written in code: a clip is a function that
// starts tweens (on the node or its children); a trigger names the clip it
// plays. Playing a clip first stops the tweens of the clip before it, so a
// looping highlight restarts from its first frame. A clip's end event is the
// completion callback of its last tween.
//
//   auto& anim = glow.addAnimator(engine.tweens());
//   anim.addClip("show", [](Node& self, Tweens& t) { t.fade(self, 1, 0.3f); });
//   anim.addTrigger("isShow", "show");
//   anim.setTrigger("isShow");
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace koikoi::engine {

class Node;
class Tweens;

class Animator {
  public:
    using Clip = std::function<void(Node& self, Tweens& tweens)>;

    Animator(Node& owner, Tweens& tweens) : owner_(owner), tweens_(tweens) {}
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    void addClip(std::string name, Clip clip);
    void addTrigger(std::string trigger, std::string clip);
    bool hasClip(std::string_view name) const;

    // Plays a clip by name from its start; an unknown name is logged once
    // and changes nothing. Returns whether a clip started.
    bool play(std::string_view name);
    // Plays the clip bound to the trigger (an unknown trigger is logged once).
    bool setTrigger(std::string_view trigger);
    // Stops the current clip's tweens where they are.
    void stop();
    // A disabled animator stops its clip and ignores play and triggers.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // The last clip played (empty before the first, or after stop()).
    const std::string& current() const { return current_; }

  private:
    void logOnce(std::string_view what, std::string_view name);

    Node& owner_;
    Tweens& tweens_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::map<std::string, std::string, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> reported_;
    std::string current_;
    bool enabled_ = true;
};

}  // namespace koikoi::engine
