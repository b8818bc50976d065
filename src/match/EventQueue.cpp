/*
 * Records each callback of the match model as a MatchEvent and can later replay it as the same
 * callback on another listener. The recording methods all go through push, which appends an event
 * with the kind, match copy and seat, then fill in the fields that belong to that kind. Events
 * leave from the front in the order they were recorded, and tell uses the kind to pick the
 * callback and the fields to hand over.
 */
#include "match/EventQueue.h"

namespace koikoi::match {

// Fields that the kind does not use still hold their defaults, so each case must read just what
// the matching recorder stored. References and spans passed on point into this event, so a
// listener must copy what it keeps beyond the event's life.
void MatchEvent::tell(rules::MatchEvents& to) const {
    switch (kind) {
        case EventKind::matchStarted: to.matchStarted(after); break;
        case EventKind::dealerCardsShown: to.dealerCardsShown(after, dealerCards); break;
        case EventKind::dealerChosen: to.dealerChosen(after, picked, after.dealer()); break;
        case EventKind::redealt: to.redealt(after); break;
        case EventKind::dealt: to.dealt(after); break;
        case EventKind::stacked: to.stacked(after, moves); break;
        case EventKind::turnBegan: to.turnBegan(after, seat); break;
        case EventKind::moved: to.moved(after, drawn, seat, card, pile, cards); break;
        case EventKind::captured: to.captured(after, seat, cards); break;
        case EventKind::yakuCompleted: to.yakuCompleted(after, seat, yaku); break;
        case EventKind::koikoiAsked: to.koikoiAsked(after, seat); break;
        case EventKind::koikoiAnswered: to.koikoiAnswered(after, seat, koikoi); break;
        case EventKind::roundEnded: to.roundEnded(after, result); break;
        case EventKind::matchEnded: to.matchEnded(after, totals); break;
    }
}

// A different kind at the front stays queued: with moved then captured waiting, take(captured)
// returns nullopt and removes nothing. nextIs also covers the empty queue, where front() would be
// undefined.
std::optional<MatchEvent> EventQueue::take(EventKind kind) {
    if (!nextIs(kind)) return std::nullopt;
    // Moved out first, because pop_front destroys the element.
    MatchEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

// The returned reference survives later pushes, since a deque keeps its elements in place when it
// grows at the end, but not the event's removal. Kinds recorded without a seat get 0, which then
// names no player.
MatchEvent& EventQueue::push(EventKind kind, const rules::Match& m, int seat) {
    MatchEvent& e = events_.emplace_back();
    e.kind = kind;
    e.after = m;
    e.seat = seat;
    return e;
}

void EventQueue::matchStarted(const rules::Match& m) { push(EventKind::matchStarted, m); }

void EventQueue::dealerCardsShown(const rules::Match& m, const rules::DealerCards& cards) {
    push(EventKind::dealerCardsShown, m).dealerCards = cards;
}

void EventQueue::dealerChosen(const rules::Match& m, int picked, int dealer) {
    // The dealer goes into seat, while tell reads it from the match copy.
    push(EventKind::dealerChosen, m, dealer).picked = picked;
}

void EventQueue::redealt(const rules::Match& m) { push(EventKind::redealt, m); }

void EventQueue::dealt(const rules::Match& m) { push(EventKind::dealt, m); }

void EventQueue::stacked(const rules::Match& m, const std::vector<StackMove>& moves) {
    push(EventKind::stacked, m).moves = moves;
}

void EventQueue::turnBegan(const rules::Match& m, int seat) { push(EventKind::turnBegan, m, seat); }

void EventQueue::moved(const rules::Match& m, bool drawn, int seat, cards::CardCode card, int pile,
                       std::span<const cards::CardCode> captured) {
    MatchEvent& e = push(EventKind::moved, m, seat);
    e.drawn = drawn;
    e.card = card;
    e.pile = pile;
    // The span does not own its cards, so they are copied; an empty span leaves cards empty.
    e.cards.assign(captured.begin(), captured.end());
}

void EventQueue::captured(const rules::Match& m, int seat, std::span<const cards::CardCode> cards) {
    push(EventKind::captured, m, seat).cards.assign(cards.begin(), cards.end());
}

void EventQueue::yakuCompleted(const rules::Match& m, int seat, std::span<const int> yaku) {
    push(EventKind::yakuCompleted, m, seat).yaku.assign(yaku.begin(), yaku.end());
}

void EventQueue::koikoiAsked(const rules::Match& m, int seat) { push(EventKind::koikoiAsked, m, seat); }

void EventQueue::koikoiAnswered(const rules::Match& m, int seat, bool koikoi) {
    push(EventKind::koikoiAnswered, m, seat).koikoi = koikoi;
}

void EventQueue::roundEnded(const rules::Match& m, const rules::RoundResult& result) {
    // The winner doubles as the event's seat; tell passes just the result.
    push(EventKind::roundEnded, m, result.winner).result = result;
}

void EventQueue::matchEnded(const rules::Match& m, const MatchTotals& totals) {
    push(EventKind::matchEnded, m).totals = totals;
}

}  // namespace koikoi::match
