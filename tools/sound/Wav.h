#pragma once
// Writes a sound as a 16-bit mono PCM WAV file, the format every SDL audio
// loader reads.
#include <string>

#include "Dsp.h"

namespace koikoi::sound {

// Rounds to 16 bits (clamping, though normalised sounds never reach full
// scale); false when the file cannot be written.
bool writeWav(const std::string& file, const Buffer& samples);

}  // namespace koikoi::sound
