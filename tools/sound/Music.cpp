// The two music loops, written as short scores on the yo pentatonic scale and
// played by our own koto-like plucks, a breathy flute and a small bell. A loop
// is rendered with a tail, and the tail is folded back onto its start, so
// notes and reverb that ring across the loop point continue seamlessly.
#include <cmath>

#include "Sounds.h"

namespace koikoi::sound {

namespace {

class LoopScore {
  public:
    LoopScore(double beatsPerMinute, int beats, std::uint64_t seed)
        : beat_(60.0 / beatsPerMinute), seconds_(beats * beat_), random_(seed) {}

    void pluckAt(double beat, int note, double level, const Pluck& shape) {
        const double ring = std::min(shape.decay * 1.3, 5.0);
        mixAt(dry_, pluck(midiFrequency(note), ring, shape, random_.next()), at(beat), vary(level));
    }
    void fluteAt(double beat, int note, double beats, double level) {
        mixAt(dry_, flute(midiFrequency(note), beats * beat_ * 0.92, random_.next()), at(beat),
              vary(level));
    }
    void bellAt(double beat, int note, double level) {
        mixAt(dry_, bell(midiFrequency(note), 3.0, 0.6), at(beat), vary(level));
    }

    Buffer render(double wet, double peakDb) {
        const auto loop = static_cast<std::size_t>(samplesFor(seconds_));
        dry_.resize(loop + static_cast<std::size_t>(samplesFor(kTail)), 0.0f);
        reverb(dry_, wet, 0.82, 0.35);
        for (std::size_t i = loop; i < dry_.size(); ++i) dry_[i - loop] += dry_[i];
        dry_.resize(loop);
        normalise(dry_, -3);
        compressLoop(dry_, -16, 2.5);
        normalise(dry_, peakDb);
        return std::move(dry_);
    }

  private:
    static constexpr double kTail = 7.0;  // longer than any note plus the reverb

    // A player is never exactly on the beat: a few milliseconds late, a little
    // louder or softer.
    double at(double beat) { return beat * beat_ + 0.008 * random_.uniform(); }
    double vary(double level) { return level * (0.92 + 0.16 * random_.uniform()); }

    double beat_;
    double seconds_;
    Random random_;
    Buffer dry_;
};

struct MelodyNote {
    double beat;
    double beats;
    int degree;
};

int yo(int root, int degree) {
    return scaleNote(kYoScale, root, degree);
}

// Title: slow and calm. 60 beats a minute, twelve bars of four: 48 s.
Buffer titleMusic() {
    LoopScore score(60, 48, 0x7171);
    const Pluck koto{2.6, 0.45, 0.2};
    const Pluck bass{3.2, 0.3, 0.3};
    const int accompanimentRoot = 50;  // D3
    const int roots[12] = {0, 3, 2, 0, 1, 3, 2, -2, 0, 3, 1, 0};
    for (int bar = 0; bar < 12; ++bar) {
        const double b = bar * 4.0;
        const int r = roots[bar];
        score.pluckAt(b, yo(accompanimentRoot, r - 5), 0.5, bass);
        score.pluckAt(b, yo(accompanimentRoot, r), 0.3, koto);
        score.pluckAt(b + 1, yo(accompanimentRoot, r + 2), 0.26, koto);
        score.pluckAt(b + 2, yo(accompanimentRoot, r + 4), 0.26, koto);
        score.pluckAt(b + 2.5, yo(accompanimentRoot, r + 5), 0.16, koto);
        score.pluckAt(b + 3, yo(accompanimentRoot, r + 2), 0.24, koto);
    }
    const MelodyNote melody[] = {
        {4, 2, 3},  {6, 2, 4},  {8, 3, 5},  {11, 1, 4}, {12, 2, 3}, {14, 2, 2},  {16, 4, 1},
        {20, 2, 2}, {22, 1, 3}, {23, 1, 2}, {24, 2, 1}, {26, 2, 0}, {28, 4, -1}, {32, 2, 3},
        {34, 2, 4}, {36, 2, 5}, {38, 1, 4}, {39, 1, 3}, {40, 3, 2}, {43, 1, 1},  {44, 3.5, 0},
    };
    for (const MelodyNote& m : melody) score.fluteAt(m.beat, yo(74, m.degree), m.beats, 0.34);
    score.bellAt(0, 86, 0.16);
    score.bellAt(16, 81, 0.13);
    score.bellAt(32, 83, 0.13);
    score.bellAt(44, 86, 0.12);
    return score.render(0.3, -9);
}

// Table: light and in the background. 80 beats a minute, twenty bars: 60 s.
Buffer tableMusic() {
    LoopScore score(80, 80, 0x6A6E);
    const Pluck koto{1.6, 0.5, 0.18};
    const Pluck soft{1.8, 0.35, 0.22};
    const Pluck bass{2.4, 0.3, 0.3};
    const int root = 45;  // A2
    const int roots[20] = {0, 0, 3, 3, 2, 2, 1, 1, 0, 0, 3, 3, 4, 3, 2, 1, 0, 2, 1, 0};
    const int ostinato[8] = {0, 2, 4, 2, 5, 4, 2, 4};
    for (int bar = 0; bar < 20; ++bar) {
        const double b = bar * 4.0;
        const int r = roots[bar];
        score.pluckAt(b, yo(root, r), 0.34, bass);
        score.pluckAt(b + 2, yo(root, r + 3), 0.22, bass);
        for (int e = 0; e < 8; ++e)
            score.pluckAt(b + 0.5 * e, yo(root + 12, r + ostinato[e]), e % 2 ? 0.17 : 0.22, soft);
    }
    const MelodyNote melody[] = {
        {16, 1, 2},  {17, 1, 3}, {18, 2, 4},  {20, 1, 3},   {21, 1, 2},     {22, 2, 1}, {24, 1, 2},
        {25, 1, 1},  {26, 2, 0}, {28, 2, -1}, {30, 2, 0},   {32, 1, 3},     {33, 1, 4}, {34, 2, 5},
        {36, 1, 4},  {37, 1, 3}, {38, 2, 2},  {40, 1.5, 3}, {41.5, 0.5, 2}, {42, 2, 1}, {44, 4, 0},
        {64, 1, 0},  {65, 1, 2}, {66, 2, 3},  {68, 2, 2},   {70, 2, 1},     {72, 1, 0}, {73, 1, -1},
        {74, 2, -2}, {76, 2, 0}, {78, 1, 1},  {79, 1, 2},
    };
    for (const MelodyNote& m : melody) score.pluckAt(m.beat, yo(69, m.degree), 0.4, koto);
    const MelodyNote counter[] = {{48, 4, 2}, {52, 4, 3}, {56, 4, 1}, {60, 4, 0}};
    for (const MelodyNote& m : counter) score.fluteAt(m.beat, yo(69, m.degree), m.beats, 0.13);
    score.bellAt(0, 81, 0.1);
    score.bellAt(32, 76, 0.09);
    score.bellAt(64, 81, 0.1);
    return score.render(0.25, -5);
}

}  // namespace

std::vector<Recipe> musicRecipes() {
    return {{"bgm_first", titleMusic}, {"bgm_game", tableMusic}};
}

}  // namespace koikoi::sound
