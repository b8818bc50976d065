#pragma once
// A picture of a sound for review (nobody can listen on a build machine):
// the level envelope on top, a log-frequency spectrogram below, as a PGM.
#include <string>

#include "Dsp.h"

namespace koikoi::sound {

bool writeSoundPicture(const std::string& file, const Buffer& samples);

}  // namespace koikoi::sound
