#include "rules/StopValue.h"

namespace koikoi::rules {

RoundScore stopValue(const Match& match, int seat) {
    // A stop ends the round with the stopping side active and no dealt-hand
    // or exhaustion flag, as Match scores it.
    RoundEnding stop;
    stop.activePlayer = seat;
    stop.qin = match.dealer();
    return scoreRound(match.player(seat), match.player(1 - seat), stop, match.houseRules());
}

}  // namespace koikoi::rules
