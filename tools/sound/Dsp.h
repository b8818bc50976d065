#pragma once
// The building blocks of the game's synthesised sounds: a seeded noise
// source, a plucked string (Karplus–Strong), a soft bell, a breathy flute,
// simple filters and a small room reverb. Everything is deterministic: the
// same calls give the same samples on every run.
#include <cstdint>
#include <vector>

namespace koikoi::sound {

inline constexpr int kRate = 44100;
using Buffer = std::vector<float>;

inline int samplesFor(double seconds) {
    return static_cast<int>(seconds * kRate + 0.5);
}

// splitmix64: small, fast and the same everywhere (no std:: distributions,
// whose results differ between library versions).
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();  // [0, 1)
    double centred();  // [-1, 1)

  private:
    std::uint64_t state_;
};

// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
double midiFrequency(double note);

// Adds source into target starting at a time, growing target when needed.
void mixAt(Buffer& target, const Buffer& source, double seconds, double gain = 1.0);

// A plucked string. decay: seconds to fall by 60 dB at the fundamental;
// brightness 0..1 shapes the pluck (soft finger to hard plectrum); pick 0..0.5
// is where along the string it is plucked (smaller: thinner, more nasal).
struct Pluck {
    double decay = 2.0;
    double brightness = 0.6;
    double pick = 0.18;
};
Buffer pluck(double frequency, double seconds, const Pluck& shape, std::uint64_t seed);

// A small soft bell: inharmonic partials, each decaying at its own rate.
Buffer bell(double frequency, double seconds, double brightness);

// A breathy flute: a few harmonics with a slow swell, late vibrato and a
// little breath noise. seconds is the held length; the release follows it.
Buffer flute(double frequency, double seconds, std::uint64_t seed);

// One-pole low-pass in place (cutoff in Hz).
void lowPass(Buffer& buffer, double cutoff);
// One-pole high-pass in place.
void highPass(Buffer& buffer, double cutoff);

// A resonant band-pass (biquad) whose centre can move sample by sample.
class BandPass {
  public:
    float process(float input, double centre, double q);

  private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Mono room reverb (parallel damped combs into series all-passes). wet is the
// level of the reverberated signal added to the dry one.
void reverb(Buffer& buffer, double wet, double room, double damping);

// Evens out the level of a loop: above the threshold (dBFS) the level rises
// only 1/ratio as fast. The detector first runs once round the loop, so the
// gain at its start continues the gain at its end and the join stays seamless.
void compressLoop(Buffer& buffer, double thresholdDb, double ratio);

// Largest absolute sample value.
double peak(const Buffer& buffer);
// Scales the buffer so its peak is at the given level in dBFS.
void normalise(Buffer& buffer, double peakDb);
// Linear fades at both ends (milliseconds), against clicks.
void fadeEnds(Buffer& buffer, double inMs, double outMs);

}  // namespace koikoi::sound
