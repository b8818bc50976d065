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

namespace {
// The title background's wave band starts this far down the picture.
constexpr float kWaveTopInArt = (kReferenceHeight - 370) / kReferenceHeight;
// Where the wave band's top should stand on a screen taller than the
// reference's shape leaves room for: a fifth of the screen above the bottom.
constexpr float kWaveTopOnScreen = 0.8f;

float titleArtHeight(float width, float height) {
    return kReferenceHeight * backgroundCoverScale(width / height) * width / kReferenceWidth;
}
}  // namespace

float titleBackgroundTop(float width, float height) {
    // The picture covers the screen; where it is taller than the screen it
    // is raised so that its wave band still shows at the bottom, though
    // never so far that it leaves the screen's bottom bare.
    const float art = titleArtHeight(width, height);
    return std::clamp(kWaveTopOnScreen * height - kWaveTopInArt * art, height - art, 0.0f);
}

float titleWaveTop(float width, float height) {
    return titleBackgroundTop(width, height) + kWaveTopInArt * titleArtHeight(width, height);
}

TitleLayout titleLayout(float width, float height, float topInset, bool withResume) {
    const float e = width / kReferenceWidth;
    const float f = height / kReferenceHeight;
    // Sizes follow the smaller of the two scales, so that on a tablet or a
    // landscape window the logo and the buttons shrink with the height
    // instead of growing with the width past the room below.
    const float s = std::min(e, f);
    const float shift = s * topInset;
    TitleLayout layout;
    layout.setting = {width - 50 * s - 121 * s, 50 * s + shift, 121 * s, 124 * s};
    const float waveTop = titleWaveTop(width, height);
    // A landscape window sets the logo on the left and the buttons on the
    // right, both above the wave band; upright, the buttons stand below the logo.
    const bool landscape = width > height;
    float columnCentre = width / 2;
    float roomTop = 0;
    if (landscape) {
        const float t = std::min(0.5f * width / kReferenceWidth, 0.8f * (waveTop - shift) / 756);
        const float titleW = kReferenceWidth * t, titleH = 756 * t;
        layout.title = {0.3f * width - titleW / 2, shift + (waveTop - shift - titleH) / 2, titleW,
                        titleH};
        columnCentre = 0.72f * width;
        roomTop = layout.setting.y + layout.setting.h + 30 * s;
    } else {
        const float titleW = kReferenceWidth * s, titleH = 756 * s;
        layout.title = {(width - titleW) / 2, 200 * f * (s / e) + shift, titleW, titleH};
        roomTop = layout.title.y + layout.title.h + 30 * s;
    }

    // The buttons stand between the logo and the wave band, centred in that
    // room with even gaps; where the room is short they shrink to fit.
    const int count = withResume ? 4 : 3;
    const float roomBottom = waveTop - 30 * s;
    const float room = std::max(0.0f, roomBottom - roomTop);
    // Beside the logo a landscape window has the height to itself: its
    // buttons take a larger share of it.
    float buttonH = 171 * (landscape ? std::min(e, 1.5f * f) : s);
    const float idealGap = (withResume ? 80 : 120) * s, minGap = 24 * s;
    float gap = std::clamp((room - count * buttonH) / (count + 1), minGap, idealGap);
    if (count * buttonH + (count - 1) * gap > room) {
        gap = minGap;
        buttonH = std::max(0.0f, (room - (count - 1) * gap) / count);
    }
    const float buttonW = 545 * buttonH / 171;
    const float left = columnCentre - buttonW / 2;
    float top = roomTop + (room - (count * buttonH + (count - 1) * gap)) / 2;
    for (ScreenRect* button : {&layout.resume, &layout.start, &layout.record, &layout.rule}) {
        if (button == &layout.resume && !withResume) continue;
        *button = {left, top, buttonW, buttonH};
        top += buttonH + gap;
    }
    return layout;
}

}  // namespace koikoi::screens
