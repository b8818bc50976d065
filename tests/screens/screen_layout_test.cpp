// Screen-size arithmetic of the title menu, the camera and the list screens.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "screens/ScreenLayout.h"

namespace koikoi::screens {
namespace {

TEST(ScreenLayout, FieldOfViewKeepsWidthOnNarrowScreensAndHeightOnWideOnes) {
    const float z = 10;
    auto halfExtent = [&](float fov) {
        return std::tan(fov / 2 * std::numbers::pi_v<float> / 180) * z;
    };
    // Narrow screens: visible half-width = half-height × aspect stays the same.
    const float narrowA = 0.46f, narrowB = 0.5625f;
    EXPECT_NEAR(halfExtent(cameraFieldOfView(narrowA, z)) * narrowA,
                halfExtent(cameraFieldOfView(narrowB, z)) * narrowB, 1e-4);
    // Wide screens: the visible height is the same for any aspect.
    EXPECT_FLOAT_EQ(cameraFieldOfView(0.75f, z), cameraFieldOfView(1.0f, z));
    // The two rules meet at the reference screen's shape; the camera's side does not matter.
    EXPECT_NEAR(cameraFieldOfView(0.5625f, z), cameraFieldOfView(0.66f, z), 1e-3);
    EXPECT_FLOAT_EQ(cameraFieldOfView(0.5f, -z), cameraFieldOfView(0.5f, z));
}

TEST(ScreenLayout, BackgroundCoversTheScreen) {
    const struct {
        float aspect, scale;
    } cases[] = {{0.5625f, 1.0f}, {0.75f, 1.3333f}, {0.4615f, 1.2189f}, {1.0f, 1.7778f}};
    for (const auto& c : cases)
        EXPECT_NEAR(backgroundCoverScale(c.aspect), c.scale, 1e-3) << c.aspect;
}

bool apart(const ScreenRect& a, const ScreenRect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

TEST(ScreenLayout, TitleMenuOnTheReferenceScreenAndWithAnInset) {
    const TitleLayout ref = titleLayout(1242, 2208, 0);
    EXPECT_FLOAT_EQ(ref.title.y, 200);
    EXPECT_FLOAT_EQ(ref.title.h, 756);
    EXPECT_FLOAT_EQ(ref.start.w, 545);
    EXPECT_FLOAT_EQ(ref.start.x, (1242 - 545) / 2.0f);
    EXPECT_FLOAT_EQ(ref.setting.x + ref.setting.w, 1242 - 50);
    EXPECT_FLOAT_EQ(ref.setting.y, 50);
    EXPECT_FLOAT_EQ(ref.resume.h, 0);

    // Half size scales everything; an inset moves the title and the settings
    // button down by itself, and the stack below the title no further.
    EXPECT_FLOAT_EQ(titleLayout(621, 1104, 0).start.y, ref.start.y / 2);
    const TitleLayout half = titleLayout(621, 1104, 40);
    EXPECT_FLOAT_EQ(half.start.w, 545 / 2.0f);
    EXPECT_GE(half.start.y, ref.start.y / 2);
    EXPECT_LE(half.start.y, ref.start.y / 2 + 20);
    EXPECT_FLOAT_EQ(half.title.y, 100 + 20);
    EXPECT_FLOAT_EQ(half.setting.y, 25 + 20);
}

// From a 9:21 phone to a 4:3 tablet and a landscape window, with and without
// Continue: the logo, the settings button and every menu button lie apart,
// whole on the screen, the menu above the background's wave band, and no
// button is too small to tap.
TEST(ScreenLayout, TitleStackFitsEveryShape) {
    const struct {
        float w, h, inset;
    } screens[] = {{720, 1600, 0},   {1080, 1920, 0},  {1080, 2520, 90}, {1242, 2208, 0},
                   {1242, 2688, 90}, {1536, 2048, 0},  {1620, 2160, 0},  {2048, 2732, 0},
                   {1600, 1000, 0},  {1920, 1080, 0},  {2208, 1242, 0},  {1000, 1000, 0}};
    for (const auto& screen : screens) {
        for (const bool resume : {false, true}) {
            SCOPED_TRACE(std::to_string(int(screen.w)) + "x" + std::to_string(int(screen.h)) +
                         (resume ? " with Continue" : ""));
            const TitleLayout t = titleLayout(screen.w, screen.h, screen.inset, resume);
            std::vector<const ScreenRect*> parts = {&t.title, &t.setting, &t.start, &t.record, &t.rule};
            if (resume) parts.push_back(&t.resume);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const ScreenRect& r = *parts[i];
                EXPECT_GE(r.x, 0) << i;
                EXPECT_GE(r.y, 0) << i;
                EXPECT_LE(r.x + r.w, screen.w + 0.01f) << i;
                EXPECT_LE(r.y + r.h, screen.h + 0.01f) << i;
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_TRUE(apart(r, *parts[j])) << i << " meets " << j;
            }
            for (const ScreenRect* button : {&t.start, &t.record, &t.rule, resume ? &t.resume : &t.start}) {
                EXPECT_LE(button->y + button->h, titleWaveTop(screen.w, screen.h));
                EXPECT_GE(button->h, 0.06f * std::min(screen.w, screen.h));
            }
            // The background covers the screen and shows its wave band.
            EXPECT_LE(titleBackgroundTop(screen.w, screen.h), 0);
            EXPECT_LT(titleWaveTop(screen.w, screen.h), screen.h);
        }
    }
}

}  // namespace
}  // namespace koikoi::screens
