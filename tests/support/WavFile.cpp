/*
 * Parses a WAV file held in memory, walking its chunks from byte 12, just after the RIFF/WAVE
 * header. Problems are reported in Wav::error instead of being thrown. Some end the parse at once,
 * while others only set the text and let the walk go on, so samples can be present beside an
 * error.
 */
#include "support/WavFile.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace koikoi::test {

namespace fs = std::filesystem;

namespace {
// Little-endian: the loop starts at the highest byte, so 44 AC (hex) becomes 0xAC44, which is
// 44100.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
}  // namespace

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

Wav readWav(const fs::path& file) {
    Wav wav;
    const std::string b = readBytes(file);
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
        wav.error = "no RIFF/WAVE header";
        return wav;
    }
    if (le(b, 4, 4) + 8 != b.size()) wav.error = "RIFF size does not match the file";
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const std::size_t size = le(b, at + 4, 4);
        if (at + 8 + size > b.size()) {
            wav.error = "chunk " + id + " runs past the end";
            return wav;
        }
        if (id == "fmt ") {
            // Format tag 1 is PCM; the channel count must be 1 and the sample width 16 bits.
            haveFormat = size >= 16 && le(b, at + 8, 2) == 1 && le(b, at + 10, 2) == 1 &&
                         le(b, at + 22, 2) == 16;
            wav.rate = static_cast<int>(le(b, at + 12, 4));
            if (!haveFormat) wav.error = "not 16-bit mono PCM";
        } else if (id == "data") {
            if (!haveFormat) wav.error = "data before format";
            for (std::size_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)) / 32768.0);
        }
        // Chunks are padded to an even length, so a 5-byte chunk advances 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    if (wav.samples.empty() && wav.error.empty()) wav.error = "no samples";
    return wav;
}

fs::path soundFile(const fs::path& assets, const std::string& name) {
    return assets / "sound" / (name + ".wav");
}

}  // namespace koikoi::test
