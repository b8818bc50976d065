/*
 * Implements the pixel work behind Image: compositing, scaling, trimming, blurring, tinting,
 * turning, and PNG input and output through SDL. Pixels are stored with straight alpha, so code
 * that averages them first weights colour by alpha and divides it out afterwards; otherwise the
 * colour of clear pixels would leak into edges. Both drawing methods clip to the target and end in
 * blend, while the free functions return new pictures and leave their source alone.
 */
#include "Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace koikoi::artgen {
namespace {

// Source-over in straight alpha for one pixel.
void blend(Rgba& d, Rgba s, float opacity) {
    float sa = s.a / 255.0f * opacity;
    // Besides saving work, this keeps oa above zero for the division below.
    if (sa <= 0) return;
    float da = d.a / 255.0f;
    float oa = sa + da * (1 - sa);
    auto mix = [&](std::uint8_t sc, std::uint8_t dc) {
        float v = (sc * sa + dc * da * (1 - sa)) / oa;
        // lround returns long, so the limits have to be long as well for clamp to compile.
        return std::uint8_t(std::clamp(std::lround(v), 0L, 255L));
    };
    // All four values are computed before d is overwritten, so mix still reads the old colours.
    // Red with alpha 128 over opaque blue gives red 128, blue 127 and alpha 255.
    d = {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b),
         std::uint8_t(std::clamp(std::lround(oa * 255), 0L, 255L))};
}

}  // namespace

void Image::over(const Image& src, int x, int y, float opacity) {
    for (int sy = 0; sy < src.height(); ++sy) {
        int dy = y + sy;
        // at() does no bounds check, so parts outside the target must be skipped here.
        if (dy < 0 || dy >= h_) continue;
        for (int sx = 0; sx < src.width(); ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= w_) continue;
            blend(at(dx, dy), src.at(sx, sy), opacity);
        }
    }
}

void Image::overScaled(const Image& src, int x, int y, int dw, int dh) {
    if (src.width() == 0 || src.height() == 0 || dw <= 0 || dh <= 0) return;
    for (int ty = 0; ty < dh; ++ty) {
        int dy = y + ty;
        if (dy < 0 || dy >= h_) continue;
        // Box filter over the source pixels that fall into this target pixel.
        float y0 = float(ty) * src.height() / dh, y1 = float(ty + 1) * src.height() / dh;
        for (int tx = 0; tx < dw; ++tx) {
            int dx = x + tx;
            if (dx < 0 || dx >= w_) continue;
            float x0 = float(tx) * src.width() / dw, x1 = float(tx + 1) * src.width() / dw;
            float r = 0, g = 0, b = 0, a = 0, n = 0;
            // Takes every source row the target row touches, at least one, and counts it whole.
            // Shrinking 3 rows to 2 averages rows 0 and 1, then rows 1 and 2.
            for (int sy = int(y0); sy < std::max(int(y0) + 1, int(std::ceil(y1))); ++sy)
                for (int sx = int(x0); sx < std::max(int(x0) + 1, int(std::ceil(x1))); ++sx) {
                    const Rgba& p =
                        src.at(std::min(sx, src.width() - 1), std::min(sy, src.height() - 1));
                    // Clear pixels add no colour but still count in n, so they lower only the
                    // alpha: one opaque red and one clear pixel give pure red with alpha 128.
                    float pa = p.a / 255.0f;
                    r += p.r * pa;
                    g += p.g * pa;
                    b += p.b * pa;
                    a += pa;
                    n += 1;
                }
            if (a <= 0) continue;
            Rgba s{std::uint8_t(r / a), std::uint8_t(g / a), std::uint8_t(b / a),
                   std::uint8_t(std::lround(a / n * 255))};
            blend(at(dx, dy), s, 1.0f);
        }
    }
}

Image trimmed(const Image& img, int pad) {
    // The bounds start inside out, so the first visible pixel sets all four; x1 still at -1 means
    // none was found.
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.at(x, y).a > 8) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // A picture with nothing visible becomes a single clear pixel, whatever the pad, so callers
    // never get a zero size.
    if (x1 < 0) return Image(1, 1);
    // Visible columns 10 to 19 with pad 2 give a width of 14, and the shift of -8 puts column 10
    // at 2.
    Image out(x1 - x0 + 1 + 2 * pad, y1 - y0 + 1 + 2 * pad);
    out.over(img, pad - x0, pad - y0);
    return out;
}

