#pragma once
// How soon a loop repeats itself, as a listener would notice: the loop is cut
// into frames of pitch content (the energy of each semitone from C2 to E7),
// and two 2-second windows are "the same material" when their frames
// correlate above a threshold. A figure played again with the same notes
// reads as the same, even if its timing and touch differ a little.
#include "Dsp.h"

namespace koikoi::sound {

struct Repetition {
    // The longest stretch, played round the loop, in which no 2 s window is
    // heard a second time; at most the loop's length.
    double freshSeconds = 0;
    // The share of 2 s windows that come again elsewhere in the loop.
    double repeatedShare = 0;
};

Repetition measureRepetition(const Buffer& loop);

}  // namespace koikoi::sound
