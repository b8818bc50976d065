#pragma once
// How much text a label hands to the renderer. Wrapped rendering costs more
// than linearly in the length of the text, and every line adds to the height
// of the picture made, so a text from a damaged file could stall or exhaust
// the game; cutting it keeps every label's cost bounded.
#include <cstddef>
#include <string_view>

namespace koikoi::engine {

inline constexpr std::size_t kMaxRenderedTextBytes = 4096;
inline constexpr int kMaxRenderedLines = 64;

// The start of text a label renders: at most kMaxRenderedTextBytes bytes and
// kMaxRenderedLines lines, never cut inside a UTF-8 character.
std::string_view renderableText(std::string_view text);

}  // namespace koikoi::engine
