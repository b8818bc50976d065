#pragma once
// A text in its node's rectangle. The font size is in canvas units and is
// rendered at the matching pixel size, so text stays sharp on every screen.
// The typeface family and weight come from the label; the script (which CJK
// glyph shapes to use) comes from the UI system's current language.
//
// A label can size its rectangle to its text (fit): Height keeps the width
// and wraps inside it, Both takes the width of the longest line. The text is
// measured with the renderer's real font metrics. The rendered texture is
// kept and redrawn only when the text, the font or the wrapping width change.
#include <string>
#include <string_view>

#include "engine/Backend.h"

#include "engine/ui/UiComponent.h"

namespace koikoi::engine {

class Node;

// Where the text sits inside the rectangle.
enum class TextAlign {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

enum class TextFit { None, Height, Both };

class Label : public UiComponent {
public:
    explicit Label(Node& node) : UiComponent(node) {}
    // A label that goes gives its text texture back: the renderer keeps a
    // texture while it has holders, so one never given back stays for good.
    ~Label() {
        if (rendered_.hasTexture && rendered_.texture.id != 0 && rendered_.renderer)
            rendered_.renderer->releaseTexture(rendered_.texture.id);
    }

    Color color;  // tweens fade this field
    TextAlign alignment = TextAlign::UpperLeft;
    TextFit fit = TextFit::None;
    bool wrap = true;             // wrap lines at the rectangle's width (ignored by fit Both)
    bool raycastTarget = false;   // labels let touches through unless asked

    const std::string& text() const { return text_; }
    void setText(std::string_view text) { text_.assign(text); }

    FontFamily family = FontFamily::Sans;
    FontWeight weight = FontWeight::Regular;
    float fontSize = 40;  // canvas units
    int outline = 0;      // canvas units of outline around the glyphs

    // Rendering cache, managed by the UI system.
    struct Rendered {
        std::string text;
        FontRequest font;
        int wrapPixels = 0;
        TextMetrics metrics;
        TextureInfo texture;
        Renderer* renderer = nullptr;  // who holds `texture` for this label
        bool hasMetrics = false;
        bool hasTexture = false;
        bool valid = false;
    };
    const Rendered& rendered() const { return rendered_; }
    Rendered& renderCache() { return rendered_; }

private:
    std::string text_;
    Rendered rendered_;
};

}  // namespace koikoi::engine
