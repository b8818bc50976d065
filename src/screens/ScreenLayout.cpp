#include "screens/ScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

namespace koikoi::screens {

float cameraFieldOfView(float aspect, float cameraDistance) {
    // The reference screen shows 1541 layout pixels across; a narrower one
    // keeps that width, a wider one keeps the reference's height, so that the
    // rows between the two hands keep their room for plates and labels.
    constexpr double kReferenceAspect = 1242.0 / 2208.0;
    const double h = 1541.0 / std::min<double>(aspect, kReferenceAspect);
    const double z = std::fabs(cameraDistance);
    return static_cast<float>(2.0 * std::atan(h / (200.0 * z)) * 180.0 / std::numbers::pi);
}

float backgroundCoverScale(float aspect) {
    constexpr float kArtAspect = 0.5625f;
    if (aspect > kArtAspect) return aspect / kArtAspect;
    if (aspect < kArtAspect) return kArtAspect / aspect;
    return 1.0f;
}

TitleLayout titleLayout(float width, float height, float topInset, bool withResume) {
    const float e = width / kReferenceWidth;
    const float f = height / kReferenceHeight;
    const float shift = e * topInset;
    TitleLayout layout;
    layout.title = {0, 200 * f + shift, width, 756 * e};
    const float buttonW = 545 * e, buttonH = 171 * e;
    const float left = (width - buttonW) / 2;
    float top = height / 2 + (withResume ? -20 : 100) * f;
    const float gap = (withResume ? 80 : 120) * f;
    for (ScreenRect* button : {&layout.resume, &layout.start, &layout.record, &layout.rule}) {
        if (button == &layout.resume && !withResume) continue;
        *button = {left, top, buttonW, buttonH};
        top += buttonH + gap;
    }
    layout.setting = {width - 50 * e - 121 * e, 50 * e + shift, 121 * e, 124 * e};
    return layout;
}

}  // namespace koikoi::screens
