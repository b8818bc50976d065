#pragma once
// Line breaking for Japanese and Chinese paragraphs. The text renderer wraps
// at any character, which can start a line with a comma or a full stop; this
// places the breaks itself, as typeset Japanese and Chinese do: closing
// punctuation and small kana never start a line (they hang at the end of the
// previous one), opening brackets never end one, and a run of Latin letters
// or digits ("Koikoi", "12", "ON/OFF") is never split.
#include <functional>
#include <string>
#include <string_view>

namespace koikoi::screens {

// The width of a piece of text, in the same unit as the line width.
using MeasureText = std::function<float(std::string_view text)>;

// The text with '\n' inserted where its lines must break to fit `lineWidth`;
// breaks already in the text are kept.
std::string breakLines(std::string_view text, float lineWidth, const MeasureText& measure);

}  // namespace koikoi::screens
