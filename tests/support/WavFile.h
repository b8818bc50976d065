#pragma once
// Reads the game's sound files back for the sound tests: 16-bit mono PCM WAV,
// checked chunk by chunk.
#include <filesystem>
#include <string>
#include <vector>

namespace koikoi::test {

struct Wav {
    std::string error;  // empty when the file is a valid 16-bit mono PCM WAV
    int rate = 0;
    std::vector<double> samples;  // -1 .. 1
};

std::string readBytes(const std::filesystem::path& file);
Wav readWav(const std::filesystem::path& file);

// ASSETS/sound/NAME.wav
std::filesystem::path soundFile(const std::filesystem::path& assets, const std::string& name);

}  // namespace koikoi::test
