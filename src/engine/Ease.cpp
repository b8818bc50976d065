/*
 * Turns linear tween progress into eased progress with one closed formula per curve. Input outside
 * the range is clamped first, so the formulas only see values strictly between 0 and 1, and the
 * end points are exact despite float rounding in sine and cosine.
 */
#include "engine/Ease.h"

#include <cmath>
#include <numbers>

namespace koikoi::engine {

float applyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float kPi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            // The halves meet at t = 0.5, where both give 0.5.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 1 - t;
            return 1 - 4 * u * u * u;
        }
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            // u runs from -1 to 0; at t = 0.5 the result is 1 - 0.338 + 0.425, about 1.09, already
            // past the target.
            const float u = t - 1;
            return 1 + c3 * u * u * u + c1 * u * u;
        }
    }
    return t;
}

}  // namespace koikoi::engine
