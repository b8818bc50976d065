#pragma once
// What one seat of a match can see, and nothing else: its own hand, both
// captured piles, the table, the card waiting for a pile (it lies face up),
// how many cards the other hand and the stock hold, the koi-koi calls, the
// scores and the round. The other hand, the order of the stock and the
// match's random source are not in it, so a player that decides from an
// Observation plays fair by construction.
//
// `determinize` builds a Match that agrees with an observation, with the
// unseen cards placed as the caller samples them: a search plays that match
// forward to weigh a move.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "rules/Match.h"

namespace koikoi::rules {

struct SeatView {
    Pile light, strip, skin, point;  // captured, in capture order
    bool haveKoiKoi = false;
    int koikoiCount = 0;
    float earn = 0;
    int handSize = 0;
};

struct Observation {
    int seat = 0;
    Phase phase = Phase::matchOver;
    int active = 0;
    int dealer = 0;
    int round = 0;
    int computerLevel = 1;
    HouseRules rules;
    std::vector<CardCode> hand;  // the seat's own hand
    std::array<SeatView, 2> seats;
    TablePiles table;
    PileChoice choice;             // set in phase choosePile
    std::vector<CardCode> taking;  // table cards this turn captures so far
    int stockCount = 0;
    std::array<int, 12> history{};
    RoundEndCause cause = RoundEndCause::none;
    // The progress the checks remember for both seats (they follow from the
    // captured piles as they grew, which both seats saw).
    std::array<Player, 2> progress;
    std::array<GainStates, 2> gainStates{};

    // The cards this seat cannot see: the other hand and the stock, in deck order.
    std::vector<CardCode> unseen() const;
};

Observation observe(const Match& match, int seat);

// A match as the observation shows it, the unseen cards placed from
// `hidden`: first the other seat's hand, then the stock from its top card
// down. `hidden` must hold exactly the observation's unseen cards (in any
// order); the match gets its own random source from `seed`. The dealt cards'
// order in the deck, which only a later shuffle reads, is the deck order.
Match determinize(const Observation& view, std::span<const CardCode> hidden, std::uint64_t seed);

}  // namespace koikoi::rules
