#pragma once
// The generator's --report: one line per sound with what decides how it is
// heard in the game: length, loudness plain and through the phone model,
// true peak, and for a music loop its loudness range, how soon it repeats and
// what its coding changed (the noise it added, the band above 8 kHz).
#include <string_view>

#include "Dsp.h"

namespace koikoi::sound {

void printReportHeader();
// original: for a loop shipped coded, the synthesised samples it was coded
// from, to show what the coding changed.
void printReportLine(std::string_view name, const Buffer& samples, bool loop, const Buffer* original = nullptr);

}  // namespace koikoi::sound
