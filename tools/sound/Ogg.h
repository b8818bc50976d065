#pragma once
// The sounds as the game ships them: Ogg Vorbis, mono 44.1 kHz, made with
// libvorbisenc and read back with libvorbisfile (the decoder SDL_mixer plays
// them with), so the report and the tests measure what a player hears.
#include <optional>
#include <string>

#include "Dsp.h"

namespace koikoi::sound {

// Vorbis qualities (libvorbisenc's 0 to 1). The loops at 0.4 (about 80
// kbit/s): the difference from the synthesised loop stays 20 LU or more under
// the music and the band above 8 kHz within half a dB of it (koikoi_soundgen
// --report); lower qualities give the band up first. The effects, short and
// with sharp attacks, at 0.8: lower, the coding's noise ahead of an attack
// is heard as a click at the start of win.
inline constexpr float kMusicQuality = 0.4f;
inline constexpr float kEffectQuality = 0.8f;

// Coding moves true peaks by up to about half a dB either way: sounds are
// levelled this far under their ceilings so that the decoded ones keep them.
inline constexpr double kCodingPeakMargin = 1.0;  // dB

// Encodes with a fixed stream serial number, so every run writes the same
// bytes; false when the file cannot be written.
bool writeOgg(const std::string& file, const Buffer& samples, float quality);

// The decoded samples of a mono 44.1 kHz Ogg Vorbis file; nothing (with
// `error`) for another file.
std::optional<Buffer> readOgg(const std::string& file, std::string& error);

}  // namespace koikoi::sound
