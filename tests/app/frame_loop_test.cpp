// The binary's frame loop, driving a fake game: virtual steps, the screenshot
// frame, quitting and the real-time pace.
#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <vector>

#include "app/FrameLoop.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

// Stands in for the game behind FrameHost: it records each update and render the loop asks for, so
// the tests can check the loop's order and timing without any real screens.
class FakeGame : public FrameHost {
public:
    FakeGame(engine::Renderer& renderer, engine::SdlPlatform& platform) : renderer_(renderer), platform_(platform) {}
    void update(double dt) override {
        steps.push_back(dt);
        // Read in the same call as dt, so clockAtUpdate[i] is the platform time at which steps[i]
        // arrived; the real-time test compares the two by index.
        clockAtUpdate.push_back(platform_.realSeconds());
    }
    void render() override {
        ++renders;
        // Fills the frame with opaque green, the colour the screenshot test looks for in the saved
        // picture.
        renderer_.beginFrame(engine::Color{0, 1, 0, 1});
        renderer_.endFrame();
    }
    // Counts updates, the start-up one included: with quitAfter at 10 this turns true once the
    // tenth update has run. A negative value never quits.
    bool quitRequested() const override { return quitAfter >= 0 && static_cast<int>(steps.size()) >= quitAfter; }
    int targetFrameRate() const override { return rate; }

    std::vector<double> steps;
    std::vector<double> clockAtUpdate;
    int renders = 0;
    int quitAfter = -1;
    int rate = 60;

private:
    engine::Renderer& renderer_;
    engine::SdlPlatform& platform_;
};

std::unique_ptr<engine::SdlRenderer> smallScreen() {
    engine::RendererOptions options;
    options.width = 36;
    options.height = 64;
    return engine::SdlRenderer::create(options);
}

engine::PlatformOptions clock(bool virtualClock) {
    engine::PlatformOptions options;
    options.virtualClock = virtualClock;
    return options;
}

// The game keeps references to the renderer and the platform, so both must stay declared before
// it: members are built in this order and destroyed in reverse.
struct Rig {
    std::unique_ptr<engine::SdlRenderer> renderer;
    engine::SdlPlatform platform;
    FakeGame game;
    explicit Rig(bool virtualClock)
        : renderer(smallScreen()), platform(clock(virtualClock)),
          game(*renderer, platform) {}
};

TEST(FrameLoop, AScreenshotRunStepsExactlyToItsTimeAndSavesThatFrame) {
    struct Case {
        double at;
        // The counts fit steps of 1/60 s: 0.5 s takes 30 steps, plus the start-up update makes 31.
        // A time between steps is rounded up, so 0.01 s still takes one whole step and gives 2.
        std::size_t updates;  // the start-up update of 0 s included
    } cases[] = {{0, 1}, {0.5, 31}, {2.0, 121}, {0.01, 2}};
    for (const Case& c : cases) {
        test::TempDir dir;
        Rig rig(true);
        AppOptions options;
        options.screenshotFile = dir.file("shot.png");
        options.screenshotAt = c.at;
        EXPECT_EQ(runFrameLoop(rig.game, *rig.renderer, rig.platform, options), 0);
        ASSERT_EQ(rig.game.steps.size(), c.updates) << c.at;
        EXPECT_EQ(rig.game.steps.front(), 0.0);
        // Compared exactly, not nearly: the loop must pass the constant itself, not a difference
        // of clock readings that could carry rounding.
        for (std::size_t i = 1; i < rig.game.steps.size(); ++i) EXPECT_EQ(rig.game.steps[i], kVirtualStep);
        EXPECT_EQ(rig.game.renders, 1) << "off screen, only the shot's frame is drawn";
        // Real time moved in step with game time.
        EXPECT_NEAR(rig.platform.realSeconds(), static_cast<double>(c.updates - 1) * kVirtualStep, 1e-9);
        const auto shot = engine::readPng(options.screenshotFile);
        ASSERT_TRUE(shot) << c.at;
        EXPECT_EQ(shot->width, 36);
        EXPECT_EQ(shot->at(5, 5), (engine::Rgba{0, 255, 0, 255}));
    }
}

TEST(FrameLoop, AnUnwritableScreenshotFailsTheRun) {
    Rig rig(true);
    AppOptions options;
    // The folder does not exist, so the file cannot be created, and the loop must report that in
    // its return value.
    options.screenshotFile = "/nonexistent-folder/shot.png";
    EXPECT_EQ(runFrameLoop(rig.game, *rig.renderer, rig.platform, options), 1);
}

TEST(FrameLoop, QuittingEndsAFastRunWithoutAShot) {
    test::TempDir dir;
    Rig rig(true);
    rig.game.quitAfter = 10;
    AppOptions options;
    options.fast = true;
    options.headless = true;
    EXPECT_EQ(runFrameLoop(rig.game, *rig.renderer, rig.platform, options), 0);
    EXPECT_EQ(rig.game.steps.size(), 10u);
    EXPECT_EQ(rig.game.renders, 0);
    // A shot asked for later than the game quits is never taken.
    Rig late(true);
    // Five updates cover only four virtual steps, far short of the 10 s asked for below. The
    // options still carry fast and headless from the first run.
    late.game.quitAfter = 5;
    options.screenshotFile = dir.file("late.png");
    options.screenshotAt = 10;
    EXPECT_EQ(runFrameLoop(late.game, *late.renderer, late.platform, options), 0);
    EXPECT_FALSE(std::filesystem::exists(options.screenshotFile));
}

TEST(FrameLoop, RealTimeStepsFollowTheClockAtTheTargetRate) {
    Rig rig(false);
    rig.game.quitAfter = 6;
    rig.game.rate = 50;  // 20 ms a frame
    AppOptions options;
    options.headless = true;
    EXPECT_EQ(runFrameLoop(rig.game, *rig.renderer, rig.platform, options), 0);
    ASSERT_EQ(rig.game.steps.size(), 6u);
    // Starts at the second update, leaving out the gap after the start-up one. Updates 1 to 5 span
    // four frames, so at 20 ms each at least 80 ms must pass, less 2 ms of tolerance.
    const double spanned = rig.game.clockAtUpdate.back() - rig.game.clockAtUpdate[1];
    EXPECT_GE(spanned, 4 * 0.02 - 0.002) << "frames were not paced to the target rate";
    // The steps add up to the real time between the first and last updates.
    const double total = std::accumulate(rig.game.steps.begin(), rig.game.steps.end(), 0.0);
    // The total includes the first step, which has no clock interval before it here, so that step
    // has to be close to zero for the sums to agree.
    EXPECT_NEAR(total, rig.game.clockAtUpdate.back() - rig.game.clockAtUpdate[0], 0.002);
    for (double dt : rig.game.steps) EXPECT_LE(dt, kLongestStep);
}

}  // namespace
}  // namespace koikoi::app
