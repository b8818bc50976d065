// How long the frame loop may sleep (Engine::quietFor): never while anything
// changes or is held, else until the next scheduled call, at most a second.
#include <gtest/gtest.h>

#include "../support/fake_backend.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace koikoi::engine {
namespace {

constexpr double kFrame = 1.0 / 60;

struct QuietFramesTest : ::testing::Test {
    QuietFramesTest() {
        card.addSprite().texture = 9;
        engine.frame(kFrame);  // draws the card
    }
    // A frame that repeats the last one drawn.
    double stillFrame() {
        engine.frame(kFrame);
        return engine.quietFor();
    }
    test::FakeBackend backend;
    Engine engine{backend.renderer, backend.audio, backend.platform};
    Node& card = engine.world().createChild("card");
};

TEST_F(QuietFramesTest, AFrameThatDrewIsFollowedAtOnceAndAStillOneSleepsUpToTheLongest) {
    EXPECT_EQ(0, engine.quietFor());
    EXPECT_EQ(Engine::kLongestQuiet, stillFrame());
    card.localPosition.x = 1;
    EXPECT_EQ(0, stillFrame());  // it drew the move
    EXPECT_EQ(Engine::kLongestQuiet, stillFrame());
}

TEST_F(QuietFramesTest, ASleepEndsWhenTheNextCallIsDueInGameOrRealTime) {
    int calls = 0;
    engine.scheduler().invoke(this, "soon", 0.3, [&] { ++calls; });  // due at 0.3 s + a frame
    EXPECT_NEAR(0.3 - kFrame, stillFrame(), 1e-9);
    engine.clock().setTimeScale(2);  // game time runs twice as fast
    EXPECT_NEAR((0.3 + kFrame - 4 * kFrame) / 2, stillFrame(), 1e-9);
    engine.clock().setTimeScale(0);  // stopped: a game-time call never falls due
    EXPECT_EQ(Engine::kLongestQuiet, stillFrame());
    engine.scheduler().sequence(this, "real").waitReal(0.2).call([&] { ++calls; });
    EXPECT_NEAR(0.2 - kFrame, stillFrame(), 1e-9);
    EXPECT_EQ(0, calls);
}

TEST_F(QuietFramesTest, NothingSleepsWhileATweenMovesATouchIsDownOrWorkAsksToStayAwake) {
    engine.tweens().moveLocal(card, {0, 0, 0}, 0.5);  // moves nothing yet still runs
    EXPECT_EQ(0, stillFrame());
    engine.tweens().kill(card);
    EXPECT_EQ(Engine::kLongestQuiet, stillFrame());

    backend.platform.pointer(PointerPhase::Began, 5, 5);
    EXPECT_EQ(0, stillFrame());
    EXPECT_EQ(0, stillFrame());  // held still
    backend.platform.pointer(PointerPhase::Ended, 5, 5);
    engine.frame(kFrame);
    EXPECT_EQ(Engine::kLongestQuiet, stillFrame());

    engine.addFrameHandler(card, [&] { engine.stayAwake(); });
    EXPECT_EQ(0, stillFrame());
}

TEST_F(QuietFramesTest, AnEndlessLoopKeepsFramesComingUntilItHoldsItsRestPose) {
    engine.endlessRest().setAfter(1.0);
    engine.tweens().scale(card, 1.2f, 0.4).loops(kEndless, LoopType::Yoyo);
    double quiet = 0;
    int frames = 0;
    for (; frames < 600 && quiet == 0; ++frames) quiet = stillFrame();
    // Rested after a second of stillness, held at the end of its yoyo cycle.
    EXPECT_GT(frames * kFrame, 1.0);
    EXPECT_LT(frames * kFrame, 1.0 + 0.8 + 0.1);
    EXPECT_EQ(Engine::kLongestQuiet, quiet);
    EXPECT_EQ(1.0f, card.localScale.x);
}

}  // namespace
}  // namespace koikoi::engine
