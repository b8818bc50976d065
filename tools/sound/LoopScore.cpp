/*
 * Mixes notes into one dry buffer as they are placed, then folds that into a loop whose end runs
 * into its start. All placing calls come before render, which hands the buffer away. Notes draw
 * their variation from one random stream, so an added call alters those after it. The parser
 * stands apart: it yields beats and degrees for the caller to place.
 */
#include "LoopScore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Levelling.h"
#include "Sounds.h"

namespace koikoi::sound {

namespace {
constexpr double kTail = 7.0;  // longer than any note plus the reverb
}  // namespace

LoopScore::LoopScore(double beatsPerMinute, int beats, std::uint64_t seed)
    : beat_(60.0 / beatsPerMinute), seconds_(beats * beat_), random_(seed) {}

void LoopScore::pluckAt(double beat, int note, double level, const Pluck& shape) {
    const double ring = std::min(shape.decay * 1.3, 5.0);
    mixAt(dry_, pluck(midiFrequency(note), ring, shape, random_.next()), at(beat), vary(level));
}

void LoopScore::fluteAt(double beat, int note, double beats, double level) {
    mixAt(dry_, flute(midiFrequency(note), beats * beat_ * 0.92, random_.next()), at(beat),
          vary(level));
}

void LoopScore::bellAt(double beat, int note, double level) {
    mixAt(dry_, bell(midiFrequency(note), 3.0, 0.6), at(beat), vary(level));
}

Buffer LoopScore::render(double wet) {
    const auto loop = static_cast<std::size_t>(samplesFor(seconds_));
    dry_.resize(std::max(dry_.size(), loop + static_cast<std::size_t>(samplesFor(kTail))), 0.0f);
    reverb(dry_, wet, 0.82, 0.35);
    // Folding after the reverb lets its ringing wrap too; the modulo goes round again when the
    // tail outlasts a short loop.
    for (std::size_t i = loop; i < dry_.size(); ++i) dry_[(i - loop) % loop] += dry_[i];
    dry_.resize(loop);
    normalise(dry_, -3);
    compressLoop(dry_, -16, 2.5);
    levelLoop(dry_, kMusicLufs);
    return std::move(dry_);
}

// Late by less than 8 ms and never early, so a note on beat 0 can't start before the buffer does.
double LoopScore::at(double beat) {
    return beat * beat_ + 0.008 * random_.uniform();
}
double LoopScore::vary(double level) {
    return level * (0.92 + 0.16 * random_.uniform());
}

std::vector<LineNote> line(double startBeat, std::string_view text) {
    std::vector<LineNote> notes;
    double beat = startBeat;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string token(text.substr(0, space));
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
        if (token.empty()) continue;
        const std::size_t colon = token.find(':');
        if (colon == std::string::npos) {
            std::fprintf(stderr, "soundgen: bad note '%s'\n", token.c_str());
            std::abort();  // a typo in a score, caught the first time the generator runs
        }
        const double beats = std::strtod(token.c_str() + colon + 1, nullptr);
        // "-:1" has its colon at index 1 and is a rest; "-1:4" has it at 2, so it is degree -1 for
        // 4 beats.
        if (token[0] != '-' || colon != 1)
            notes.push_back({beat, beats, std::atoi(token.substr(0, colon).c_str())});
        beat += beats;
    }
    return notes;
}

}  // namespace koikoi::sound
