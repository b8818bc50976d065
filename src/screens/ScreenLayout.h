#pragma once
// Screen-size arithmetic of the title menu and the camera: the field of view,
// the background's cover scale and the rectangles of the title and buttons. Sizes are pixels of the
// real screen unless a name says "reference" (the 1242 × 2208 portrait layout).
namespace koikoi::screens {

inline constexpr float kReferenceWidth = 1242.0f;
inline constexpr float kReferenceHeight = 2208.0f;

// The camera's vertical field of view in degrees for a screen of aspect
// width / height, the camera |z| units from the table: narrow screens keep
// the reference's visible width, wider ones the reference's height.
float cameraFieldOfView(float aspect, float cameraDistance);

// Uniform scale that makes the 9:16 title background cover the screen.
float backgroundCoverScale(float aspect);

// The title background's top edge and its wave band's top, in pixels from
// the screen's top: the picture covers the screen and, on screens squarer
// than it, rises until the wave band shows along the bottom.
float titleBackgroundTop(float width, float height);
float titleWaveTop(float width, float height);

struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner, from the screen's top-left
};

struct TitleLayout {
    ScreenRect title, start, record, rule, setting;
    ScreenRect resume;  // the Continue button, when it is shown (else empty)
};

// The title menu for a screen of width × height pixels; topInset is the
// safe-area inset in reference units (0 on most screens). With `withResume`
// a Continue button heads the stack. Sizes follow the smaller of the width's
// and the height's scale; the stack fills the room between the logo and the
// wave band, shrinking its gaps and then its buttons where the room is short.
TitleLayout titleLayout(float width, float height, float topInset, bool withResume = false);

}  // namespace koikoi::screens
