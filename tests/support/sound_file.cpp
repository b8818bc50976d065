/*
 * Reads a sound file as raw bytes or as samples decoded by the game's own Ogg reader.
 */
#include "support/sound_file.h"

#include <fstream>
#include <sstream>

#include "sound/Dsp.h"
#include "sound/Ogg.h"

namespace koikoi::test {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, just like an empty one.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

Sound readSound(const fs::path& file) {
    Sound sound;
    const auto decoded = sound::readOgg(file.string(), sound.error);
    // On failure the rate stays 0 and the samples empty.
    if (!decoded) return sound;
    sound.rate = sound::kRate;
    sound.samples.assign(decoded->begin(), decoded->end());
    return sound;
}

fs::path soundFile(const fs::path& assets, const std::string& name) {
    return assets / "sound" / (name + ".ogg");
}

}  // namespace koikoi::test
