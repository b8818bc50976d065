#pragma once
// Screen-size arithmetic shared by the screens: the camera's field of view,
// the title background's cover scale, the title menu's rectangles and the
// scroll height of the list screens. Sizes are pixels of the real screen
// unless a name says "reference" (the 1242 × 2208 portrait layout).
namespace koikoi::screens {

inline constexpr float kReferenceWidth = 1242.0f;
inline constexpr float kReferenceHeight = 2208.0f;

// Vertical field of view in degrees for a camera |z| units from the table:
// narrow screens keep the table's visible width, wide ones its height.
float cameraFieldOfView(float aspect, float cameraDistance);

// Uniform scale that makes the 9:16 title background cover the screen.
float backgroundCoverScale(float aspect);

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // top-left corner, from the screen's top-left
};

struct TitleLayout {
    PixelRect title, start, record, rule, setting;
};

// The title menu for a screen of width × height pixels; topInset is the
// safe-area inset in reference units (0 on most screens).
TitleLayout titleLayout(float width, float height, float topInset);

// How far a list's content reaches beyond its visible area, in reference
// units: contentHeight − (visible height of the screen minus the title bar
// and the bottom strip).
float scrollOverflow(float contentHeight, float width, float height, float titleBar,
                     float bottomStrip);

}  // namespace koikoi::screens
