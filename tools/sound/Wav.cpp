/*
 * Writes a 44-byte header and then the samples, each rounded to 16 bits. The sizes in the header
 * are worked out from the sample count beforehand, so the file is written straight through without
 * seeking back.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace koikoi::sound {

namespace {
void put32(std::ofstream& out, std::uint32_t v) {
    // Shifting puts the lowest byte first whatever the machine's own byte order, as RIFF requires.
    const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                           static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
    out.write(bytes, 4);
}
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
}  // namespace

bool writeWav(const std::string& file, const Buffer& samples) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The 36 counts the header bytes after this field: 4 + 24 + 8.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // 0.5 becomes 16384, and -1.0 becomes -32767.
        const long v = std::lround(std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    // Flushing first lets a failure on still-buffered data reach the result.
    return static_cast<bool>(out.flush());
}

}  // namespace koikoi::sound
