#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace koikoi::sound {

namespace {

constexpr double kPi = std::numbers::pi;

double lufs(double meanSquare) {
    return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : kSilentLufs;
}

// A second-order Butterworth high-pass.
Biquad butterworthHighPass(double cutoff) {
    const double w = 2 * kPi * cutoff / kRate;
    const double alpha = std::sin(w) / std::sqrt(2.0);
    const double a0 = 1 + alpha;
    const double c = std::cos(w);
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Sums of the K-weighted squares, so the mean square of any stretch is two
// look-ups. A loop's start is laid out again after its end, as far as the
// longest stretch measured (3 s), so stretches may run across the join.
class Energy {
  public:
    Energy(const Buffer& buffer, bool loop) : size_(buffer.size()) {
        Buffer weighted = buffer;
        filter(weighted, kWeightingShelf(), loop);
        filter(weighted, kWeightingHighPass(), loop);
        const std::size_t length = size_ + (loop ? std::min(size_, kLongest) : 0);
        sums_.assign(length + 1, 0.0);
        for (std::size_t i = 0; i < length; ++i) {
            const double s = weighted[i % size_];
            sums_[i + 1] = sums_[i] + s * s;
        }
    }
    std::size_t size() const { return size_; }
    double meanSquare(std::size_t from, std::size_t length) const {
        const std::size_t to = std::min(from + length, sums_.size() - 1);
        return to > from ? (sums_[to] - sums_[from]) / static_cast<double>(length) : 0.0;
    }

  private:
    static constexpr std::size_t kLongest = 3 * kRate;
    std::size_t size_;
    std::vector<double> sums_;
};

// Mean squares of blocks of the given length every hop; a loop's blocks start
// anywhere round it, a one-shot's lie within it (a sound shorter than a block
// gives one block over its whole length).
std::vector<double> blocks(const Energy& energy, bool loop, double seconds, double hopSeconds) {
    const auto length = static_cast<std::size_t>(samplesFor(seconds));
    const auto hop = static_cast<std::size_t>(samplesFor(hopSeconds));
    std::vector<double> out;
    if (!loop && energy.size() <= length) {
        out.push_back(energy.meanSquare(0, energy.size()));
        return out;
    }
    const std::size_t starts = loop ? energy.size() : energy.size() - length + 1;
    for (std::size_t at = 0; at < starts; at += hop) out.push_back(energy.meanSquare(at, length));
    return out;
}

// Blocks above the absolute gate and within `relative` LU of their power mean.
std::vector<double> gated(const std::vector<double>& blockPowers, double relative) {
    const double absolute = std::pow(10.0, (-70 + 0.691) / 10);
    std::vector<double> kept;
    double sum = 0;
    for (double p : blockPowers)
        if (p > absolute) {
            kept.push_back(p);
            sum += p;
        }
    if (kept.empty()) return kept;
    const double threshold = sum / kept.size() * std::pow(10.0, -relative / 10);
    std::erase_if(kept, [&](double p) { return p <= threshold; });
    return kept;
}

}  // namespace

// The K-weighting sections from their analogue prototypes (a high shelf of
// +4 dB from about 1.7 kHz and a 38 Hz high-pass), at the generator's rate.
Biquad kWeightingShelf() {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(kPi * f0 / kRate);
    const double vh = std::pow(10.0, gainDb / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

Biquad kWeightingHighPass() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(kPi * f0 / kRate);
    const double a0 = 1 + k / q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

void filter(Buffer& buffer, const Biquad& f, bool loop) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const auto step = [&](double x) {
        const double y = f.b0 * x + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    };
    if (loop) {
        const std::size_t warm = std::min(buffer.size(), static_cast<std::size_t>(kRate));
        for (std::size_t i = buffer.size() - warm; i < buffer.size(); ++i) step(buffer[i]);
    }
    for (float& s : buffer) s = static_cast<float>(step(s));
}

Buffer throughPhone(Buffer buffer, bool loop) {
    const Biquad speaker = butterworthHighPass(400);
    filter(buffer, speaker, loop);
    filter(buffer, speaker, loop);
    return buffer;
}

double integratedLoudness(const Buffer& buffer, bool loop) {
    const std::vector<double> kept = gated(blocks(Energy(buffer, loop), loop, 0.4, 0.1), 10);
    if (kept.empty()) return kSilentLufs;
    double sum = 0;
    for (double p : kept) sum += p;
    return lufs(sum / kept.size());
}

double loudnessRange(const Buffer& buffer, bool loop) {
    std::vector<double> kept = gated(blocks(Energy(buffer, loop), loop, 3.0, 0.1), 20);
    if (kept.size() < 2) return 0;
    std::sort(kept.begin(), kept.end());
    const auto at = [&](double fraction) {
        return lufs(kept[static_cast<std::size_t>(std::lround(fraction * (kept.size() - 1)))]);
    };
    return at(0.95) - at(0.10);
}

double loudestLoudness(const Buffer& buffer, double seconds) {
    double loudest = 0;
    for (double p : blocks(Energy(buffer, false), false, seconds, 0.005))
        loudest = std::max(loudest, p);
    return lufs(loudest);
}

double truePeakDb(const Buffer& buffer, bool loop) {
    // Windowed-sinc interpolation at the three points between each pair of
    // samples: 12 samples each side, Blackman window.
    constexpr int kOver = 4, kSide = 12;
    double taps[kOver][2 * kSide];
    for (int phase = 1; phase < kOver; ++phase)
        for (int k = -kSide + 1; k <= kSide; ++k) {
            const double x = k - static_cast<double>(phase) / kOver;  // distance from the point
            const double sinc = std::sin(kPi * x) / (kPi * x);
            const double u = (x + kSide) / (2.0 * kSide);
            const double window = 0.42 - 0.5 * std::cos(2 * kPi * u) + 0.08 * std::cos(4 * kPi * u);
            taps[phase][k + kSide - 1] = sinc * window;
        }
    // The samples with kSide more on each side: silence, or the loop's other end.
    const std::size_t n = buffer.size();
    std::vector<double> padded(n + 2 * kSide, 0.0);
    for (std::size_t i = 0; i < padded.size(); ++i) {
        const long at = static_cast<long>(i) - kSide;
        if (at >= 0 && at < static_cast<long>(n))
            padded[i] = buffer[static_cast<std::size_t>(at)];
        else if (loop && n > 0)
            padded[i] = buffer[static_cast<std::size_t>((at + static_cast<long>(n) * 2) %
                                                        static_cast<long>(n))];
    }
    double largest = peak(buffer);
    for (std::size_t i = 0; i < n; ++i)
        for (int phase = 1; phase < kOver; ++phase) {
            double v = 0;
            for (int k = 0; k < 2 * kSide; ++k) v += taps[phase][k] * padded[i + 1 + k];
            largest = std::max(largest, std::abs(v));
        }
    return largest > 0 ? 20 * std::log10(largest) : kSilentLufs;
}

}  // namespace koikoi::sound
