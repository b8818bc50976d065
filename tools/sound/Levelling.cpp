#include "Levelling.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "Loudness.h"
#include "Ogg.h"

namespace koikoi::sound {

namespace {

double gainOf(double db) {
    return std::pow(10.0, db / 20);
}

void scale(Buffer& buffer, double db) {
    const double g = gainOf(db);
    for (float& s : buffer) s = static_cast<float>(s * g);
}

// Brings a sound to a loudness with its true peak under the ceiling: gain,
// limit, measure, correct the gain until the loudness is right (limiting
// takes a little of it away); then, if peaks reconstructed between the
// samples still stand over the ceiling, the limiter's ceiling drops by as
// much and it goes again.
template <typename Measure>
void level(Buffer& buffer, double targetLufs, double truePeakCeiling, bool loop, Measure loudness) {
    const Buffer original = buffer;
    double gainDb = targetLufs - loudness(original);
    double ceilingDb = truePeakCeiling - 0.3;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Each dB of gain adds less than a dB of loudness once the limiter
        // works; the slope between the last two tries finds the gain sooner.
        double lastGain = 0, lastLoudness = 0;
        for (int round = 0; round < 6; ++round) {
            buffer = original;
            scale(buffer, gainDb);
            limitPeaks(buffer, ceilingDb, loop);
            const double reached = loudness(buffer);
            const double error = targetLufs - reached;
            if (std::abs(error) < 0.05) break;
            double slope = 1.0;
            if (round > 0 && gainDb != lastGain)
                slope = std::clamp((reached - lastLoudness) / (gainDb - lastGain), 0.2, 1.0);
            lastGain = gainDb;
            lastLoudness = reached;
            gainDb += error / slope;
        }
        const double over = truePeakDb(buffer, loop) - truePeakCeiling;
        if (over <= 0) return;
        ceilingDb -= over + 0.05;
    }
}

}  // namespace

double effectLoudness(const Buffer& effect) {
    return 0.5 * (loudestLoudness(effect) + loudestLoudness(throughPhone(effect, false)));
}

void levelEffect(Buffer& effect, double targetLufs) {
    level(effect, targetLufs, kTruePeakCeiling - kCodingPeakMargin, false, effectLoudness);
}

void levelLoop(Buffer& loop, double targetLufs) {
    level(loop, targetLufs, kMusicPeakCeiling - kCodingPeakMargin, true,
          [](const Buffer& b) { return integratedLoudness(b, true); });
}

void limitPeaks(Buffer& buffer, double ceilingDb, bool loop) {
    const std::size_t n = buffer.size();
    const double ceiling = gainOf(ceilingDb);
    if (n == 0 || peak(buffer) <= ceiling) return;
    const auto ahead = static_cast<std::size_t>(samplesFor(0.0015));
    // A loop is limited as played: a copy of its end goes before it and of
    // its start after it, so the gain runs on across the join.
    const std::size_t lead = loop ? std::min(n, static_cast<std::size_t>(kRate)) : 0;
    const std::size_t width = lead + n + 2 * ahead;
    const std::size_t offset =
        n - (lead + ahead) % n;  // extended index i is sample (i + offset) % n
    const auto source = [&](std::size_t i) -> double {
        if (loop) {
            std::size_t at = i + offset;
            while (at >= n) at -= n;
            return buffer[at];
        }
        return i >= ahead && i - ahead < n ? buffer[i - ahead] : 0.0;
    };
    // The gain each sample needs; then the least of it within `ahead` either
    // side (a sliding minimum); then that averaged over the `ahead` samples
    // before: at a peak every term of the average is at most the peak's own
    // gain, so the peak lands on the ceiling and the gain moves smoothly.
    std::vector<float> need(width);
    for (std::size_t i = 0; i < width; ++i) {
        const double a = std::abs(source(i));
        need[i] = static_cast<float>(a > ceiling ? ceiling / a : 1.0);
    }
    std::vector<float> held(width, 1.0f);
    std::deque<std::size_t> window;  // indices of rising need: the front is the least
    for (std::size_t i = 0; i < width; ++i) {
        while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
        window.push_back(i);
        if (window.front() + 2 * ahead < i) window.pop_front();
        if (i >= ahead) held[i - ahead] = need[window.front()];
    }
    const double recover = 1.0 - std::exp(-1.0 / (0.05 * kRate));
    double gain = 1.0, sum = static_cast<double>(ahead + 1);
    for (std::size_t i = 0; i < width; ++i) {
        sum += held[i] - (i > ahead ? held[i - ahead - 1] : 1.0);
        gain = std::min(sum / static_cast<double>(ahead + 1), gain + (1.0 - gain) * recover);
        const long at = static_cast<long>(i) - static_cast<long>(lead + ahead);
        if (at >= 0 && at < static_cast<long>(n))
            buffer[static_cast<std::size_t>(at)] =
                static_cast<float>(buffer[static_cast<std::size_t>(at)] * gain);
    }
}

}  // namespace koikoi::sound