Image blurred(const Image& img, int radius) {
    int w = img.width(), h = img.height();
    std::vector<float> buf(std::size_t(w) * h * 4), tmp(buf.size());
    for (std::size_t i = 0; i < img.pixels().size(); ++i) {
        const Rgba& p = img.pixels()[i];
        float a = p.a / 255.0f;
        buf[i * 4] = p.r * a;
        buf[i * 4 + 1] = p.g * a;
        buf[i * 4 + 2] = p.b * a;
        // Alpha stays on the 0 to 255 scale while the colours are multiplied by its fraction,
        // which is why 255 / a undoes this at the end.
        buf[i * 4 + 3] = p.a;
    }
    auto pass = [&](bool horizontal) {
        int len = horizontal ? w : h, lines = horizontal ? h : w;
        for (int l = 0; l < lines; ++l)
            for (int c = 0; c < 4; ++c) {
                auto idx = [&](int k) {
                    int x = horizontal ? k : l, y = horizontal ? l : k;
                    return (std::size_t(y) * w + x) * 4 + c;
                };
                float sum = 0;
                for (int k = -radius; k <= radius; ++k) sum += buf[idx(std::clamp(k, 0, len - 1))];
                for (int k = 0; k < len; ++k) {
                    tmp[idx(k)] = sum / float(2 * radius + 1);
                    sum += buf[idx(std::min(k + radius + 1, len - 1))] -
                           buf[idx(std::max(k - radius, 0))];
                }
            }
        // The result goes back into buf, where the next pass and the final loop read it.
        buf.swap(tmp);
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
    // The output keeps the input's size, so a blur that should fade out needs a clear border of
    // about three radii.
    Image out(w, h);
    for (std::size_t i = 0; i < out.pixels().size(); ++i) {
        float a = buf[i * 4 + 3];
        // Almost clear pixels stay fully clear, which also avoids dividing by zero.
        if (a < 0.5f) continue;
        float k = 255.0f / a;
        out.pixels()[i] = {std::uint8_t(std::clamp(buf[i * 4] * k, 0.0f, 255.0f)),
                           std::uint8_t(std::clamp(buf[i * 4 + 1] * k, 0.0f, 255.0f)),
                           std::uint8_t(std::clamp(buf[i * 4 + 2] * k, 0.0f, 255.0f)),
                           std::uint8_t(std::clamp(a, 0.0f, 255.0f))};
    }
    return out;
}

Image tinted(const Image& img, Rgba c) {
    Image out(img.width(), img.height());
    for (std::size_t i = 0; i < out.pixels().size(); ++i)
        out.pixels()[i] = {c.r, c.g, c.b, std::uint8_t(img.pixels()[i].a * c.a / 255)};
    return out;
}

Image rotated(const Image& src, double degrees, double scale) {
    double a = degrees * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    double sw = src.width() * scale, sh = src.height() * scale;
    // The bounding box of the turned picture plus 2 pixels of room. A 100x40 picture turned by 30
    // degrees needs 107x85 and gets 109x87.
    int w = int(std::ceil(std::abs(sw * c) + std::abs(sh * s))) + 2;
    int h = int(std::ceil(std::abs(sw * s) + std::abs(sh * c))) + 2;
    Image out(w, h);
    double cx = w / 2.0, cy = h / 2.0, scx = src.width() / 2.0, scy = src.height() / 2.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Inverse mapping into the source picture.
            double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            // Turns the offset back and divides by scale, which must not be zero. The halves
            // convert between pixel centres and indices: unturned at scale 1, a 100 pixel wide
            // source has its column 0 at output column 1.
            double u = (dx * c + dy * s) / scale + scx - 0.5,
                   v = (-dx * s + dy * c) / scale + scy - 0.5;
            int u0 = int(std::floor(u)), v0 = int(std::floor(v));
            double fu = u - u0, fv = v - v0;
            double acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the right neighbour and bit 1 the lower one. Neighbours outside
                // the source add nothing, so the edges fade smoothly.
                int uu = u0 + (k & 1), vv = v0 + (k >> 1);
                if (uu < 0 || vv < 0 || uu >= src.width() || vv >= src.height()) continue;
                double wgt = ((k & 1) ? fu : 1 - fu) * ((k >> 1) ? fv : 1 - fv);
                const Rgba& p = src.at(uu, vv);
                double pa = p.a / 255.0 * wgt;
                acc[0] += p.r * pa;
                acc[1] += p.g * pa;
                acc[2] += p.b * pa;
                acc[3] += pa;
            }
            if (acc[3] <= 0.002) continue;
            out.at(x, y) = {std::uint8_t(std::clamp(acc[0] / acc[3], 0.0, 255.0)),
                            std::uint8_t(std::clamp(acc[1] / acc[3], 0.0, 255.0)),
                            std::uint8_t(std::clamp(acc[2] / acc[3], 0.0, 255.0)),
                            std::uint8_t(std::clamp(acc[3] * 255, 0.0, 255.0))};
        }
    return out;
}

void overCentered(Image& dst, const Image& src, int cx, int cy, float opacity) {
    // Integer halving puts a 5 pixel wide picture centred on 10 at columns 8 to 12, and a 4 pixel
    // wide one at 8 to 11.
    dst.over(src, cx - src.width() / 2, cy - src.height() / 2, opacity);
}

bool savePng(const Image& img, const std::string& file) {
    // The surface borrows the picture's memory instead of copying it, so img must outlive it and
    // freeing the surface leaves the pixels alone. The cast is needed because SDL takes a
    // non-const pointer.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(img.pixels().data()),
                                                        img.width(), img.height(), 32,
                                                        img.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        std::fprintf(stderr, "artgen: cannot wrap %s: %s\n", file.c_str(), SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    if (rc != 0)
        std::fprintf(stderr, "artgen: cannot write %s: %s\n", file.c_str(), IMG_GetError());
    return rc == 0;
}

Image loadPng(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return {};
    // Converting gives every file the byte order of Rgba, whatever its own format.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return {};
    Image img(s->w, s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.at(0, y), static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 4);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace koikoi::artgen
