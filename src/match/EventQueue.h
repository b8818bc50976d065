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
#include <vector>

#include "rules/Match.h"

namespace koikoi::match {

enum class EventKind {
    matchStarted,
    dealerCardsShown,
    dealerChosen,
    redealt,
    dealt,
    stacked,
    turnBegan,
    moved,
    captured,
    yakuCompleted,
    koikoiAsked,
    koikoiAnswered,
    roundEnded,
    matchEnded,
};

struct MatchEvent {
    EventKind kind = EventKind::matchStarted;
    rules::Match after;  // the match just after the event
    int seat = 0;
    bool drawn = false;              // moved: drawn from the stock
    cards::CardCode card = cards::kNoCard;  // moved: the card laid
    int pile = -1;                   // moved: the pile it went to
    std::vector<cards::CardCode> cards;     // moved: the pile's cards it takes; captured: the cards
    std::vector<int> yaku;           // yakuCompleted, in announcement order
    bool koikoi = false;             // koikoiAnswered
    int picked = 0;                  // dealerChosen: 0 the left card, 1 the right
    rules::DealerCards dealerCards;  // dealerCardsShown
    std::vector<StackMove> moves;    // stacked
    rules::RoundResult result;       // roundEnded
    MatchTotals totals;              // matchEnded

    // Tells the event to another listener (the event log), with the match
    // as it stood then.
    void tell(rules::MatchEvents& to) const;
};

class EventQueue : public rules::MatchEvents {
  public:
    bool empty() const { return events_.empty(); }
    // The next event not yet shown, or nullptr.
    const MatchEvent* peek(size_t i = 0) const { return i < events_.size() ? &events_[i] : nullptr; }
    bool nextIs(EventKind kind) const { return !events_.empty() && events_.front().kind == kind; }
    // Takes the next event if it is of `kind`.
    std::optional<MatchEvent> take(EventKind kind);
    void clear() { events_.clear(); }

    void matchStarted(const rules::Match& m) override;
    void dealerCardsShown(const rules::Match& m, const rules::DealerCards& cards) override;
    void dealerChosen(const rules::Match& m, int picked, int dealer) override;
    void redealt(const rules::Match& m) override;
    void dealt(const rules::Match& m) override;
    void stacked(const rules::Match& m, const std::vector<StackMove>& moves) override;
    void turnBegan(const rules::Match& m, int seat) override;
    void moved(const rules::Match& m, bool drawn, int seat, cards::CardCode card, int pile,
               std::span<const cards::CardCode> captured) override;
    void captured(const rules::Match& m, int seat, std::span<const cards::CardCode> cards) override;
    void yakuCompleted(const rules::Match& m, int seat, std::span<const int> yaku) override;
    void koikoiAsked(const rules::Match& m, int seat) override;
    void koikoiAnswered(const rules::Match& m, int seat, bool koikoi) override;
    void roundEnded(const rules::Match& m, const rules::RoundResult& result) override;
    void matchEnded(const rules::Match& m, const MatchTotals& totals) override;

  private:
    MatchEvent& push(EventKind kind, const rules::Match& m, int seat = 0);

    std::deque<MatchEvent> events_;
};

}  // namespace koikoi::match
