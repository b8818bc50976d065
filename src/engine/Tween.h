#pragma once
// Tweens: a property of a node (position, Euler rotation, scale, a colour or
// any float field of one of its components) driven from its value at the
// moment the tween begins to a target, over a duration in game seconds.
//
//   tweens.move(card, {1, 2, 0}, 0.35f);                       // default ease OutQuad
//   tweens.rotate(card, {0, 179.999f, 0}, 0.45f).ease(Ease::InOutSine);
//   tweens.fade(panel, &group.alpha, 0, 0.2f).onComplete([&] { ... });
//
// A tween begins after its start delay (or at its place in a sequence) and
// reads its start value then; it is evaluated from start and end values, so
// it ends exactly on its target whatever the frame length. Rotations
// interpolate each Euler angle as given (0 → 179.999 and 0 → -180 turn opposite
// ways). Nothing moves at once: the engine's step loop begins, advances and
// ends tweens in game time, so a time scale of 0 freezes them all. A tween of
// a destroyed node stops silently (its callback does not run). Several
// tweens of one property run side by side; the one created last wins.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/Backend.h"
#include "engine/Clock.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "engine/NodeFwd.h"
#include "engine/NodeRef.h"

namespace koikoi::engine {


enum class LoopType {
    Restart,      // every loop runs start → end again
    Yoyo,         // forth, back, forth, ...
    Incremental,  // every loop continues from the last end by the same change
};
constexpr int kEndless = -1;

class Tweens;

// A handle to a tween or a sequence. Setters chain; they do nothing once the
// tween ended or was killed, so a handle may be kept freely.
class Tween {
  public:
    Tween() = default;
    Tween& ease(Ease ease);
    Tween& delay(double seconds);
    // count loops (kEndless: forever; an endless tween never completes).
    Tween& loops(int count, LoopType type = LoopType::Restart);
    Tween& onComplete(std::function<void()> fn);

    // Sequences only. append() places a tween after everything appended so
    // far; insert() places one at a time from the sequence's start, running
    // alongside the others; appendInterval() leaves a pause.
    Tween& append(Tween child);
    Tween& insert(double at, Tween child);
    Tween& appendInterval(double seconds);

    bool active() const;  // not yet ended or killed
    void kill();          // stops here, without the completion callback

  private:
    friend class Tweens;
    Tween(Tweens* tweens, std::uint32_t index, std::uint32_t generation)
        : tweens_(tweens), index_(index), generation_(generation) {}
    Tweens* tweens_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

class Tweens {
  public:
    explicit Tweens(const Clock& clock);
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // Node transforms. move/moveX/Y/Z work in world space, moveLocal in the
    // parent's space; rotate drives the local Euler angles (degrees).
    Tween move(Node& node, Vec3 to, double duration);
    Tween moveX(Node& node, float to, double duration);
    Tween moveY(Node& node, float to, double duration);
    Tween moveZ(Node& node, float to, double duration);
    Tween moveLocal(Node& node, Vec3 to, double duration);
    Tween rotate(Node& node, Vec3 euler, double duration);
    Tween scale(Node& node, float to, double duration);  // all three axes
    Tween scale(Node& node, Vec3 to, double duration);
    Tween scaleX(Node& node, float to, double duration);
    Tween scaleY(Node& node, float to, double duration);

    // The colour or alpha of the node's Sprite (an inert tween without one).
    Tween color(Node& node, Color to, double duration);
    Tween fade(Node& node, float alpha, double duration);

    // Any float or Color field of a component of owner (labels, images,
    // canvas groups): the field must live as long as owner.
    Tween to(Node& owner, float* field, float to, double duration);
    Tween to(Node& owner, Color* field, Color to, double duration);
    Tween fade(Node& owner, Color* field, float alpha, double duration);

    // An empty sequence; owner (optional) lets kill(owner) stop it.
    Tween sequence(Node* owner = nullptr);

