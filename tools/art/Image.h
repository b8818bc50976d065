#pragma once
// A picture being made: straight RGBA, 8 bits per channel, rows top to bottom.
// Layers (rasterised SVG, rendered text) are composited onto it with "over".
#include <cstdint>
#include <string>
#include <vector>

namespace koikoi::artgen {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

class Image {
  public:
    Image() = default;
    Image(int width, int height) : w_(width), h_(height), px_(std::size_t(width) * height) {}

    int width() const { return w_; }
    int height() const { return h_; }
    Rgba& at(int x, int y) { return px_[std::size_t(y) * w_ + x]; }
    const Rgba& at(int x, int y) const { return px_[std::size_t(y) * w_ + x]; }
    std::vector<Rgba>& pixels() { return px_; }
    const std::vector<Rgba>& pixels() const { return px_; }

    // Draws src over this picture with its top-left corner at (x, y);
    // opacity scales src's alpha.
    void over(const Image& src, int x, int y, float opacity = 1.0f);
    // The same with src scaled to dw × dh (bilinear), for contact sheets.
    void overScaled(const Image& src, int x, int y, int dw, int dh);

  private:
    int w_ = 0, h_ = 0;
    std::vector<Rgba> px_;
};

// The smallest part of img holding every pixel with alpha above 8, grown by pad.
Image trimmed(const Image& img, int pad = 0);
// A soft copy: three box-blur passes of the given radius, in premultiplied
// colour so edges do not darken.
Image blurred(const Image& img, int radius);
// Every pixel's colour set to c, alpha scaled by c.a (a silhouette).
Image tinted(const Image& img, Rgba c);
// src turned by degrees (clockwise) and scaled, on a canvas just large
// enough to hold it; bilinear sampling in premultiplied colour.
Image rotated(const Image& src, double degrees, double scale = 1.0);
// Draws src centred on (cx, cy).
void overCentered(Image& dst, const Image& src, int cx, int cy, float opacity = 1.0f);

// Writes a PNG; false (with a message on stderr) when the file cannot be written.
bool savePng(const Image& img, const std::string& file);
// Reads a PNG back (used by the contact sheets); an empty picture on failure.
Image loadPng(const std::string& file);

}  // namespace koikoi::artgen
