#pragma once
// The computer's rules deciding for a seat of a Match: which hand card, which
// of two table piles, koi-koi or stop, and the left card of the dealer pick.
// The rules-only simulator plays both seats with it; the table's autoplay
// makes the same choices.
#include <array>

#include "rules/AI.h"
#include "rules/MasterSearch.h"
#include "rules/Match.h"

namespace koikoi::rules {

// The levels of the two seats (0 Easy, 1 Normal, 2 Hard, 3 Master).
using SeatLevels = std::array<int, 2>;

// Makes the decision the phase waits for, by the computer's rules at the
// actor's level, drawing from the match's own random source; at a round's
// end it goes on to the next round. False when there is nothing to decide
// (the match is over). A Master seat searches with `master`'s budget.
bool decide(Match& match, const SeatLevels& levels, const MasterOptions& master = {});

// Master's search for the decision the phase waits for, seeded from the
// match's random source just as `decide` seeds it, so a caller that runs it
// in slices (MasterSearch::step) and gives its move with rules::applyChoice
// plays the same match as `decide`. The match must not move meanwhile.
MasterSearch beginMasterSearch(Match& match, const MasterOptions& master = {});

// Plays the match on from where it stands to its end.
void playToEnd(Match& match, const SeatLevels& levels, const MasterOptions& master = {});

// The decision the phase waits for (play, choosePile or koikoi) by the
// computer's rules of thumb at `level` (Master's level plays them as Hard).
MasterChoice ruleOfThumb(Match& match, int level);

// The computer at `level` for `seat`, reading the match's piles and random source.
AI computerFor(Match& match, int seat, int level);

}  // namespace koikoi::rules
