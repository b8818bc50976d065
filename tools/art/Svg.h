#pragma once
// A tiny builder for SVG documents that SDL_image's SVG reader rasterises.
// Shapes are written in the picture's own design units (the viewBox); the
// document is drawn at the pixel size asked for. The reader knows paths,
// basic shapes, groups with transforms, fills, strokes, opacity and linear
// and radial gradients; it draws no text and knows no clip paths.
#include "Image.h"

#include <string>

namespace koikoi::artgen {

// printf into a std::string (numbers always use '.' as decimal point).
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Svg {
  public:
    // A document whose viewBox is 0 0 viewW viewH.
    Svg(double viewW, double viewH) : vw_(viewW), vh_(viewH) {}

    // Shrinks the drawing uniformly so that a band of `pixels` stays clear
    // on the left and right (and a little more on top and bottom) when drawn
    // at the view's own size: the clear edge lets a card's outline stay
    // smooth when the picture is drawn rotated.
    void inset(double pixels) { inset_ = pixels; }

    // Appends raw SVG elements.
    Svg& add(const std::string& element) {
        body_ += element;
        body_ += '\n';
        return *this;
    }
    Svg& defs(const std::string& d) {
        defs_ += d;
        return *this;
    }
    Svg& path(const std::string& d, const std::string& style);
    Svg& rect(double x, double y, double w, double h, double rx, const std::string& style);
    Svg& circle(double cx, double cy, double r, const std::string& style);
    Svg& ellipse(double cx, double cy, double rx, double ry, const std::string& style);
    // Opens a group with a transform ("translate(…) rotate(…)") and optional style.
    Svg& begin(const std::string& transform, const std::string& style = "");
    Svg& end();

    // Defines a gradient (user-space coordinates, stops from stop()) and
    // returns the fill attribute that paints with it.
    std::string linear(const char* prefix, double x1, double y1, double x2, double y2,
                       const std::string& stops);
    std::string radial(const char* prefix, double cx, double cy, double r,
                       const std::string& stops);
    // A name for a gradient, unique within this document.
    std::string newId(const char* prefix) { return fmt("%s%d", prefix, serial_++); }

    std::string document() const;
    // Rasterises the document to width × height pixels.
    Image render(int width, int height) const;

  private:
    double vw_, vh_;
    std::string defs_, body_;
    int serial_ = 0;
    double inset_ = 0;
};

// Where design point (x, y) lands in pixels of a view vw × vh drawn at its own
// size with the given inset (see Svg::inset).
double insetX(double x, double vw, double pixels);
double insetY(double y, double vw, double vh, double pixels);

// Style helpers: fill only, stroke only, or both.
std::string fill(const std::string& color, double opacity = 1.0);
std::string stroke(const std::string& color, double width, double opacity = 1.0);
std::string fillStroke(const std::string& fillColor, const std::string& strokeColor, double width);

// Gradient definitions in user space (the reader needs absolute coordinates).
std::string linearGradient(const std::string& id, double x1, double y1, double x2, double y2,
                           const std::string& stops);
std::string radialGradient(const std::string& id, double cx, double cy, double r,
                           const std::string& stops);
std::string stop(double offset, const std::string& color, double opacity = 1.0);

}  // namespace koikoi::artgen
