#pragma once
// Pictures as plain RGBA bytes, read from and written to PNG files through
// SDL_image. Tests compare screenshots with these; tools may write them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace koikoi::engine {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};
static_assert(sizeof(Rgba) == 4, "pixels are copied as 4-byte RGBA");

struct PixelImage {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;  // row by row from the top-left corner

    PixelImage() = default;
    PixelImage(int w, int h, Rgba fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}
    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Nothing (with a log line) when the file is missing or not a picture.
std::optional<PixelImage> readPng(const std::string& file);
bool writePng(const PixelImage& image, const std::string& file);

// How far apart two pictures of the same size are: the share of pixels of a
// that match no pixel of b within `reach` pixels of the same place (a match:
// every channel within channelTolerance). reach 1 forgives shifts of one
// pixel, as rounding in layout makes them. 1 when the sizes differ.
double differingShare(const PixelImage& a, const PixelImage& b, int channelTolerance, int reach = 0);

}  // namespace koikoi::engine
