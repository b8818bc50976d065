#pragma once
// Two small card pictures drawn here in code, for tests that must not change
// when the game's art does: a cream face with a red disc and a dark border,
// and a red back with a light frame. Both 220 × 340 pixels.
#include <string>

#include "engine/sdl/PixelImage.h"

namespace koikoi::test {

inline engine::PixelImage fixtureFace() {
    engine::PixelImage image(220, 340, engine::Rgba{246, 236, 212, 255});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool border = x < 8 || y < 8 || x >= image.width - 8 || y >= image.height - 8;
            const int dx = x - 130, dy = y - 110;
            if (border) image.at(x, y) = {60, 40, 30, 255};
            else if (dx * dx + dy * dy < 60 * 60) image.at(x, y) = {200, 30, 30, 255};
            else if (y > 260) image.at(x, y) = {60, 120, 60, 255};
        }
    return image;
}

inline engine::PixelImage fixtureBack() {
    engine::PixelImage image(220, 340, engine::Rgba{130, 20, 25, 255});
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const bool frame = (x >= 16 && x < 24) || (y >= 16 && y < 24) || (x >= image.width - 24 && x < image.width - 16) ||
                               (y >= image.height - 24 && y < image.height - 16);
            if (frame) image.at(x, y) = {230, 190, 90, 255};
        }
    return image;
}

}  // namespace koikoi::test
