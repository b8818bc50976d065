#pragma once
// A music loop written as a score: notes placed by beat on our own plucked
// strings, flute and bell. The loop is rendered with a tail that is folded
// back onto its start, so notes and reverb that ring across the loop point
// continue seamlessly; then its level is evened out and set by loudness.
#include <string_view>
#include <vector>

#include "Dsp.h"

namespace koikoi::sound {

class LoopScore {
  public:
    LoopScore(double beatsPerMinute, int beats, std::uint64_t seed);

    void pluckAt(double beat, int note, double level, const Pluck& shape);
    void fluteAt(double beat, int note, double beats, double level);
    void bellAt(double beat, int note, double level);

    Buffer render(double wet);

  private:
    // A player is never exactly on the beat: a few milliseconds late, a little
    // louder or softer.
    double at(double beat);
    double vary(double level);

    double beat_;
    double seconds_;
    Random random_;
    Buffer dry_;
};

// One note of a melody line, in scale degrees.
struct LineNote {
    double beat;
    double beats;
    int degree;
};

// A melody line written as "degree:beats" tokens one after the other from a
// starting beat, "-:beats" for a rest: "2:1 3:1 4:2 -:1 3:3".
std::vector<LineNote> line(double startBeat, std::string_view text);

// The two loops.
Buffer titleMusic();
Buffer tableMusic();

}  // namespace koikoi::sound
