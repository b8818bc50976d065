// The short effects: small physical-sounding gestures (a tap, a flick, wood on
// wood, a drum) and two little phrases on the table music's A yo scale, so
// they sit with the music they sound over. Each is levelled by loudness: the
// frequent small cues to kCueLufs, the round's events to kEventLufs.
#include <cmath>
#include <numbers>

#include "Levelling.h"
#include "Sounds.h"

namespace koikoi::sound {

int scaleNote(const int (&scale)[5], int root, int degree) {
    const int octave = degree >= 0 ? degree / 5 : -((4 - degree) / 5);
    return root + 12 * octave + scale[degree - 5 * octave];
}

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

struct Mode {
    double frequency, level, decayMs;
};

// Damped sinusoids: how a struck piece of wood or a drum skin rings.
Buffer modes(std::initializer_list<Mode> list, double seconds) {
    Buffer out(static_cast<std::size_t>(samplesFor(seconds)), 0.0f);
    for (const Mode& m : list) {
        const double fall = std::exp(-1000.0 / (m.decayMs * kRate));
        double gain = m.level;
        for (std::size_t n = 0; n < out.size(); ++n) {
            out[n] += static_cast<float>(gain * std::sin(kTwoPi * m.frequency * n / kRate));
            gain *= fall;
        }
    }
    return out;
}

// A burst of noise shaped by a decaying envelope.
Buffer noiseBurst(double seconds, double decayMs, std::uint64_t seed) {
    Random random(seed);
    Buffer out(static_cast<std::size_t>(samplesFor(seconds)));
    const double fall = std::exp(-1000.0 / (decayMs * kRate));
    double gain = 1.0;
    for (float& s : out) {
        s = static_cast<float>(gain * random.centred());
        gain *= fall;
    }
    return out;
}

Buffer finish(Buffer sound, double targetLufs) {
    fadeEnds(sound, 0.5, 8.0);
    levelEffect(sound, targetLufs);
    return sound;
}

Buffer buttonClick() {
    Buffer s = modes({{1750, 1.0, 7}, {3100, 0.45, 3.5}, {5200, 0.15, 1.5}}, 0.07);
    Buffer tick = noiseBurst(0.01, 1.2, 11);
    lowPass(tick, 5000);
    mixAt(s, tick, 0, 0.6);
    lowPass(s, 7000);
    return finish(std::move(s), kCueLufs);
}

Buffer cardSend() {
    const double seconds = 0.24;
    Random random(21);
    BandPass band;
    Buffer s(static_cast<std::size_t>(samplesFor(seconds)));
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate / seconds;  // 0..1
        const double envelope = std::pow(std::sin(std::numbers::pi * std::pow(t, 0.7)), 2.0);
        // A card sliding over felt: a soft rush whose colour rises and falls.
        const double centre = 550 + 1500 * std::sin(std::numbers::pi * std::min(1.0, t * 1.2));
        s[n] = static_cast<float>(envelope *
                                  band.process(static_cast<float>(random.centred()), centre, 1.1));
    }
    Buffer flick = noiseBurst(0.02, 2.5, 22);
    highPass(flick, 1200);
    lowPass(flick, 3500);
    mixAt(s, flick, 0.17, 0.5);
    lowPass(s, 5000);
    return finish(std::move(s), kCueLufs);
}

Buffer woodClack() {
    Buffer s = modes({{690, 1.0, 32}, {1480, 0.7, 18}, {2350, 0.45, 11}, {3870, 0.2, 6}}, 0.2);
    Buffer click = noiseBurst(0.012, 2.0, 31);
    lowPass(click, 4000);
    mixAt(s, click, 0, 0.8);
    // The second card settles a moment after the first strikes.
    Buffer settle = modes({{760, 0.3, 18}, {1620, 0.2, 10}}, 0.08);
    mixAt(s, settle, 0.016);
    return finish(std::move(s), kCueLufs);
}

// A card that matches nothing: a dull wooden "tok", lower and softer than
// the match's clack. Its body is a hollow block's modes between 300 Hz and
// 1.2 kHz (what a phone speaker still gives out), with a little weight
// beneath; it rings away naturally, about 50 dB down by 0.35 s.
Buffer woodTok() {
    const double seconds = 0.38;
    Buffer s = modes({{480, 1.0, 55}, {830, 0.8, 38}, {1190, 0.5, 24}, {1720, 0.18, 12}}, seconds);
    // The weight of the table under it, a quick low knock.
    Buffer knock(static_cast<std::size_t>(samplesFor(0.06)));
    for (std::size_t n = 0; n < knock.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        knock[n] = static_cast<float>(std::exp(-t / 0.012) * std::sin(kTwoPi * 190 * t));
    }
    mixAt(s, knock, 0, 0.3);
    // The strike itself: a soft-edged tap, no brighter than the wood.
    Buffer tap = noiseBurst(0.015, 2.5, 41);
    lowPass(tap, 2400);
    lowPass(tap, 2400);
    mixAt(s, tap, 0, 1.2);
    s.resize(static_cast<std::size_t>(samplesFor(seconds)));
    return finish(std::move(s), kCueLufs);
}

