#pragma once
// The generator's --report: one line per sound with what decides how it is
// heard in the game: length, loudness plain and through the phone model,
// true peak, and for a music loop its loudness range and how soon it repeats.
#include <string_view>

#include "Dsp.h"

namespace koikoi::sound {

void printReportHeader();
void printReportLine(std::string_view name, const Buffer& samples, bool loop);

}  // namespace koikoi::sound
