#pragma once
// How loud a sound is heard, measured the way broadcast loudness meters do:
// the signal is K-weighted (a high shelf for the head's effect and a rumble
// filter), its mean square is taken over 400 ms blocks, and quiet blocks are
// gated out (below -70 LUFS, then 10 LU under the level of the rest).
// Loudness range is the spread of 3 s loudness between its 10th and 95th
// percentiles (gated 20 LU under). True peak is the largest value of the
// signal reconstructed at four times the rate, as a converter would output it.
//
// A phone's small speaker hardly moves air below a few hundred hertz; the
// phone model is two 400 Hz high-passes before the K-weighting, so a sound
// measured through it reads the way it carries on a phone.
//
// A loop is measured as played: round and round, its end running into its
// start, so blocks and filters wrap across the join.
#include "Dsp.h"

namespace koikoi::sound {

inline constexpr double kSilentLufs = -200;

// A second-order filter section (a1, a2 with the sign of y[n-1], y[n-2]
// subtracted, as in every textbook).
struct Biquad {
    double b0, b1, b2, a1, a2;
};

// The two K-weighting sections at the generator's rate.
Biquad kWeightingShelf();
Biquad kWeightingHighPass();

// Filters in place; for a loop the filter first runs over its last second,
// so its state at the start is the state the join leaves it in.
void filter(Buffer& buffer, const Biquad& section, bool loop);

// The sound as a phone's speaker gives it out.
Buffer throughPhone(Buffer buffer, bool loop);

// Gated integrated loudness in LUFS (kSilentLufs when everything is gated out).
double integratedLoudness(const Buffer& buffer, bool loop);
// Loudness range in LU.
double loudnessRange(const Buffer& buffer, bool loop);
// The loudness of the loudest stretch of the given length (100 ms for short
// effects, whose gated integrated loudness mostly measures their tails).
double loudestLoudness(const Buffer& buffer, double seconds = 0.1);
// True peak in dBFS (four-times oversampled).
double truePeakDb(const Buffer& buffer, bool loop);

}  // namespace koikoi::sound
