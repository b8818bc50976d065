#include "table/HandFan.h"

#include <algorithm>
#include <cmath>

namespace koikoi::table {
namespace {

constexpr float kPi = 3.1415927f;
float rad(float degrees) { return degrees * kPi / 180.0f; }

// Hand cards are drawn at twice their table size.
constexpr float kHandCardScale = 2.0f;
// World units kept between a hand card (raised by a tap) and the screen's side.
constexpr float kSideMargin = 0.05f;

}  // namespace

float HandFan::halfWidth() const {
    const float designed = 3.5f * (layout->cardWidth + 0.15f);
    // The outer card of a full hand, tilted by the fan and raised by a tap,
    // reaches this far beyond its centre; on a screen too narrow for the
    // designed fan the whole fan closes up until that corner is on screen.
    const float tilt = rad(3.5f * handCardAngle);
    const float beyondCentre = kHandCardScale / 2 *
                                   (layout->cardWidth * std::cos(tilt) +
                                    layout->cardHeight * std::sin(tilt)) +
                               kRaisedLift * std::sin(tilt);
    const float room = -layout->leftEdge() - kSideMargin - beyondCentre;
    return room > 0 ? std::min(designed, room) : designed;
}

// The outermost cards of a full hand sit 3.5 steps from the middle, 17.5 degrees at a step of 5.
// The step must not be zero, as its sine is the divisor.
float HandFan::radius() const { return halfWidth() / std::sin(rad(3.5f * handCardAngle)); }

float HandFan::centreDepth() const { return halfWidth() / std::tan(rad(3.5f * handCardAngle)); }

float HandFan::getHandCardAngle(int pos) const {
    if (count == 1) return 0.0f;
    // Smaller hands spread wider: half a degree more per missing card.
    const float step = handCardAngle + 0.5f * static_cast<float>(8 - count);
    return step * static_cast<float>(count - 1) / 2.0f - step * static_cast<float>(pos);
}

Vec3 HandFan::onArc(float angleDegrees, float r) const {
    const float s = std::sin(rad(angleDegrees));
    const float c = std::cos(rad(angleDegrees));
    if (id == 0) {
        // Subtracting centreDepth puts the full hand's end cards exactly at startYP0, because
        // radius times the cosine of their angle equals centreDepth.
        const float cy = layout->startYP0 - centreDepth();
        return Vec3{-r * s, cy + r * c, 0};
    }
    const float cy = layout->startYP1 + centreDepth();
    return Vec3{r * s, cy - r * c, 0};
}

Vec3 HandFan::getHandCardPosition(int pos) const { return getHandCardUpPosition(pos, 0.0f); }

Vec3 HandFan::getHandCardUpPosition(int pos, float up) const {
    const float r = radius() + up;
    // An empty hand also gets the middle of the arc; the angle formula would give it an offset of
    // -4.5 degrees at the default step.
    if (count < 2) return onArc(0.0f, r);
    return onArc(getHandCardAngle(pos), r);
}

float HandFan::getStaticHandCardAngle(int pos) const {
    return 3.5f * handCardAngle - handCardAngle * static_cast<float>(pos);
}

Vec3 HandFan::getStaticHandCardPosition(int pos) const {
    return onArc(getStaticHandCardAngle(pos), radius());
}

}  // namespace koikoi::table
