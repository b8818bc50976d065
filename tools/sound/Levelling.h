#pragma once
// Sets each sound's level by how loud it is heard rather than by its peak,
// so effects and music sit together: an effect is levelled by its loudest
// 100 ms, the mean of its plain and phone-speaker readings (a sound that
// carries on a phone reads about the same both ways); a loop by its
// integrated loudness. A peak limiter keeps every true peak at or under a
// ceiling: kTruePeakCeiling for effects, lower for the loops, so an effect
// at its peak over the music at its peak leaves the mixer headroom. Both are
// levelled a margin under it, so that the coded sounds keep it (Ogg.h).
#include "Dsp.h"

namespace koikoi::sound {

inline constexpr double kTruePeakCeiling = -3.0;  // dBTP
inline constexpr double kMusicPeakCeiling = -8.0;  // dBTP: a pluck's attack, now and then

// What an effect is levelled by: the mean of its loudest 100 ms plain and
// through the phone model.
double effectLoudness(const Buffer& effect);

void levelEffect(Buffer& effect, double targetLufs);
void levelLoop(Buffer& loop, double targetLufs);

// Holds sample peaks under the ceiling (dBFS): the gain falls smoothly over
// 1.5 ms before a peak and recovers over about 50 ms.
void limitPeaks(Buffer& buffer, double ceilingDb, bool loop);

}  // namespace koikoi::sound
