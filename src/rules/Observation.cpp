/*
 * Turns a Match into the view of one seat and builds a playable Match back from such a view.
 * observe copies what the seat can see, unseen lists the deck cards that view does not account
 * for, and the caller puts those in some order and hands them to determinize. That function
 * overwrites the state of a freshly seeded match in steps: scalars and table first, then players,
 * stock and deck, and at the end the values that depend on them.
 */
#include "rules/Observation.h"

#include <algorithm>

namespace koikoi::rules {

// The one door to Match's internals here. Only determinize goes through it; observe gets by with
// the public accessors.
class ObservationAccess {
  public:
    static Match::State& state(Match& m) { return m.st_; }
    static void relink(Match& m) { m.relink(); }
    static RoundResult resultOf(const Match& m, RoundEndCause cause) { return m.resultOf(cause); }
};

namespace {

// The remembered progress of a player, without any card.
Player progressOf(const Player& p) {
    // Copying the whole player is what carries the remembered counts along. The captured bits come
    // along too, so recount must follow the clearing or captured() would still report the old
    // cards. The opponent pointer is dropped because it refers to a player of the source match.
    Player copy = p;
    copy.hand.clear();
    copy.light.clear();
    copy.strip.clear();
    copy.skin.clear();
    copy.point.clear();
    copy.recount();
    copy.opponent = nullptr;
    return copy;
}

}  // namespace

std::vector<CardCode> Observation::unseen() const {
    // Indexed by the card code itself, not by its faceIndex, so codes must stay below 256.
    std::array<bool, 256> seen{};
    const auto mark = [&seen](std::span<const CardCode> list) {
        for (CardCode c : list) seen[static_cast<size_t>(c)] = true;
    };
    mark(hand);
    for (const SeatView& s : seats) {
        mark(s.light);
        mark(s.strip);
        mark(s.skin);
        mark(s.point);
    }
    for (const Pile& pile : table) mark(pile);
    // The card waiting for a pile is marked by itself, or it would be sampled a second time as a
    // hidden card. In other phases choice holds no pending card and is ignored.
    if (phase == Phase::choosePile) seen[static_cast<size_t>(choice.card)] = true;
    std::vector<CardCode> out;
    // Walking kDeck gives a fixed order, so the result tells nothing about the real order of the
    // stock.
    for (CardCode c : kDeck) {
        if (!seen[static_cast<size_t>(c)]) out.push_back(c);
    }
    return out;
}

Observation observe(const Match& match, int seat) {
    Observation v;
    v.seat = seat;
    v.phase = match.phase();
    v.active = match.activeSeat();
    v.dealer = match.dealer();
    v.round = match.round();
    v.computerLevel = match.computerLevel();
    v.rules = match.houseRules();
    v.hand = match.player(seat).hand;
    for (int s = 0; s < 2; ++s) {
        const Player& p = match.player(s);
        SeatView& out = v.seats[static_cast<size_t>(s)];
        out.light = p.light;
        out.strip = p.strip;
        out.skin = p.skin;
        out.point = p.point;
        out.haveKoiKoi = p.haveKoiKoi;
        out.koikoiCount = p.koikoiCount;
        out.earn = p.earn;
        // Of the other seat's hand only this size gets out: progressOf empties the hand in its
        // copy as well.
        out.handSize = static_cast<int>(p.hand.size());
        v.progress[static_cast<size_t>(s)] = progressOf(p);
    }
    v.table = match.table();
    if (v.phase == Phase::choosePile) v.choice = match.pendingChoice();
    v.taking = match.takingCards();
    v.stockCount = match.stockCount();
    v.history = match.scoreHistory();
    v.cause = match.roundEndCause();
    v.gainStates = match.gainStates();
    return v;
}

Match determinize(const Observation& view, std::span<const CardCode> hidden, std::uint64_t seed) {
    Match match(seed);
    auto& s = ObservationAccess::state(match);
    s.rules = view.rules;
    s.computerLevel = view.computerLevel;
    s.phase = view.phase;
    s.active = view.active;
    s.qin = view.dealer;
    s.round = view.round;
    s.history = view.history;
    s.choice = view.choice;
    s.cause = view.cause;
    s.taking = view.taking;
    s.table = view.table;
    s.gainStates = view.gainStates;
    const int other = 1 - view.seat;
    const size_t otherHand = static_cast<size_t>(view.seats[static_cast<size_t>(other)].handSize);
    for (int seat = 0; seat < 2; ++seat) {
        Player& p = s.players[static_cast<size_t>(seat)];
        // This assignment replaces the whole player, with empty piles and a null opponent, so it
        // has to come before the piles are filled. They are then written directly, without
        // GainCard, and recount brings the captured bits in line.
        p = view.progress[static_cast<size_t>(seat)];
        const SeatView& seen = view.seats[static_cast<size_t>(seat)];
        p.light = seen.light;
        p.strip = seen.strip;
        p.skin = seen.skin;
        p.point = seen.point;
        p.recount();
        p.haveKoiKoi = seen.haveKoiKoi;
        p.koikoiCount = seen.koikoiCount;
        p.earn = seen.earn;
    }
    s.players[static_cast<size_t>(view.seat)].hand = view.hand;
    // With a hand size of 8 and 30 hidden cards, the first 8 become the hand and 22 the stock. A
    // list that is too short gives a smaller hand and an empty stock instead of a read past its
    // end.
    const size_t take = std::min(otherHand, hidden.size());
    s.players[static_cast<size_t>(other)].hand.assign(hidden.begin(),
                                                      hidden.begin() + static_cast<long>(take));
    // The stock: its top card (the next draw) is the last place of its part.
    const std::span<const CardCode> stock = hidden.subspan(take);
    s.stockCount = static_cast<int>(stock.size());
    std::array<bool, 256> placed{};
    size_t at = 0;
    // Filled backwards: a stock of A, B, C with A drawn next becomes deck places 0 = C, 1 = B, 2 =
    // A, and stockCount 3 puts the top at place 2. An empty stock skips the loop.
    for (size_t i = stock.size(); i-- > 0;) {
        s.deck[at++] = stock[i];
        placed[static_cast<size_t>(stock[i])] = true;
    }
    // The cards outside the stock, the sampled hand included, fill the places behind it, so the
    // deck still holds each code once.
    for (CardCode c : kDeck) {
        if (!placed[static_cast<size_t>(c)] && at < s.deck.size()) s.deck[at++] = c;
    }
    // The two face-down cards of a dealer pick are unseen: any two of
    // different months stand for them.
    if (s.phase == Phase::dealerPick) {
        // If places 0 to 3 hold months 3, 3, 3, 5, the search stops at 3. The bound 47 is the last
        // place of the deck.
        int second = 1;
        while (second < 47 &&
               getMonth(s.deck[static_cast<size_t>(second)]) == getMonth(s.deck[0]))
            ++second;
        s.dealerCards = {0, second};
    }
    // The result is computed from the match, so this waits until rules and players are filled in.
    if (s.cause != RoundEndCause::none) {
        s.result = ObservationAccess::resultOf(match, s.cause);
    }
    // Both players were overwritten above with a null opponent, so this follows the last write to
    // them.
    ObservationAccess::relink(match);
    return match;
}

}  // namespace koikoi::rules