Buffer brightChime() {
    Buffer s;
    mixAt(s, bell(midiFrequency(83), 1.3, 0.9), 0.0, 0.8);    // B5
    mixAt(s, bell(midiFrequency(88), 1.2, 0.9), 0.085, 1.0);  // E6
    s.resize(static_cast<std::size_t>(samplesFor(1.4)), 0.0f);
    reverb(s, 0.35, 0.8, 0.3);
    return finish(std::move(s), kEventLufs);
}

Buffer taikoCall() {
    const double seconds = 1.25;
    Buffer s(static_cast<std::size_t>(samplesFor(seconds)), 0.0f);
    double phase = 0, phase2 = 0;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double f = 62 + 40 * std::exp(-t / 0.035);
        phase += kTwoPi * f / kRate;
        phase2 += kTwoPi * f * 1.58 / kRate;
        s[n] = static_cast<float>(std::exp(-t / 0.22) * std::sin(phase) +
                                  0.35 * std::exp(-t / 0.08) * std::sin(phase2));
    }
    // The stick on the skin: its crack is what a small speaker carries.
    Buffer skin = noiseBurst(0.06, 12, 51);
    lowPass(skin, 1400);
    mixAt(s, skin, 0, 0.9);
    Buffer crack = noiseBurst(0.03, 5, 53);
    highPass(crack, 500);
    lowPass(crack, 2500);
    mixAt(s, crack, 0, 0.6);
    // The rising accent: three quick plucks up the scale and a bell on top.
    const Pluck bright{1.2, 0.8, 0.15};
    for (int i = 0; i < 3; ++i) {
        const int note = scaleNote(kYoScale, 69, 3 + i * 2);  // E5, A5, D6
        mixAt(s, pluck(midiFrequency(note), 0.7, bright, 52 + i), 0.2 + 0.075 * i, 0.55 + 0.1 * i);
    }
    mixAt(s, bell(midiFrequency(88), 0.8, 0.8), 0.43, 0.45);  // E6
    s.resize(static_cast<std::size_t>(samplesFor(seconds)));
    reverb(s, 0.25, 0.75, 0.35);
    return finish(std::move(s), kEventLufs);
}

// A phrase of plucked notes: (start seconds, MIDI note, level).
struct Note {
    double at;
    int note;
    double level;
};

Buffer phrase(std::initializer_list<Note> notes, const Pluck& shape, double seconds,
              std::uint64_t seed) {
    Buffer s;
    for (const Note& n : notes)
        mixAt(s, pluck(midiFrequency(n.note), std::max(0.4, seconds - n.at), shape, seed++), n.at,
              n.level);
    s.resize(static_cast<std::size_t>(samplesFor(seconds)), 0.0f);
    return s;
}

Buffer winPhrase() {
    const Pluck koto{1.6, 0.65, 0.17};
    Buffer s = phrase({{0.00, 69, 0.8},   // A4
                       {0.12, 71, 0.8},   // B4
                       {0.24, 74, 0.85},  // D5
                       {0.36, 76, 0.9},   // E5
                       {0.52, 78, 0.8},   // F sharp 5
                       {0.70, 81, 1.0},   // A5
                       {0.70, 57, 0.6},   // A3 under it
                       {0.70, 64, 0.5}},  // E4
                      koto, 2.0, 61);
    mixAt(s, bell(midiFrequency(81), 1.3, 0.7), 0.70, 0.35);
    s.resize(static_cast<std::size_t>(samplesFor(2.0)));
    reverb(s, 0.3, 0.8, 0.3);
    return finish(std::move(s), kEventLufs);
}

Buffer losePhrase() {
    const Pluck soft{1.4, 0.35, 0.22};
    // Falling slowly to the tonic on the table music's own notes, soft and
    // low: a sigh rather than a fanfare.
    Buffer s = phrase({{0.00, 76, 0.9},   // E5
                       {0.24, 74, 0.85},  // D5
                       {0.48, 71, 0.8},   // B4
                       {0.76, 69, 0.9},   // A4
                       {0.76, 57, 0.6}},  // A3
                      soft, 1.9, 71);
    mixAt(s, bell(midiFrequency(69), 1.2, 0.4), 0.76, 0.25);
    s.resize(static_cast<std::size_t>(samplesFor(1.9)));
    reverb(s, 0.3, 0.8, 0.4);
    return finish(std::move(s), kEventLufs);
}

}  // namespace

std::vector<Recipe> effectRecipes() {
    return {{"btn", buttonClick},  {"send", cardSend},     {"match", woodClack},
            {"mismatch", woodTok}, {"score", brightChime}, {"koikoi", taikoCall},
            {"win", winPhrase},    {"lose", losePhrase}};
}

}  // namespace koikoi::sound
