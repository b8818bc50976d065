#include "engine/TextBounds.h"

namespace koikoi::engine {

std::string_view renderableText(std::string_view text) {
    std::size_t end = text.size() < kMaxRenderedTextBytes ? text.size() : kMaxRenderedTextBytes;
    int lines = 1;
    for (std::size_t i = 0; i < end; ++i) {
        if (text[i] == '\n' && ++lines > kMaxRenderedLines) {
            end = i;
            break;
        }
    }
    // A cut in the middle of a character backs off to its first byte.
    if (end < text.size())
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace koikoi::engine