    // Stops every tween and sequence of the node, without callbacks.
    // Returns how many were stopped.
    int kill(Node& node);
    // Stops every tween created under a TagScope with this tag.
    int killTagged(const void* tag);
    bool isTweening(const Node& node) const;
    std::size_t activeCount() const;

    // Endless loops at rest (EndlessRest.h). restEndless lets every endless
    // loop run on to the end of its current cycle, where it shows its start
    // pose again (a yoyo back at its start value, a turn on a whole step),
    // and hold that pose; wakeEndless lets them go on from where they stand.
    void restEndless(double time);
    void wakeEndless(double time);
    // True while a tween that ends (or a sequence of such) is live, started
    // or waiting for its delay.
    bool finiteLive() const;
    // True while anything still changes at game time `time`: a tween that
    // ends, or an endless loop that is not yet holding its rest pose.
    bool moving(double time) const;
    // Tweens and sequences made so far: a change means something new moves.
    std::uint64_t createdCount() const { return nextSerial_ - 1; }

    // Tweens created while a TagScope lives carry its tag (an Animator tags
    // the tweens of its clip so it can stop exactly those).
    class TagScope {
      public:
        TagScope(Tweens& tweens, const void* tag) : tweens_(tweens), previous_(tweens.tag_) {
            tweens.tag_ = tag;
        }
        ~TagScope() { tweens_.tag_ = previous_; }
        TagScope(const TagScope&) = delete;
        TagScope& operator=(const TagScope&) = delete;

      private:
        Tweens& tweens_;
        const void* previous_;
    };

    // --- used by the step loop ---
    // Game time of the earliest begin or end, or false when none is pending.
    bool nextEvent(double& time) const;
    // Handles the earliest begin or end at or before `time`.
    bool runNext(double time);
    // Sets every running tween's property to its value at `time`.
    void evaluate(double time);
    // Recycles ended tweens (between step loops only).
    void compact();

  private:
    friend class Tween;
    enum class Kind : std::uint8_t { Field, WorldPosition, Group };
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Slot {
        std::uint32_t generation = 0;
        bool live = false;
        bool started = false;
        Kind kind = Kind::Field;
        Ease ease = kDefaultEase;
        LoopType loopType = LoopType::Restart;
        int loops = 1;
        int count = 0;          // driven components
        float* fields[4] = {};  // Field: the driven floats
        std::uint8_t axes = 0;  // WorldPosition: bit per axis
        float from[4] = {}, to[4] = {};
        NodeRef target;
        bool hasTarget = false;
        const void* tag = nullptr;
        double created = 0, delay = 0, duration = 0;
        std::int32_t parent = -1;
        double held = 0;       // endless loops: game seconds spent at rest
        double restAt = kNever;  // endless loops: own time where the loop holds
        double offset = 0;  // start within the parent sequence
        double cursor = 0;  // sequence: where append() places the next tween
        double length = 0;  // sequence: end of its last child
        std::uint64_t serial = 0;
        std::function<void()> onComplete;
    };

    Tween make(Kind kind, Node* target);
    Tween fieldTween(Node& owner, std::initializer_list<float*> fields,
                     std::initializer_list<float> to, double duration);
    Tween worldMove(Node& node, std::uint8_t axes, Vec3 to, double duration);
    Slot* slot(const Tween& t);
    double beginOf(const Slot& s) const;
    double totalOf(const Slot& s) const;
    bool endless(const Slot& s) const { return s.kind != Kind::Group && s.loops == kEndless; }
    void refreshLength(std::int32_t group);
    void killSlot(std::uint32_t index);
    void capture(Slot& s);
    void apply(Slot& s, double time);
    bool targetGone(const Slot& s) const { return s.hasTarget && !s.target.alive(); }

    const Clock& clock_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> active_;  // live slots in creation order
    std::vector<std::uint32_t> free_;
    std::uint64_t nextSerial_ = 1;
    const void* tag_ = nullptr;
};

}  // namespace koikoi::engine
