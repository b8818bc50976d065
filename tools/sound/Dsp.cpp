/*
 * Synthesises notes as buffers of float samples at kRate and shapes the result. pluck, bell and
 * flute each return a new buffer for one note, and mixAt adds such a buffer into a longer one at a
 * given time. The filters, reverb, compressLoop and normalise rework a buffer in place. Noise
 * comes from a Random seeded by the caller, so a repeated seed repeats the sound. BandPass and
 * Random carry state from call to call, so each voice needs its own.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace koikoi::sound {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Gain per step that falls by 60 dB over the given number of steps.
double sixtyDbFactor(double steps) {
    // Multiplying by this factor once per step reaches 0.001, which is -60 dB, after the given
    // steps; for 1000 steps it is about 0.9931. The floor of 1 avoids dividing by zero.
    return std::pow(0.001, 1.0 / std::max(steps, 1.0));
}
}  // namespace

std::uint64_t Random::next() {
    // This is SplitMix64: the state advances by an odd constant and relies on unsigned
    // wrap-around, so a seed of zero works too.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Random::uniform() {
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to at least 0 and
    // below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}
double Random::centred() {
    return uniform() * 2.0 - 1.0;
}

double midiFrequency(double note) {
    // Note 69 is 440 Hz and 12 steps double it, so 81 gives 880. Fractional notes are allowed.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void mixAt(Buffer& target, const Buffer& source, double seconds, double gain) {
    // A negative time is moved to the start; a source that runs past the end lengthens the target
    // with silence first.
    const auto start = static_cast<std::size_t>(std::max(0, samplesFor(seconds)));
    if (target.size() < start + source.size()) target.resize(start + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i)
        target[start + i] += static_cast<float>(source[i] * gain);
}

Buffer pluck(double frequency, double seconds, const Pluck& shape, std::uint64_t seed) {
    const int total = samplesFor(seconds);
    Buffer out(static_cast<std::size_t>(total), 0.0f);
    // Loop delay in samples; the two-point average adds half a sample.
    const double delay = kRate / frequency - 0.5;
    // The extra 2 keeps the first delayed reads inside the burst. At a rate of 44100 and 440 Hz
    // the delay is 99.73 and the length 102, so the loop starts by reading near 2.27 and 1.27.
    const int length = static_cast<int>(std::ceil(delay)) + 2;

    // The excitation: filtered noise with a pick-position notch, zero mean.
    Random random(seed);
    std::vector<double> burst(static_cast<std::size_t>(length));
    // Brightness 0 to 1 maps to 0.08 to 0.93; a small factor follows the noise slowly and gives a
    // duller burst.
    const double smooth = 0.08 + 0.85 * shape.brightness;
    double state = 0;
    for (double& v : burst) {
        state += smooth * (random.centred() - state);
        v = state;
    }
    const int pickOffset = std::max(1, static_cast<int>(shape.pick * length));
    // Runs from the end down so that each subtraction uses a value not yet changed. An offset of 0
    // would cancel the burst, hence the minimum of 1.
    for (int i = length - 1; i >= pickOffset; --i) burst[i] -= burst[i - pickOffset];
    double mean = 0, largest = 1e-9;
    for (double v : burst) mean += v / length;
    // Removes the mean and finds the peak in one pass. An offset would linger, as the averaging in
    // the loop does not weaken it.
    for (double& v : burst) largest = std::max(largest, std::abs(v -= mean));
    for (int i = 0; i < std::min(length, total); ++i)
        out[i] = static_cast<float>(burst[i] / largest);

    // One pass round the loop lasts one period, so decay * frequency counts the passes in decay
    // seconds: 2 s at 220 Hz is 440.
    const double loss = sixtyDbFactor(shape.decay * frequency);
    const auto at = [&](double position) {
        const int i = static_cast<int>(std::floor(position));
        const double f = position - i;
        const double a = i >= 0 ? out[i] : 0.0;
        const double b = i + 1 >= 0 ? out[i + 1] : 0.0;
        return a + (b - a) * f;
    };
    // Each sample averages two neighbours from one period back, so high harmonics fade faster than
    // low ones. It must run forwards, as it reads its own earlier output.
    for (int n = length; n < total; ++n) {
        const double back = n - delay;
        out[n] = static_cast<float>(loss * 0.5 * (at(back) + at(back - 1.0)));
    }
    fadeEnds(out, 1.0, 60.0);
    return out;
}

Buffer bell(double frequency, double seconds, double brightness) {
    struct Partial {
        double ratio, level, decay;
    };
    // A small bowl-like bell: the hum, the strike note and inharmonic overtones.
    static constexpr std::array<Partial, 6> kPartials{{
        {1.0, 1.0, 1.0},
        {2.005, 0.45, 0.62},
        {2.76, 0.50, 0.42},
        {4.07, 0.22, 0.30},
        {5.40, 0.16, 0.21},
        {8.93, 0.07, 0.12},
    }};
    const int total = samplesFor(seconds);
    Buffer out(static_cast<std::size_t>(total), 0.0f);
    for (const Partial& p : kPartials) {
        const double f = frequency * p.ratio;
        // Skips partials close to or above half the sample rate, which would fold back as false
        // tones.
        if (f > kRate * 0.45) continue;
        // Brightness scales the overtones; the fundamental keeps its level.
        const double level = p.level * (p.ratio > 1.5 ? brightness : 1.0);
        // A partial's decay is a fraction of the note: the one at 2.76 has lost 60 dB after 42% of
        // it.
        const double perSample = sixtyDbFactor(p.decay * seconds * kRate);
        const double step = kTwoPi * f / kRate;
        double gain = level;
        for (int n = 0; n < total; ++n) {
            out[n] += static_cast<float>(gain * std::sin(step * n));
            gain *= perSample;
        }
    }
    const int attack = samplesFor(0.003);
    // Without this 3 ms raised-cosine rise the partials would start too abruptly. fadeEnds then
    // needs to treat just the tail.
    for (int n = 0; n < std::min(attack, total); ++n)
        out[n] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * n / attack));
    fadeEnds(out, 0.0, 30.0);
    return out;
}

Buffer flute(double frequency, double seconds, std::uint64_t seed) {
    const double release = 0.3;
    // The result outlasts the requested time by the 0.3 s release.
    const int total = samplesFor(seconds + release);
    const int held = samplesFor(seconds);
    Buffer out(static_cast<std::size_t>(total), 0.0f);
    Random random(seed);
    BandPass breath;
    double phase = 0;
    for (int n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) / kRate;
        const double swell = std::min(1.0, t / 0.14);
        double envelope =
            std::sin(0.5 * std::numbers::pi * swell) * (1.0 - 0.15 * std::min(1.0, t / 3.0));
        if (n >= held) envelope *= std::max(0.0, 1.0 - (t - seconds) / release);
        // Vibrato starts at 0.35 s and reaches its full 0.35% depth at 0.85 s.
        const double vibratoDepth = 0.0035 * std::clamp((t - 0.35) / 0.5, 0.0, 1.0);
        const double f = frequency * (1.0 + vibratoDepth * std::sin(kTwoPi * 5.2 * t));
        // Summing the phase keeps the wave continuous while the vibrato changes the frequency.
        phase += kTwoPi * f / kRate;
        const double tone =
            std::sin(phase) + 0.22 * std::sin(2 * phase) + 0.07 * std::sin(3 * phase);
        // Extra breath noise at the onset, falling to about a third every 50 ms.
        const double chiff = 0.25 * std::exp(-t / 0.05);
        const double air =
            breath.process(static_cast<float>(random.centred()), frequency * 2.0, 3.0);
        out[n] = static_cast<float>(envelope * (tone + (0.05 + chiff) * air * 3.0));
    }
    return out;
}

void lowPass(Buffer& buffer, double cutoff) {
    const double a = 1.0 - std::exp(-kTwoPi * cutoff / kRate);
    double y = 0;
    for (float& s : buffer) s = static_cast<float>(y += a * (s - y));
}

void highPass(Buffer& buffer, double cutoff) {
    const double a = std::exp(-kTwoPi * cutoff / kRate);
    double x1 = 0, y = 0;
    for (float& s : buffer) {
        y = a * (y + s - x1);
        // The input must be saved before s is overwritten, because the next step needs the
        // unfiltered value.
        x1 = s;
        s = static_cast<float>(y);
    }
}

float BandPass::process(float input, double centre, double q) {
    // Coefficients are worked out on each call, so the centre may move from sample to sample; the
    // clamp keeps it below half the rate.
    const double w = kTwoPi * std::clamp(centre, 20.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double y =
        (alpha * input - alpha * x2_ + 2.0 * std::cos(w) * y1_ - (1.0 - alpha) * y2_) / a0;
    // The older values must be shifted before the newer ones replace them.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

void reverb(Buffer& buffer, double wet, double room, double damping) {
    // Unequal lengths keep the echoes from piling up at the same moments. They are in samples, so
    // their times depend on the rate.
    static constexpr std::array<int, 6> kCombs{1116, 1188, 1277, 1356, 1422, 1491};
    static constexpr std::array<int, 3> kAllPasses{556, 441, 341};
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        double filtered = 0;
    };
    std::vector<Comb> combs;
    for (int length : kCombs) combs.push_back({std::vector<float>(length, 0.0f)});
    std::vector<std::vector<float>> allPasses;
    std::vector<std::size_t> allPassAt(kAllPasses.size(), 0);
    for (int length : kAllPasses) allPasses.emplace_back(length, 0.0f);

    for (float& sample : buffer) {
        const double input = sample * 0.2;
        double sum = 0;
        for (Comb& c : combs) {
            const double delayed = c.line[c.at];
            // Damping dulls each repeat. The loop gain is room, which must stay below 1 or the
            // echoes would not die away.
            c.filtered = delayed * (1.0 - damping) + c.filtered * damping;
            c.line[c.at] = static_cast<float>(input + c.filtered * room);
            c.at = (c.at + 1) % c.line.size();
            sum += delayed;
        }
        for (std::size_t k = 0; k < allPasses.size(); ++k) {
            auto& line = allPasses[k];
            const double delayed = line[allPassAt[k]];
            line[allPassAt[k]] = static_cast<float>(sum + delayed * 0.5);
            allPassAt[k] = (allPassAt[k] + 1) % line.size();
            sum = delayed - sum;
        }
        // The dry signal stays at full level, and the buffer is not lengthened: the tail is cut
        // unless silence follows the sound.
        sample = static_cast<float>(sample + wet * sum);
    }
}

void compressLoop(Buffer& buffer, double thresholdDb, double ratio) {
    const double threshold = std::pow(10.0, thresholdDb / 20.0);
    // Catches peaks at once (a pluck's attack is a single sharp edge) and lets go slowly.
    const double release = std::exp(-1.0 / (0.15 * kRate));
    double envelope = 0;
    const auto follow = [&](float s) {
        envelope = std::max(static_cast<double>(std::abs(s)), envelope * release);
    };
    // This pass changes no samples. It carries the level from the end into the start, so the gain
    // does not jump where the loop repeats.
    for (float s : buffer) follow(s);  // warm up round the loop
    for (float& s : buffer) {
        follow(s);
        // With ratio 4 and an envelope twice the threshold the gain is 2^-0.75, about 0.59: 6 dB
        // over becomes 1.5 dB.
        if (envelope > threshold)
            s = static_cast<float>(s * std::pow(envelope / threshold, 1.0 / ratio - 1.0));
    }
}

double peak(const Buffer& buffer) {
    double largest = 0;
    for (float s : buffer) largest = std::max(largest, static_cast<double>(std::abs(s)));
    return largest;
}

void normalise(Buffer& buffer, double peakDb) {
    const double largest = peak(buffer);
    // Silence is left as it is, which also avoids dividing by zero.
    if (largest <= 0) return;
    const double gain = std::pow(10.0, peakDb / 20.0) / largest;
    for (float& s : buffer) s = static_cast<float>(s * gain);
}

void fadeEnds(Buffer& buffer, double inMs, double outMs) {
    const int n = static_cast<int>(buffer.size());
    // Fades are limited to the buffer's length; on a short buffer they overlap and multiply. A
    // length of 0 skips the loop, and so the division.
    const int in = std::min(n, samplesFor(inMs / 1000.0));
    const int out = std::min(n, samplesFor(outMs / 1000.0));
    for (int i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
    for (int i = 0; i < out; ++i) buffer[n - 1 - i] *= static_cast<float>(i) / out;
}

}  // namespace koikoi::sound
