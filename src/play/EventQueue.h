#pragma once
// The match model's events, kept until the table shows them. A command runs
// the model at once to its next decision (a played card may capture, draw,
// complete a yaku and end the round in one call); the table's steps then
// animate what happened one event at a time, with their fixed delays, and
// each event reaches the event log when its step runs.
//
// Every event keeps a copy of the match as it stood just after it, so the
// step that shows it lays the cards out as they were then, not as the model
// already stands.
#include <deque>
#include <optional>
#include <variant>

#include "rules/Match.h"

namespace koikoi::play {

// An event with the match as it stood just after it.
struct QueuedEvent {
    rules::MatchEvent what;
    rules::Match after;

    template <class Kind>
    bool is() const {
        return std::holds_alternative<Kind>(what);
    }
    // The event as its kind (the caller has checked the kind).
    template <class Kind>
    const Kind& as() const {
        return std::get<Kind>(what);
    }
};

class EventQueue : public rules::MatchListener {
  public:
    bool empty() const { return events_.empty(); }
    // The next event not yet shown, or nullptr.
    const QueuedEvent* peek(size_t i = 0) const { return i < events_.size() ? &events_[i] : nullptr; }
    template <class Kind>
    bool nextIs() const {
        return !events_.empty() && events_.front().is<Kind>();
    }
    // Takes the next event if it is of `Kind`.
    template <class Kind>
    std::optional<QueuedEvent> take() {
        if (!nextIs<Kind>()) return std::nullopt;
        QueuedEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    // Takes the next event, whatever its kind.
    std::optional<QueuedEvent> pop() {
        if (events_.empty()) return std::nullopt;
        QueuedEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }
    void clear() { events_.clear(); }

    void told(const rules::Match& after, const rules::MatchEvent& event) override {
        events_.push_back({event, after});
        if (alsoTell) alsoTell->told(after, event);
    }
    // Told every event too, as the model tells it (the round's replay keeps them).
    rules::MatchListener* alsoTell = nullptr;

  private:
    std::deque<QueuedEvent> events_;
};

}  // namespace koikoi::play
