#include "Repetition.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "Fft.h"

namespace koikoi::sound {

namespace {

constexpr int kFrameSize = 4096;
constexpr int kHop = 2048;                 // 46 ms
constexpr int kLowNote = 36, kNotes = 64;  // C2 .. D#7
constexpr double kWindowSeconds = 2.0;
// Correlation over a window above which it is heard as the same: a bar played
// again with the same notes reads about 0.88, the same accompaniment under
// another tune 0.80 to 0.85.
constexpr double kSameMaterial = 0.85;

// One frame per hop round the loop: semitone magnitudes, mean removed,
// scaled to unit length (a silent frame stays zero).
std::vector<std::vector<float>> pitchFrames(const Buffer& loop) {
    const std::size_t n = loop.size();
    const std::size_t count = n / kHop;
    std::vector<int> noteOfBin(kFrameSize / 2, -1);
    for (int bin = 1; bin < kFrameSize / 2; ++bin) {
        const double note =
            69 + 12 * std::log2(bin * static_cast<double>(kRate) / kFrameSize / 440);
        const int index = static_cast<int>(std::lround(note)) - kLowNote;
        if (index >= 0 && index < kNotes) noteOfBin[bin] = index;
    }
    std::vector<std::vector<float>> frames(count, std::vector<float>(kNotes, 0.0f));
    std::vector<std::complex<double>> spectrum(kFrameSize);
    for (std::size_t f = 0; f < count; ++f) {
        for (int i = 0; i < kFrameSize; ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFrameSize);
            spectrum[i] = window * loop[(f * kHop + i) % n];
        }
        fft(spectrum);
        std::vector<double> power(kNotes, 0.0);
        for (int bin = 1; bin < kFrameSize / 2; ++bin)
            if (noteOfBin[bin] >= 0) power[noteOfBin[bin]] += std::norm(spectrum[bin]);
        double mean = 0;
        for (double& p : power) {
            p = std::sqrt(std::sqrt(p));  // a fourth root: soft notes count as well as loud ones
            mean += p / kNotes;
        }
        double length = 0;
        for (double& p : power) {
            p -= mean;
            length += p * p;
        }
        length = std::sqrt(length);
        if (length > 1e-9)
            for (int k = 0; k < kNotes; ++k) frames[f][k] = static_cast<float>(power[k] / length);
    }
    return frames;
}

}  // namespace

Repetition measureRepetition(const Buffer& loop) {
    const auto frames = pitchFrames(loop);
    const std::size_t n = frames.size();
    const auto window = static_cast<std::size_t>(kWindowSeconds * kRate / kHop);
    Repetition result;
    if (n < 2 * window + 1) return result;

    // shortestLag[b]: the nearest earlier window (round the loop) that the
    // window at frame b repeats; the whole loop length at the latest.
    std::vector<std::size_t> shortestLag(n, n);
    std::vector<bool> repeated(n, false);
    std::vector<float> dots(n);
    for (std::size_t lag = window; lag + window <= n; ++lag) {
        for (std::size_t k = 0; k < n; ++k) {
            const auto& a = frames[k];
            const auto& b = frames[(k + lag) % n];
            float dot = 0;
            for (int i = 0; i < kNotes; ++i) dot += a[i] * b[i];
            dots[k] = dot;
        }
        double sum = 0;
        for (std::size_t j = 0; j < window; ++j) sum += dots[j];
        for (std::size_t k = 0; k < n; ++k) {
            if (sum / window > kSameMaterial) {
                repeated[k] = repeated[(k + lag) % n] = true;
                std::size_t& nearest = shortestLag[(k + lag) % n];
                nearest = std::min(nearest, lag);
            }
            sum += dots[(k + window) % n] - dots[k];
        }
    }
    // Walk twice round the loop; a stretch must start after the first
    // hearing of anything its window at b repeats.
    std::size_t start = 0, longest = 0;
    for (std::size_t b = 0; b < 2 * n; ++b) {
        const std::size_t lag = shortestLag[b % n];
        if (b >= lag) start = std::max(start, b - lag + 1);
        if (b >= start) longest = std::max(longest, b + window - start);
    }
    longest = std::min(longest, n);
    result.freshSeconds = static_cast<double>(longest) * kHop / kRate;
    result.repeatedShare =
        static_cast<double>(std::count(repeated.begin(), repeated.end(), true)) / n;
    return result;
}

}  // namespace koikoi::sound
