/*
 * Renders a word as gradient-filled text cut to its ink, and by default lays it over a blurred
 * dark copy of itself. The fitting variant calls the same function once to measure and, if the
 * word is too wide, again at a reduced size.
 */
#include "Lettering.h"

#include <algorithm>

namespace koikoi::artgen {

Image lettering(Fonts& fonts, const std::string& text, int size, const Palette& p, int outline,
                bool shadow, bool serif) {
    TextStyle st;
    st.size = size;
    st.top = p.top;
    st.bottom = p.bottom;
    st.outline = p.outline.a > 0 ? outline : 0;
    st.outlineColor = p.outline;
    st.serif = serif;
    Image word = trimmed(fonts.text(text, st), 0);
    if (!shadow) return word;
    int pad = size / 8 + 4;
    int off = size / 28 + 2;
    Image out(word.width() + 2 * pad, word.height() + 2 * pad);
    Image soft(out.width(), out.height());
    soft.over(tinted(word, {0, 0, 0, 150}), pad + off, pad + off);
    out.over(blurred(soft, size / 24 + 1), 0, 0);
    out.over(word, pad, pad);
    return out;
}

Image letteringFit(Fonts& fonts, const std::string& text, int size, int maxWidth,
                   const Palette& p, int outline) {
    Image word = lettering(fonts, text, size, p, outline);
    if (word.width() <= maxWidth) return word;
    // Both numbers scale together: size 210, limit 700 and measured width 1000 give size 147, and
    // an outline of 10 becomes 7.
    const int smaller = size * maxWidth / word.width();
    return lettering(fonts, text, smaller, p, std::max(2, outline * smaller / size));
}

}  // namespace koikoi::artgen
