#pragma once
// Bold serif words for banners and buttons: a fill gradient, a dark outline
// and a soft drop shadow, trimmed to their ink.
#include "Image.h"
#include "Text.h"

#include <string>

namespace koikoi::artgen {

struct Palette {
    Rgba top, bottom, outline;
};

namespace palette {
inline constexpr Palette gold{{255, 248, 214, 255}, {236, 168, 38, 255}, {58, 22, 12, 255}};
inline constexpr Palette white{{255, 255, 255, 255}, {236, 228, 210, 255}, {40, 26, 22, 255}};
inline constexpr Palette vermilion{{255, 150, 110, 255}, {200, 40, 36, 255}, {58, 12, 10, 255}};
inline constexpr Palette blue{{170, 200, 255, 255}, {45, 70, 170, 255}, {16, 20, 50, 255}};
inline constexpr Palette silver{{236, 240, 248, 255}, {140, 150, 176, 255}, {24, 28, 46, 255}};
inline constexpr Palette ink{{70, 52, 44, 255}, {40, 28, 24, 255}, {255, 250, 236, 0}};
}  // namespace palette

// The word at the given pixel size, outline in pixels; shadow adds a blurred
// dark copy below and to the right.
Image lettering(Fonts& fonts, const std::string& text, int size, const Palette& p, int outline,
                bool shadow = true, bool serif = true);

// The same at the given size, or smaller where it would be wider than maxWidth.
Image letteringFit(Fonts& fonts, const std::string& text, int size, int maxWidth,
                   const Palette& p, int outline);

}  // namespace koikoi::artgen
