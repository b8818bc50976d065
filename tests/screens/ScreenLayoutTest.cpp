// Screen-size arithmetic of the title menu, the camera and the list screens.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

TEST(ScreenLayout, TitleMenuOnTheReferenceScreenAndWithAnInset) {
    const TitleLayout ref = titleLayout(1242, 2208, 0);
    EXPECT_FLOAT_EQ(ref.title.y, 200);
    EXPECT_FLOAT_EQ(ref.title.h, 756);
    EXPECT_FLOAT_EQ(ref.start.x, (1242 - 545) / 2.0f);
    EXPECT_FLOAT_EQ(ref.start.y, 1104 + 100);
    // Buttons stack downwards without touching.
    EXPECT_GT(ref.record.y, ref.start.y + ref.start.h);
    EXPECT_GT(ref.rule.y, ref.record.y + ref.record.h);
    EXPECT_LT(ref.rule.y + ref.rule.h, 2208);
    EXPECT_FLOAT_EQ(ref.setting.x + ref.setting.w, 1242 - 50);
    EXPECT_FLOAT_EQ(ref.setting.y, 50);

    // Half size scales everything; an inset moves only the title and the settings button.
    const TitleLayout half = titleLayout(621, 1104, 40);
    EXPECT_FLOAT_EQ(half.start.w, 545 / 2.0f);
    EXPECT_FLOAT_EQ(half.start.y, ref.start.y / 2);
    EXPECT_FLOAT_EQ(half.title.y, 100 + 20);
    EXPECT_FLOAT_EQ(half.setting.y, 25 + 20);

    // With Continue at the head, four buttons stack between the title and
    // the bottom edge without touching, on the reference and on a taller
    // screen with an inset; without it there is none.
    EXPECT_FLOAT_EQ(ref.resume.h, 0);
    const struct {
        float w, h, inset;
    } screens[] = {{1242, 2208, 0}, {1242, 2688, 90}};
    for (const auto& screen : screens) {
        const TitleLayout four = titleLayout(screen.w, screen.h, screen.inset, true);
        EXPECT_GT(four.resume.y, four.title.y + four.title.h);
        EXPECT_GT(four.start.y, four.resume.y + four.resume.h);
        EXPECT_GT(four.record.y, four.start.y + four.start.h);
        EXPECT_GT(four.rule.y, four.record.y + four.record.h);
        EXPECT_LT(four.rule.y + four.rule.h, screen.h - 100);
    }
}

}  // namespace
}  // namespace koikoi::screens
