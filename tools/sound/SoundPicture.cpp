/*
 * Draws a sound as a greyscale image, stepping through the samples one pixel column at a time.
 * Each column gets a peak bar in the top 80 rows and the spectrum around the same moment in the
 * 300 rows below. All pixels gather in one row-major buffer, written out after the last column.
 */
#include "SoundPicture.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>

#include "Fft.h"

namespace koikoi::sound {

namespace {

constexpr int kSize = 4096;  // FFT length: 10.8 Hz bins
constexpr int kHeight = 300;
constexpr int kEnvelope = 80;
constexpr double kLow = 50, kHigh = 12000;

}  // namespace

bool writeSoundPicture(const std::string& file, const Buffer& samples) {
    // 102400 samples give 400 columns with a hop of 256; 1024000 would give 4000, so they are held
    // to 1600 with a hop of 640.
    const int width = std::clamp(static_cast<int>(samples.size() / 256), 200, 1600);
    const double hop = static_cast<double>(samples.size()) / width;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * (kHeight + kEnvelope), 0);
    std::vector<std::complex<double>> frame(kSize);
    for (int x = 0; x < width; ++x) {
        const auto centre = static_cast<long>(x * hop);
        double largest = 0;
        for (int i = 0; i < kSize; ++i) {
            const long at = centre - kSize / 2 + i;
            // Frames near either end reach outside the sound and read silence there.
            const double s = at >= 0 && at < static_cast<long>(samples.size()) ? samples[at] : 0.0;
            const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kSize);
            frame[i] = s * window;
        }
        // The extra sample covers a fractional hop, so no peak falls between two columns.
        for (long i = centre;
             i < std::min<long>(centre + static_cast<long>(hop) + 1, samples.size()); ++i)
            largest = std::max(largest, static_cast<double>(std::abs(samples[i])));
        const int bar = static_cast<int>(largest * (kEnvelope - 1));
        for (int y = 0; y < bar; ++y) pixels[(kEnvelope - 1 - y) * width + x] = 255;
        fft(frame);
        for (int y = 0; y < kHeight; ++y) {
            // Equal steps down are equal frequency ratios, from 12000 Hz at row 0 to 50 Hz at row
            // 299.
            const double f =
                kLow * std::pow(kHigh / kLow, 1.0 - static_cast<double>(y) / (kHeight - 1));
            const auto bin = static_cast<std::size_t>(f * kSize / kRate);
            // The window averages one half, so a full-scale sine centred on a bin peaks near kSize
            // / 4 and reads about 0 dB.
            const double magnitude = std::abs(frame[bin]) / (kSize / 4.0);
            const double level = 20 * std::log10(std::max(magnitude, 1e-9));  // dBFS-ish
            // Black at -90 dB and below, white from -10 dB up; -50 dB gives 0.5.
            const double shade = std::clamp((level + 90.0) / 80.0, 0.0, 1.0);
            pixels[static_cast<std::size_t>(kEnvelope + y) * width + x] =
                static_cast<unsigned char>(shade * 255);
        }
    }
    std::ofstream out(file, std::ios::binary);
    out << "P5\n" << width << " " << kHeight + kEnvelope << "\n255\n";
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size()));
    return static_cast<bool>(out);
}

}  // namespace koikoi::sound
