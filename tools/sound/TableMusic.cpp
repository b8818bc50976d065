// The table loop: light and in the background, A yo at 80 beats a minute,
// 52 bars (2 min 36 s) in four sections so a match does not hear the same
// minute over and over:
//   A  (bars 0-15)  the koto sings over a running eighth-note figure;
//   B  (bars 16-27) the figure stops: the flute leads over held bass notes,
//                   rolled koto chords and bells, with rests to breathe;
//   A' (bars 28-43) the koto returns with new phrases over another figure,
//                   the flute holding long notes beneath in its second half;
//   C  (bars 44-51) thinner: low koto in dialogue with off-beat chords,
//                   rising back into A.
#include <array>
#include <initializer_list>

#include "LoopScore.h"
#include "Sounds.h"

namespace koikoi::sound {

namespace {

constexpr int kBass = 45;    // A2
constexpr int kMiddle = 57;  // A3
constexpr int kHigh = 69;    // A4

int yo(int root, int degree) {
    return scaleNote(kYoScale, root, degree);
}

const Pluck kKoto{1.6, 0.5, 0.18};
const Pluck kSoft{1.8, 0.35, 0.22};
const Pluck kBassString{2.4, 0.3, 0.3};

using Figure = std::array<int, 8>;  // scale degrees above the bar's root, -1 a rest

// Plays one bar of a texture for each root, from a bar on: play(bar, the
// bar's first beat, its root).
template <typename Play>
void eachBar(int firstBar, std::initializer_list<int> roots, Play play) {
    int bar = firstBar;
    for (int r : roots) {
        play(bar, bar * 4.0, r);
        ++bar;
    }
}

// Bass on the first and third beats under a running eighth-note figure, one
// of four chosen bar by bar, so a chord that comes back mostly comes back
// with another figure.
void runningFigure(LoopScore& score, int firstBar, std::initializer_list<int> roots,
                   const std::array<Figure, 4>& figures, std::initializer_list<int> choice) {
    const int* pick = choice.begin();
    eachBar(firstBar, roots, [&](int, double b, int r) {
        const Figure& figure = figures[*pick++];
        score.pluckAt(b, yo(kBass, r), 0.34, kBassString);
        score.pluckAt(b + 2, yo(kBass, r + 3), 0.22, kBassString);
        for (int e = 0; e < 8; ++e)
            if (figure[e] >= 0)
                score.pluckAt(b + 0.5 * e, yo(kMiddle, r + figure[e]), e % 2 ? 0.17 : 0.22, kSoft);
    });
}

// A held bass note and a rolled chord each bar, a single high drop late in
// every other bar.
void rolledChords(LoopScore& score, int firstBar, std::initializer_list<int> roots) {
    eachBar(firstBar, roots, [&](int bar, double b, int r) {
        score.pluckAt(b, yo(kBass, r), 0.3, kBassString);
        for (int k = 0; k < 3; ++k)
            score.pluckAt(b + 0.09 * k, yo(kMiddle, r + 2 * k), 0.16 - 0.02 * k, kSoft);
        score.pluckAt(b + 2, yo(kMiddle, r + 1), 0.14, kSoft);
        if (bar % 2) score.pluckAt(b + 3.5, yo(kMiddle, r + 5), 0.13, kSoft);
    });
}

// Bass on the beat, two-note chords above on the off-beats.
void offBeatChords(LoopScore& score, int firstBar, std::initializer_list<int> roots) {
    eachBar(firstBar, roots, [&](int, double b, int r) {
        score.pluckAt(b, yo(kBass, r), 0.36, kBassString);
        score.pluckAt(b + 2, yo(kBass, r - 1), 0.24, kBassString);
        for (double offBeat : {0.5, 1.5, 2.5, 3.5}) {
            score.pluckAt(b + offBeat, yo(kHigh, r + 2), 0.13, kSoft);
            score.pluckAt(b + offBeat, yo(kHigh, r + 4), 0.1, kSoft);
        }
    });
}

void koto(LoopScore& score, double startBeat, int root, std::string_view text, double level) {
    for (const LineNote& m : line(startBeat, text))
        score.pluckAt(m.beat, yo(root, m.degree), level, kKoto);
}

void flute(LoopScore& score, double startBeat, int root, std::string_view text, double level) {
    for (const LineNote& m : line(startBeat, text))
        score.fluteAt(m.beat, yo(root, m.degree), m.beats, level);
}

}  // namespace

Buffer tableMusic() {
    LoopScore score(80, 52 * 4, 0x6A6E);
    const std::array<Figure, 4> figuresA{{{0, 2, 4, 2, 5, 4, 2, 4},
                                          {0, 4, 2, 4, 5, 4, 2, 1},
                                          {0, 2, 3, 4, 5, 4, 3, 2},
                                          {5, 4, 2, 4, 0, 2, 4, 5}}};
    const std::array<Figure, 4> figuresB{{{0, -1, 4, 2, 5, -1, 4, 2},
                                          {5, 4, 2, 0, 2, 4, 5, 4},
                                          {0, -1, 2, -1, 4, -1, 5, 4},
                                          {2, 4, 5, 7, 5, 4, 2, 0}}};

    // A
    runningFigure(score, 0, {0, 0, 3, 3, 2, 2, 1, 1, 0, 3, 2, 4, 3, 2, 1, 0}, figuresA,
                  {0, 1, 0, 1, 0, 1, 0, 1, 2, 2, 2, 0, 3, 3, 3, 3});
    koto(score, 0, kHigh,
         "2:1 3:1 4:2 3:1 2:1 1:2 2:1 1:1 0:2 -1:2 0:2 "
         "3:1 4:1 5:2 4:1 3:1 2:2 3:1.5 2:0.5 1:2 0:4 "
         "0:1 2:1 3:2 2:2 1:2 0:1 -1:1 -2:2 0:2 1:1 2:1 "
         "3:2 4:1 3:1 2:1 1:1 2:2 1:1 0:1 -1:2 0:4",
         0.4);
    score.bellAt(0, 81, 0.1);
    score.bellAt(32, 76, 0.09);

    // B
    rolledChords(score, 16, {3, 3, 2, 2, 4, 3, 2, 2, 1, 1, 3, 3});
    flute(score, 64, kHigh,
          "3:3 4:1 5:4 4:2 3:2 -:4 "
          "2:2 3:2 4:3 3:1 2:4 -:2 1:1 2:1 "
          "6:3 5:1 4:2 3:2 1:3 2:1 0:4",
          0.05);
    for (int bar : {16, 19, 22, 25}) score.bellAt(bar * 4.0 + 2, bar % 2 ? 83 : 88, 0.06);

    // A'
    runningFigure(score, 28, {0, 2, 3, 3, 0, 1, 2, 2, 3, 4, 3, 2, 4, 1, 0, 0}, figuresB,
                  {0, 0, 0, 1, 1, 0, 1, 2, 2, 0, 3, 3, 1, 1, 2, 3});
    koto(score, 112, kHigh,
         "5:1 4:1 3:2 4:1 5:1 6:2 5:1 4:1 3:2 2:4 "
         "0:1 1:1 2:1 3:1 4:2 3:2 2:1 3:1 2:1 1:1 0:4 "
         "3:1.5 4:0.5 3:1 2:1 1:2 2:2 3:1 4:1 5:2 4:2 3:2 "
         "2:1 1:1 0:2 1:1 2:1 3:2 2:1.5 1:0.5 0:2 -1:2 0:2",
         0.38);
    flute(score, 144, kHigh, "2:8 3:8 1:8 0:8", 0.045);
    score.bellAt(112, 81, 0.1);

    // C
    offBeatChords(score, 44, {0, 1, 2, 4, 3, 2, 1, 3});
    koto(score, 176, kMiddle,
         "0:2 2:2 3:2 2:1 1:1 0:3 1:1 2:2 -:2 "
         "3:2 2:1 3:1 4:2 3:2 2:2 1:2 0:2 1:1 2:1",
         0.42);
    score.bellAt(176, 76, 0.09);
    return score.render(0.25);
}

}  // namespace koikoi::sound
