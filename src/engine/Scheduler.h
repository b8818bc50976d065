#pragma once
// Delayed calls and timed step sequences.
//
// invoke(owner, "name", delay, fn) runs fn once, `delay` game seconds from
// now; the (owner, name) pair lets the caller cancel it, as a named method of
// an object is cancelled. A sequence is a list of steps (calls and waits in
// game or real time) that runs by itself on the frame loop:
//
//   scheduler.sequence(this, "FadeScene").wait(0.5).call([this] { changeScene(); });
//
// Nothing runs at once: the engine's step loop (advanceTime) runs each call
// and step at the moment it falls due, in due order (ties in the order they
// were scheduled), with the clock reading that moment. A sequence's first
// steps run at the moment it was created. Game-time waits stand still while
// the time scale is 0; real-time waits do not.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"

namespace koikoi::engine {

enum class TimeBase { Game, Real };

class Scheduler;

// Builds a sequence returned by Scheduler::sequence(). Steps may be added
// until the next step loop runs; the handle stays safe to use after the
// sequence ended or was cancelled (adding then does nothing).
class Sequence {
  public:
    Sequence& call(std::function<void()> fn);
    Sequence& wait(double gameSeconds);
    Sequence& waitReal(double realSeconds);

  private:
    friend class Scheduler;
    Sequence(Scheduler& scheduler, std::uint64_t id) : scheduler_(&scheduler), id_(id) {}
    Scheduler* scheduler_;
    std::uint64_t id_;
};

class Scheduler {
  public:
    explicit Scheduler(const Clock& clock) : clock_(clock) { entries_.reserve(64); }

    // Runs fn after `delay` game seconds (0: at the current moment, in the
    // next step loop). Several calls of one name may be pending at once.
    void invoke(const void* owner, std::string name, double delay, std::function<void()> fn);
    // Starts a sequence of steps owned by owner (cancellable like a call).
    Sequence sequence(const void* owner, std::string name = {});

    bool isPending(const void* owner, std::string_view name) const;
    // Cancels every pending call and sequence of owner with that name.
    void cancel(const void* owner, std::string_view name);
    // Cancels everything of owner (do this when the owner is destroyed).
    void cancelAll(const void* owner);
    std::size_t pendingCount() const;

    // --- used by the step loop ---
    // The earliest due entry on the given time base, or false when none.
    bool nextDue(TimeBase base, double& due) const;
    // Runs the earliest entry due on that base no later than `due`: the
    // clock must already read its due time. Returns false when none is due.
    bool runNext(TimeBase base, double due);
    // Drops finished and cancelled entries (not while running one).
    void compact();

  private:
    friend class Sequence;
    enum class StepKind { Call, WaitGame, WaitReal };
    struct Step {
        StepKind kind;
        double seconds = 0;
        std::function<void()> fn;
    };
    struct Entry {
        std::uint64_t id = 0;
        const void* owner = nullptr;
        std::string name;
        std::vector<Step> steps;
        std::size_t cursor = 0;
        TimeBase base = TimeBase::Game;
        double due = 0;
        std::uint64_t serial = 0;  // order among entries due at the same moment
        bool dead = false;
    };
    Entry* findEntry(std::uint64_t id);
    void addStep(std::uint64_t id, Step step);
    int earliest(TimeBase base) const;

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace koikoi::engine
