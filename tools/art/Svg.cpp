/*
 * Builds SVG documents as text and rasterises them through SDL_image. Gradient calls write to the
 * definitions and return a fill attribute, shape calls append to the body, and render() has
 * document() join both under one header. A returned fill refers to its gradient by id, so it only
 * works in the Svg object that made it. Every begin() needs its end() before rendering, or the XML
 * is unbalanced. Shapes paint in call order, later ones on top.
 */
#include "Svg.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace koikoi::artgen {

// Formats twice: the first pass only measures, the second writes. The first pass uses up its
// va_list, so the second needs the copy.
std::string fmt(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    va_list ap2;
    va_copy(ap2, ap);
    int n = std::vsnprintf(nullptr, 0, format, ap);
    va_end(ap);
    std::string s(std::size_t(n), '\0');
    // The size includes the terminating zero, which lands on the string's own terminator.
    std::vsnprintf(s.data(), std::size_t(n) + 1, format, ap2);
    va_end(ap2);
    return s;
}

Svg& Svg::path(const std::string& d, const std::string& style) {
    return add("<path d='" + d + "' " + style + "/>");
}

Svg& Svg::rect(double x, double y, double w, double h, double rx, const std::string& style) {
    return add(
        fmt("<rect x='%.2f' y='%.2f' width='%.2f' height='%.2f' rx='%.2f' ", x, y, w, h, rx) +
        style + "/>");
}

Svg& Svg::circle(double cx, double cy, double r, const std::string& style) {
    return add(fmt("<circle cx='%.2f' cy='%.2f' r='%.2f' ", cx, cy, r) + style + "/>");
}

Svg& Svg::ellipse(double cx, double cy, double rx, double ry, const std::string& style) {
    return add(fmt("<ellipse cx='%.2f' cy='%.2f' rx='%.2f' ry='%.2f' ", cx, cy, rx, ry) + style +
               "/>");
}

Svg& Svg::begin(const std::string& transform, const std::string& style) {
    return add("<g transform='" + transform + "' " + style + ">");
}

Svg& Svg::end() {
    return add("</g>");
}

std::string Svg::linear(const char* prefix, double x1, double y1, double x2, double y2,
                        const std::string& stops) {
    std::string id = newId(prefix);
    defs(linearGradient(id, x1, y1, x2, y2, stops));
    return "fill='url(#" + id + ")'";
}

std::string Svg::radial(const char* prefix, double cx, double cy, double r,
                        const std::string& stops) {
    std::string id = newId(prefix);
    defs(radialGradient(id, cx, cy, r, stops));
    return "fill='url(#" + id + ")'";
}

// Maps 0 to pixels and vw to vw - pixels. With vw 200 and pixels 10, x 50 lands at 55.
double insetX(double x, double vw, double pixels) {
    return pixels + x * (vw - 2 * pixels) / vw;
}

// The scale comes from the width alone, as in document(), and the shrunken height is centred. With
// vw 200, vh 300 and pixels 10, k is 0.9 and y 0 lands at 15.
double insetY(double y, double vw, double vh, double pixels) {
    double k = (vw - 2 * pixels) / vw;
    return (vh - vh * k) / 2 + y * k;
}

std::string Svg::document() const {
    // The inset widens the viewBox so the same uniform scale leaves the margin.
    double k = (vw_ - 2 * inset_) / vw_;
    // For a view 200 wide with inset 10, k is 0.9 and bw 222.22, so the viewBox starts at -11.11
    // and design x 0 is drawn at pixel 10.
    double bw = vw_ / k, bh = vh_ / k;
    return fmt("<svg xmlns='http://www.w3.org/2000/svg' width='%.0f' height='%.0f' viewBox='%.4f "
               "%.4f %.4f %.4f'>\n",
               vw_, vh_, -(bw - vw_) / 2, -(bh - vh_) / 2, bw, bh) +
           "<defs>" + defs_ + "</defs>\n" + body_ + "</svg>\n";
}

Image Svg::render(int width, int height) const {
    std::string doc = document();
    // The stream reads straight from doc without copying it, so doc must outlive the load.
    SDL_RWops* rw = SDL_RWFromConstMem(doc.data(), int(doc.size()));
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!raw) throw std::runtime_error(std::string("SVG not drawn: ") + IMG_GetError());
    // RGBA32 fixes the byte order as R, G, B, A on every platform, so whole rows can be copied at
    // four bytes a pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) throw std::runtime_error(std::string("SVG surface: ") + SDL_GetError());
    Image img(width, height);
    // The surface can differ from the requested size, so only the shared area is copied. Copying
    // goes row by row because pitch may be larger than the row's pixels.
    int w = std::min(width, s->w), h = std::min(height, s->h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&img.at(0, y), static_cast<const char*>(s->pixels) + y * s->pitch,
                    std::size_t(w) * 4);
    SDL_FreeSurface(s);
    return img;
}

std::string fill(const std::string& color, double opacity) {
    if (opacity >= 1.0) return "fill='" + color + "' stroke='none'";
    return "fill='" + color + fmt("' fill-opacity='%.3f' stroke='none'", opacity);
}

// The explicit fill='none' matters: SVG fills shapes with black by default.
std::string stroke(const std::string& color, double width, double opacity) {
    return "fill='none' stroke='" + color +
           fmt("' stroke-width='%.2f' stroke-opacity='%.3f' stroke-linecap='round' "
               "stroke-linejoin='round'",
               width, opacity);
}

std::string fillStroke(const std::string& fillColor, const std::string& strokeColor, double width) {
    return "fill='" + fillColor + "' stroke='" + strokeColor +
           fmt("' stroke-width='%.2f' stroke-linejoin='round' stroke-linecap='round'", width);
}

std::string linearGradient(const std::string& id, double x1, double y1, double x2, double y2,
                           const std::string& stops) {
    return "<linearGradient id='" + id +
           fmt("' gradientUnits='userSpaceOnUse' x1='%.2f' y1='%.2f' x2='%.2f' y2='%.2f'>", x1, y1,
               x2, y2) +
           stops + "</linearGradient>";
}

std::string radialGradient(const std::string& id, double cx, double cy, double r,
                           const std::string& stops) {
    return "<radialGradient id='" + id +
           fmt("' gradientUnits='userSpaceOnUse' cx='%.2f' cy='%.2f' r='%.2f' fx='%.2f' fy='%.2f'>",
               cx, cy, r, cx, cy) +
           stops + "</radialGradient>";
}

std::string stop(double offset, const std::string& color, double opacity) {
    return fmt("<stop offset='%.3f' stop-color='", offset) + color +
           fmt("' stop-opacity='%.3f'/>", opacity);
}

}  // namespace koikoi::artgen
