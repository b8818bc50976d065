/*
 * Moves pictures between PNG files and tightly packed RGBA pixels, and measures how much two of
 * them differ. Reading and writing both pass through an SDL surface in RGBA byte order, copied row
 * by row because a surface's rows may be padded while the image's are not. The comparison works on
 * the packed pixels alone.
 */
#include "engine/sdl/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/Log.h"

namespace koikoi::engine {

std::optional<PixelImage> readPng(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        base::logWarning("cannot read picture ", file, ": ", IMG_GetError());
        return std::nullopt;
    }
    // ABGR8888 is R, G, B, A in memory order on little-endian machines; RGBA32 names that on every machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // Freed before the result is checked, so a failed conversion does not leak it.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        base::logWarning("cannot convert picture ", file, ": ", SDL_GetError());
        return std::nullopt;
    }
    PixelImage image(rgba->w, rgba->h);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    // For a width of 3, each row copies 12 bytes, while the source may advance by a larger pitch.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.at(0, y), bytes + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

bool writePng(const PixelImage& image, const std::string& file) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(bytes + static_cast<std::size_t>(y) * surface->pitch, &image.at(0, y),
                    static_cast<std::size_t>(image.width) * 4);
    const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) base::logError("cannot write picture ", file, ": ", IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

// Looks from a's side only, so the order of arguments matters. With reach 1, a lone dot in b on
// plain ground goes uncounted, because a's plain pixel there matches b's neighbouring ones; with
// the pictures swapped the dot counts.
double differingShare(const PixelImage& a, const PixelImage& b, int channelTolerance, int reach) {
    // An empty picture counts as wholly different, which also keeps the division at the end from
    // dividing by zero.
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
    // The largest channel difference decides: (10, 20, 30, 255) and (12, 20, 27, 255) differ by 3,
    // so they are close at tolerance 3 but not at 2.
    const auto close = [channelTolerance](const Rgba& p, const Rgba& q) {
        return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)}) <=
               channelTolerance;
    };
    std::size_t differing = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const Rgba& p = a.at(x, y);
            if (close(p, b.at(x, y))) continue;
            bool matched = false;
            // Searches a square of 2 * reach + 1 pixels a side, 9 places for reach 1, and stops at
            // the first match.
            for (int dy = -reach; dy <= reach && !matched; ++dy)
                for (int dx = -reach; dx <= reach && !matched; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    // The bounds are tested first, since at() does not check them and a neighbour
                    // may lie outside the picture.
                    matched = qx >= 0 && qy >= 0 && qx < b.width && qy < b.height && close(p, b.at(qx, qy));
                }
            if (!matched) ++differing;
        }
    // 25 unmatched pixels in a picture of 100 x 50 give 25 / 5000 = 0.005.
    return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

}  // namespace koikoi::engine
