#pragma once
// The words of the game in each language: what a match, a round, the dealer,
// a koi-koi and a stop are called, the card kinds, the yaku, the special
// rounds and the house rules. The text files, the statistics rows, the rules
// pages and the settings say these words and no others for these things
// (TermList tests hold them to it), so the screens cannot drift apart.
#include <array>

#include "rules/CardCode.h"
#include "screens/PageLanguage.h"

namespace koikoi::screens {

struct Terms {
    const char* match;   // a whole match of 3, 6 or 12 rounds
    const char* round;   // one deal played out
    const char* dealer;  // the seat that plays first
    const char* koiKoi;  // play on after a yaku
    const char* stop;    // end the round and score
    // Card kinds: the lights, animals, ribbons and plain cards.
    std::array<const char*, 4> kinds;
    // The yaku names, by yaku index (three lights first, plains last).
    std::array<const char*, rules::kYakuCount> yaku;
    // The plates beside the captured cards, by yaku index: the names, or
    // where a whole name would push the plates past their two lines at 720
    // pixels wide, a short form made of the name's own words ("Rainy 4").
    std::array<const char*, rules::kYakuCount> plates;
    const char* dealersPrivilege;  // an exhausted round goes to the dealer
    const char* fourOfAMonth;      // four cards of one month dealt into a hand
    const char* fourPairs;         // a hand dealt as four pairs
    const char* sevenDouble;       // the house rule doubling 7 points or more
    const char* koiDouble;         // the house rule doubling a stop after a koi-koi
    // The match-length choices of the settings, as "{n} rounds" reads.
    std::array<const char*, 3> matchLengths;
};

const Terms& termsFor(PageLanguage language);

}  // namespace koikoi::screens
