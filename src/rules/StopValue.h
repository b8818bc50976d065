#pragma once
// What a side would score if it stopped now: its yaku and the doublings that
// would apply (seven points, the other side's koi-koi), by the same scorer
// the round's sheet uses, so the live value on the table and the sheet of a
// stop cannot disagree.
#include "rules/Match.h"
#include "rules/Scoring.h"

namespace koikoi::rules {

RoundScore stopValue(const Match& match, int seat);

}  // namespace koikoi::rules
