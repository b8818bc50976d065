// The title loop: slow and calm, D yo, a flute over koto arpeggios. 60 beats
// a minute, twelve bars of four: 48 s. The flute's phrase runs across the
// loop point, so the loop carries on rather than starting over.
#include "LoopScore.h"
#include "Sounds.h"

namespace koikoi::sound {

namespace {
int yo(int root, int degree) {
    return scaleNote(kYoScale, root, degree);
}
}  // namespace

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
    // The first bar answers the last bar's tonic, so the flute's line runs on
    // across the loop point.
    for (const LineNote& m : line(0,
                                  "2:2 1:1 2:1 3:2 4:2 5:3 4:1 3:2 2:2 1:4 2:2 3:1 2:1 1:2 0:2 "
                                  "-1:4 3:2 4:2 5:2 4:1 3:1 2:3 1:1 0:4"))
        score.fluteAt(m.beat, yo(74, m.degree), m.beats, 0.34);
    score.bellAt(0, 86, 0.16);
    score.bellAt(16, 81, 0.13);
    score.bellAt(32, 83, 0.13);
    score.bellAt(44, 86, 0.12);
    return score.render(0.3);
}

std::vector<Recipe> musicRecipes() {
    return {{"bgm_first", titleMusic}, {"bgm_game", tableMusic}};
}

}  // namespace koikoi::sound
