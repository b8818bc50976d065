/*
 * Prints a fixed-width text table to standard output, one row per sound under a two-line header of
 * names and units. Both header lines and the rows repeat the same column widths, so a width must
 * change in all of them together. The figures come from the loudness and repetition functions, and
 * nothing is kept between calls.
 */
#include "Report.h"

#include <cstdio>
#include <string>

#include "Loudness.h"
#include "Repetition.h"

namespace koikoi::sound {

void printReportHeader() {
    std::printf("%-10s %8s  %-5s %7s %7s  %7s  %6s %7s %6s\n", "sound", "length", "loud", "plain",
                "phone", "tpeak", "LRA", "fresh", "rep");
    std::printf("%-10s %8s  %-5s %7s %7s  %7s  %6s %7s %6s\n", "", "s", "", "LUFS", "LUFS", "dBTP",
                "LU", "s", "%");
}

// Loops by integrated loudness, effects by their loudest 100 ms ("max").
void printReportLine(std::string_view name, const Buffer& samples, bool loop) {
    const Buffer phone = throughPhone(samples, loop);
    const double plain = loop ? integratedLoudness(samples, true) : loudestLoudness(samples);
    const double onPhone = loop ? integratedLoudness(phone, true) : loudestLoudness(phone);
    // printf needs a terminated string, which a string_view does not promise, hence the temporary
    // copy.
    std::printf("%-10s %8.3f  %-5s %7.1f %7.1f  %7.2f", std::string(name).c_str(),
                static_cast<double>(samples.size()) / kRate, loop ? "int" : "max", plain, onPhone,
                truePeakDb(samples, loop));
    // An effect's row ends after the peak, leaving the last three columns blank.
    if (loop) {
        const Repetition repetition = measureRepetition(samples);
        std::printf("  %6.1f %7.1f %6.0f", loudnessRange(samples, true), repetition.freshSeconds,
                    100 * repetition.repeatedShare);
    }
    std::printf("\n");
}

}  // namespace koikoi::sound
