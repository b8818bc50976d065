/*
 * Prints the report as a fixed-width table, a two-line header and then one line per sound. Each
 * line is built up in stages: the columns every sound has, then those for loops, then the coding
 * columns when a synthesised original of equal length is given. The measuring itself is left to
 * the loudness and repetition functions.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "Loudness.h"
#include "Repetition.h"

namespace koikoi::sound {

void printReportHeader() {
    // The widths here match those in printReportLine, so change them together.
    std::printf("%-10s %8s  %-5s %7s %7s  %7s  %6s %7s %6s  %6s %6s\n", "sound", "length", "loud", "plain",
                "phone", "tpeak", "LRA", "fresh", "rep", "noise", "hf8k");
    std::printf("%-10s %8s  %-5s %7s %7s  %7s  %6s %7s %6s  %6s %6s\n", "", "s", "", "LUFS", "LUFS", "dBTP",
                "LU", "s", "%", "LU", "dB");
}

namespace {

// The mean square of what lies above 8 kHz (two 8 kHz high-passes).
double highBandPower(Buffer buffer) {
    highPass(buffer, 8000);
    highPass(buffer, 8000);
    double sum = 0;
    for (float s : buffer) sum += static_cast<double>(s) * s;
    return sum / static_cast<double>(std::max<std::size_t>(buffer.size(), 1));
}

}  // namespace

// Loops by integrated loudness, effects by their loudest 100 ms ("max").
void printReportLine(std::string_view name, const Buffer& samples, bool loop, const Buffer* original) {
    const Buffer phone = throughPhone(samples, loop);
    const double plain = loop ? integratedLoudness(samples, true) : loudestLoudness(samples);
    const double onPhone = loop ? integratedLoudness(phone, true) : loudestLoudness(phone);
    // A string_view need not end in a zero, which %s relies on, hence the std::string.
    std::printf("%-10s %8.3f  %-5s %7.1f %7.1f  %7.2f", std::string(name).c_str(),
                static_cast<double>(samples.size()) / kRate, loop ? "int" : "max", plain, onPhone,
                truePeakDb(samples, loop));
    if (loop) {
        const Repetition repetition = measureRepetition(samples);
        std::printf("  %6.1f %7.1f %6.0f", loudnessRange(samples, true), repetition.freshSeconds,
                    100 * repetition.repeatedShare);
        // Subtracting sample by sample needs equal lengths; otherwise both counts are printed
        // instead.
        if (original && original->size() == samples.size()) {
            // The coding's noise: the decoded loop less the synthesised one,
            // sample by sample (Vorbis decodes sample-aligned), against the music.
            Buffer noise(samples.size());
            for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = samples[i] - (*original)[i];
            // Noise at -45 LUFS against music at -21 prints -24: the lower, the better hidden.
            const double below = integratedLoudness(noise, true) - integratedLoudness(*original, true);
            // A ratio of powers, so 0 dB means the band is unchanged and half the power reads
            // about -3.
            const double band = 10 * std::log10(highBandPower(samples) / highBandPower(*original));
            std::printf("  %6.1f %6.2f", below, band);
        } else if (original) {
            std::printf("  decoded %zu samples of %zu", samples.size(), original->size());
        }
    }
    std::printf("\n");
}

}  // namespace koikoi::sound
