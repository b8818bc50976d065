/*
 * Keeps delayed calls and sequences as entries in one vector and runs them in order of due time.
 * The step loop asks nextDue for a moment, brings the clock to it, calls runNext, and calls
 * compact when no entry is running. Each entry is a step list with a cursor; a wait step gives it
 * a new due time, possibly on the other time base. Cancelling only marks entries dead, so indices
 * stay valid while a step runs.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace koikoi::engine {

Sequence& Sequence::call(std::function<void()> fn) {
    // The handle goes through the id because entries_ may reallocate or drop the entry between
    // calls, which would break a stored pointer.
    scheduler_->addStep(id_, {Scheduler::StepKind::Call, 0, std::move(fn)});
    return *this;
}

Sequence& Sequence::wait(double gameSeconds) {
    scheduler_->addStep(id_, {Scheduler::StepKind::WaitGame, gameSeconds, {}});
    return *this;
}

Sequence& Sequence::waitReal(double realSeconds) {
    scheduler_->addStep(id_, {Scheduler::StepKind::WaitReal, realSeconds, {}});
    return *this;
}

void Scheduler::invoke(const void* owner, std::string name, double delay,
                       std::function<void()> fn) {
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    e.name = std::move(name);
    e.steps.push_back({StepKind::Call, 0, std::move(fn)});
    e.base = TimeBase::Game;
    // A negative delay counts as zero, so the call falls due now and not in the past.
    e.due = clock_.time() + std::max(0.0, delay);
    e.serial = nextSerial_++;
    entries_.push_back(std::move(e));
}

Sequence Scheduler::sequence(const void* owner, std::string name) {
    Entry e;
    e.id = nextId_++;
    e.owner = owner;
    e.name = std::move(name);
    // The first steps run at the current moment even while game time is
    // stopped, so a sequence that waits in real time starts during a pause.
    e.base = TimeBase::Real;
    e.due = clock_.realTime();
    e.serial = nextSerial_++;
    entries_.push_back(std::move(e));
    return Sequence(*this, entries_.back().id);
}

Scheduler::Entry* Scheduler::findEntry(std::uint64_t id) {
    // A dead entry that has not been compacted yet is treated as absent, so steps added after a
    // cancel are dropped.
    for (Entry& e : entries_)
        if (e.id == id) return e.dead ? nullptr : &e;
    return nullptr;
}

void Scheduler::addStep(std::uint64_t id, Step step) {
    if (Entry* e = findEntry(id)) e->steps.push_back(std::move(step));
}

bool Scheduler::isPending(const void* owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return !e.dead && e.owner == owner && e.name == name;
    });
}

void Scheduler::cancel(const void* owner, std::string_view name) {
    for (Entry& e : entries_)
        if (e.owner == owner && e.name == name) e.dead = true;
}

void Scheduler::cancelAll(const void* owner) {
    for (Entry& e : entries_)
        if (e.owner == owner) e.dead = true;
}

std::size_t Scheduler::pendingCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

int Scheduler::earliest(TimeBase base) const {
    int best = -1;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const Entry& e = entries_[i];
        if (e.dead || e.base != base) continue;
        // Equal due times fall back to the serial, so the entry scheduled first wins.
        if (best < 0 || e.due < entries_[best].due ||
            (e.due == entries_[best].due && e.serial < entries_[best].serial))
            best = i;
    }
    return best;
}

bool Scheduler::nextDue(TimeBase base, double& due) const {
    const int i = earliest(base);
    if (i < 0) return false;
    due = entries_[i].due;
    return true;
}

bool Scheduler::runNext(TimeBase base, double due) {
    const int i = earliest(base);
    if (i < 0 || entries_[i].due > due) return false;
    // Index-based: a step may schedule more entries and grow the vector.
    while (!entries_[i].dead && entries_[i].cursor < entries_[i].steps.size()) {
        // The cursor moves on before the step runs, so a step is never repeated.
        Step& step = entries_[i].steps[entries_[i].cursor++];
        if (step.kind == StepKind::Call) {
            // The function is moved out first because it may add entries or steps, and that growth
            // can destroy the storage step refers to. After it returns, the loop condition looks
            // the entry up again and stops if the call cancelled it.
            std::function<void()> fn = std::move(step.fn);
            if (fn) fn();
            continue;
        }
        Entry& e = entries_[i];
        e.base = step.kind == StepKind::WaitGame ? TimeBase::Game : TimeBase::Real;
        const double now = e.base == TimeBase::Game ? clock_.time() : clock_.realTime();
        // The wait counts from the clock's current reading. A sequence started at real time 10 and
        // game time 4 with wait(0.5) first runs at real 10, then becomes due at game time 4.5.
        e.due = now + std::max(0.0, step.seconds);
        // A fresh serial puts the resumed entry behind those already scheduled for the same
        // moment, even after a zero wait.
        e.serial = nextSerial_++;
        return true;
    }
    entries_[i].dead = true;
    return true;
}

void Scheduler::compact() {
    std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace koikoi::engine
