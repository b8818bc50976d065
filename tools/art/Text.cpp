/*
 * Turns UTF-8 strings into pictures with a vertical colour gradient and an optional outline.
 * text() renders the string plain and, if needed, again with an outlined font, keeps just the
 * alpha of each as a mask, then colours and stacks them. vertical() calls text() for each
 * character and packs the results into a column. Open fonts are cached in the Fonts object and
 * closed by its destructor, so SDL_ttf must still be running then.
 */
#include "Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace koikoi::artgen {
namespace {

constexpr const char* kSerifBold = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc";
constexpr const char* kSansBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// The alpha of a rendered glyph run as a mask (row-major, w × h).
struct Mask {
    int w = 0, h = 0;
    std::vector<std::uint8_t> a;
};

Mask maskOf(TTF_Font* f, const std::string& utf8) {
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* raw = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!raw) throw std::runtime_error(std::string("text not drawn: ") + TTF_GetError());
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    Mask m{s->w, s->h, std::vector<std::uint8_t>(std::size_t(s->w) * s->h)};
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        // Alpha is the fourth byte of an RGBA32 pixel. The row start uses pitch, since rows may be
        // padded.
        for (int x = 0; x < s->w; ++x) m.a[std::size_t(y) * s->w + x] = row[x * 4 + 3];
    }
    SDL_FreeSurface(s);
    return m;
}

// The bytes are promoted to int, so b - a may be negative: from 248 to 168 at t 0.5 gives 208.
std::uint8_t lerp8(std::uint8_t a, std::uint8_t b, float t) {
    return std::uint8_t(std::lround(a + (b - a) * t));
}

}  // namespace

Fonts::Fonts() {
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw std::runtime_error(std::string("SDL_ttf: ") + TTF_GetError());
}

Fonts::~Fonts() {
    for (auto& [key, f] : open_) TTF_CloseFont(f);
}

// Takes no lock itself; text(), its caller, already holds mutex_. The outline is a setting of the
// font handle, so it is part of the key: plain and outlined passes each get their own handle and
// never change one another's.
TTF_Font* Fonts::font(bool serif, int size, int outline) {
    auto key = std::make_tuple(serif, size, outline);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(serif ? kSerifBold : kSansBold, size, 0);
    if (!f)
        throw std::runtime_error(std::string("font missing (install fonts-noto-cjk): ") +
                                 TTF_GetError());
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    TTF_SetFontOutline(f, outline);
    open_[key] = f;
    return f;
}

Image Fonts::text(const std::string& utf8, const TextStyle& st) {
    std::lock_guard lock(mutex_);
    Mask inner = maskOf(font(st.serif, st.size, 0), utf8);
    Mask outer;
    if (st.outline > 0) outer = maskOf(font(st.serif, st.size, st.outline), utf8);
    int o = st.outline;
    // The outlined mask is drawn at (0, 0) and the plain one at (o, o), so the canvas must hold
    // both.
    int w = std::max(inner.w + 2 * o, outer.w), h = std::max(inner.h + 2 * o, outer.h);
    Image img(w, h);
    if (o > 0)
        for (int y = 0; y < outer.h; ++y)
            for (int x = 0; x < outer.w; ++x) {
                Rgba c = st.outlineColor;
                c.a = std::uint8_t(c.a * outer.a[std::size_t(y) * outer.w + x] / 255);
                img.at(x, y) = c;
            }
    // The gradient runs over the glyphs' own box, not the line's, so the
    // colours do not depend on the font's ascent.
    int y0 = inner.h, y1 = 0;
    // Finds the first and last row with ink. If there is none, y1 stays at or below y0 and the
    // gradient uses t 0 throughout. With ink in rows 10 to 90, row 50 gets t 0.5.
    for (int y = 0; y < inner.h; ++y)
        for (int x = 0; x < inner.w; ++x)
            if (inner.a[std::size_t(y) * inner.w + x] > 0) {
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // The fill gets a layer of its own so that over() can blend its soft edges with the outline;
    // writing directly into img would replace the outline pixels.
    Image fillLayer(w, h);
    for (int y = 0; y < inner.h; ++y) {
        float t = y1 > y0 ? std::clamp(float(y - y0) / float(y1 - y0), 0.0f, 1.0f) : 0.0f;
        Rgba c{lerp8(st.top.r, st.bottom.r, t), lerp8(st.top.g, st.bottom.g, t),
               lerp8(st.top.b, st.bottom.b, t), 255};
        for (int x = 0; x < inner.w; ++x) {
            c.a = inner.a[std::size_t(y) * inner.w + x];
            fillLayer.at(x + o, y + o) = c;
        }
    }
    img.over(fillLayer, 0, 0);
    return img;
}

// Must not lock mutex_ itself: text() locks it for each character, and a std::mutex cannot be
// taken twice by one thread.
Image Fonts::vertical(const std::string& utf8, const TextStyle& st, int lineGap) {
    std::vector<Image> glyphs;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = 1;
        // The lead byte gives the length of the UTF-8 sequence; 0xE5, for example, starts one of
        // three bytes.
        auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        glyphs.push_back(text(utf8.substr(i, n), st));
        i += n;
    }
    // Stack on the glyphs' ink, not their line boxes, so the column is tight.
    int w = 0, h = 0;
    std::vector<std::pair<int, int>> ink;
    for (auto& g : glyphs) {
        int top = g.height(), bottom = -1;
        for (int y = 0; y < g.height(); ++y)
            for (int x = 0; x < g.width(); ++x)
                if (g.at(x, y).a > 8) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        // A character without ink, such as a space, counts as one row at its middle.
        if (bottom < top) top = bottom = g.height() / 2;
        ink.emplace_back(top, bottom);
        w = std::max(w, g.width());
        h += bottom - top + 1 + lineGap;
    }
    h -= lineGap;
    Image img(w, std::max(h, 1));
    int y = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // Shifts the glyph up by its blank top rows so that its ink starts at y. Ink in rows 20 to
        // 79 with a lineGap of 4 moves y on by 64.
        img.over(glyphs[i], (w - glyphs[i].width()) / 2, y - ink[i].first);
        y += ink[i].second - ink[i].first + 1 + lineGap;
    }
    return img;
}

void drawTextCentered(Image& dst, const Image& text, int cx, int cy) {
    dst.over(text, cx - text.width() / 2, cy - text.height() / 2);
}

}  // namespace koikoi::artgen
