#pragma once
// Picture files the SDL renderer reads and writes, with their failures made
// visible: a picture too large to be one of ours is refused before it is
// decoded, and a screenshot counts as written only when every byte reached
// the file.
#include <string>

struct SDL_Surface;

namespace koikoi::engine {

// Our largest pictures are a few thousand pixels a side; a picture beyond
// this would cost hundreds of megabytes once decoded.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr long long kMaxPicturePixels = 4096LL * 4096LL;

// True when a picture of this size may be decoded.
bool pictureSizeAllowed(int width, int height);

// Reads the size from a PNG file's header without decoding it. False when the
// file is not a PNG or its header is cut short.
bool readPngSize(const std::string& file, int& width, int& height);

// Encodes the surface as PNG in memory, then writes, syncs and closes the
// file, checking each step. False with `error` set when any step failed; a
// file partly written is removed.
bool savePngFile(SDL_Surface* surface, const std::string& file, std::string& error);

}  // namespace koikoi::engine
