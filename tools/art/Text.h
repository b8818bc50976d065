#pragma once
// Text drawn into pictures with SDL_ttf: bold serif CJK glyphs with a dark
// outline and a vertical colour gradient, for banners, card marks and buttons.
#include "Image.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace koikoi::artgen {

struct TextStyle {
    int size = 64;                    // pixel size of the font
    Rgba top{255, 255, 255, 255};     // fill colour at the top of the glyphs
    Rgba bottom{255, 255, 255, 255};  // … and at their bottom
    int outline = 0;                  // outline width in pixels (0: none)
    Rgba outlineColor{30, 20, 16, 255};
    bool serif = true;  // Noto Serif CJK Bold, else Noto Sans CJK Bold
};

// The fonts, opened on first use. SDL_ttf is not safe across threads, so
// every call takes a lock; text is a small share of the generator's work.
class Fonts {
  public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // One line of text; its picture is the text's box grown by the outline.
    Image text(const std::string& utf8, const TextStyle& style);
    // The characters of utf8 stacked top to bottom, each centred, lineGap
    // pixels between them (vertical writing on ribbons and banners).
    Image vertical(const std::string& utf8, const TextStyle& style, int lineGap = 0);

  private:
    _TTF_Font* font(bool serif, int size, int outline);
    std::mutex mutex_;
    std::map<std::tuple<bool, int, int>, _TTF_Font*> open_;
};

// Draws text centred on (cx, cy) of the picture.
void drawTextCentered(Image& dst, const Image& text, int cx, int cy);

}  // namespace koikoi::artgen
