#pragma once
// Reads the game's sound files back for the sound tests, decoded as the game
// plays them (Ogg Vorbis through libvorbisfile).
#include <filesystem>
#include <string>
#include <vector>

namespace koikoi::test {

struct Sound {
    std::string error;  // empty when the file is a mono 44.1 kHz Ogg Vorbis file
    int rate = 0;
    std::vector<double> samples;  // -1 .. 1
};

std::string readBytes(const std::filesystem::path& file);
Sound readSound(const std::filesystem::path& file);

// ASSETS/sound/NAME.ogg
std::filesystem::path soundFile(const std::filesystem::path& assets, const std::string& name);

}  // namespace koikoi::test
