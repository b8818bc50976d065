#pragma once
// A named rectangle on the screen (pixels, y down) and whether two of them
// overlap by more than a touch: what the tests of texts over texts compare.
#include <ostream>
#include <string>

namespace koikoi::test {

struct Box {
    float left, top, right, bottom;
    std::string what;
};

inline std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << b.what << " [" << b.left << ", " << b.top << " .. " << b.right << ", " << b.bottom << "]";
}

inline bool overlap(const Box& a, const Box& b) {
    constexpr float kTouch = 0.5f;
    return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
           b.top < a.bottom - kTouch;
}

}  // namespace koikoi::test
