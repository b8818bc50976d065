// Endless loops come to rest on a screen where nothing else moves and no
// input comes, in their start pose, and the frames stop being presented;
// input or any other motion wakes them where they stood. Tweens that end
// never rest. While only the loops move, their frames are drawn at the
// loops' lower rate; input or other motion brings back the full rate at once.
#include <gtest/gtest.h>

#include "../support/fake_backend.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace koikoi::engine {
namespace {

constexpr double kFrame = 1.0 / 60;

struct EndlessRestTest : ::testing::Test {
    EndlessRestTest() {
        glow = &engine.world().createChild("glow");
        glow->addSprite().texture = 3;
        spinner = &engine.world().createChild("spinner");
        spinner->addSprite().texture = 4;
        // A breathing frame and a turning circle, as a playable card shows.
        engine.tweens().fade(*glow, 0.4f, 0.5).ease(Ease::InOutSine).loops(kEndless, LoopType::Yoyo);
        engine.tweens().rotate(*spinner, {0, 0, 90}, 1.0).ease(Ease::Linear).loops(kEndless, LoopType::Incremental);
    }
    float alpha() const { return glow->sprite()->color.a; }
    float turn() const { return spinner->localEuler.z; }
    // Frames presented while running `seconds`.
    int run(double seconds) {
        const int before = backend.renderer.frames;
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) engine.frame(kFrame);
        return backend.renderer.frames - before;
    }

    test::FakeBackend backend;
    Engine engine{backend.renderer, backend.audio, backend.platform};
    Node* glow = nullptr;
    Node* spinner = nullptr;
};

TEST_F(EndlessRestTest, LoopsRestInTheirStartPoseAfterTheStillTimeAndStopPresenting) {
    const double after = engine.endlessRest().after();
    ASSERT_GE(after, 5.0);
    ASSERT_LE(after, 10.0);
    // Before the still time the loops move: every frame for a moment, then at the loops' rate.
    const double settle = EndlessRest::kSettle;
    EXPECT_NEAR(run(after - 0.5),
                settle * 60 + (after - 0.5 - settle) * EndlessRest::kLoopFrameRate, 3);
    EXPECT_FALSE(engine.endlessRest().resting());
    // They finish their cycle (a yoyo of two 0.5 s legs, a 1 s step) and hold.
    run(2.0);
    EXPECT_TRUE(engine.endlessRest().resting());
    EXPECT_FLOAT_EQ(1.0f, alpha());
    EXPECT_NEAR(0.0f, std::fmod(turn(), 90.0f), 1e-3f);
    const float heldTurn = turn();
    EXPECT_EQ(0, run(30.0));
    EXPECT_FLOAT_EQ(1.0f, alpha());
    EXPECT_FLOAT_EQ(heldTurn, turn());
}

TEST_F(EndlessRestTest, InputOrNewMotionWakesTheLoopsWhereTheyStood) {
    struct Case {
        const char* what;
        void (*wake)(EndlessRestTest&);
    };
    const Case cases[] = {
        {"a touch", [](EndlessRestTest& t) { t.backend.platform.pointer(PointerPhase::Began, 10, 10); }},
        {"a mouse move", [](EndlessRestTest& t) { t.backend.platform.pointer(PointerPhase::Moved, 20, 10); }},
        {"the back key",
         [](EndlessRestTest& t) { t.backend.platform.queued.push_back({.kind = PlatformEvent::Kind::Back}); }},
        {"a tween that ends",
         [](EndlessRestTest& t) {
             Node& other = t.engine.world().createChild("other");
             other.addSprite().texture = 5;
             t.engine.tweens().moveLocal(other, {1, 0, 0}, 0.3);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(engine.endlessRest().after() + 2.0);
        ASSERT_TRUE(engine.endlessRest().resting());
        ASSERT_EQ(0, run(1.0));
        const float heldTurn = turn();
        c.wake(*this);
        engine.frame(kFrame);
        EXPECT_FALSE(engine.endlessRest().resting());
        // The loops go on from the held pose: a frame's worth of change, no jump.
        engine.frame(kFrame);
        EXPECT_NEAR(heldTurn + 2 * 90 * kFrame, turn(), 0.05f);
        EXPECT_LT(alpha(), 1.0f);
        EXPECT_GT(alpha(), 0.98f);
        // Every frame until the settle time passes, then the loops' rate.
        const double settle = EndlessRest::kSettle - 3 * kFrame;
        EXPECT_EQ(run(settle), static_cast<int>(settle * 60 + 0.5));
        run(0.5);  // a woken tween's own motion ends, and the settle time after it
        EXPECT_NEAR(run(1.0), EndlessRest::kLoopFrameRate, 2);
    }
}

TEST_F(EndlessRestTest, OtherMotionBesideTheLoopsIsDrawnEveryFrame) {
    struct Case {
        const char* what;
        void (*each)(EndlessRestTest&);  // before each frame
    };
    const Case cases[] = {
        {"a tween that ends", [](EndlessRestTest&) {}},
        {"motion noted frame by frame", [](EndlessRestTest& t) { t.engine.noteMotion(); }},
        {"the mouse moving", [](EndlessRestTest& t) { t.backend.platform.pointer(PointerPhase::Moved, 20, 10); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(2.0);  // settled: loops alone
        Node& other = engine.world().createChild("other");
        other.addSprite().texture = 5;
        other.localPosition.x = 0;
        if (c.each == cases[0].each) engine.tweens().moveLocal(other, {100, 0, 0}, 3.0).ease(Ease::Linear);
        const int before = backend.renderer.frames;
        for (int i = 0; i < 120; ++i) {
            c.each(*this);
            if (c.each != cases[0].each) other.localPosition.x += 1;  // moved by hand each frame
            engine.frame(kFrame);
        }
        EXPECT_GE(backend.renderer.frames - before, 119);
        engine.world().removeChild(other);
    }
}

TEST_F(EndlessRestTest, TweensThatEndNeverRestAndKeepTheLoopsAwake) {
    // A slow move longer than the still time runs to its end on time.
    Node& slow = engine.world().createChild("slow");
    slow.addSprite().texture = 6;
    const double length = engine.endlessRest().after() + 4.0;
    engine.tweens().moveLocal(slow, {8, 0, 0}, length).ease(Ease::Linear);
    run(length / 2);
    EXPECT_NEAR(4.0f, slow.localPosition.x, 0.05f);
    EXPECT_FALSE(engine.endlessRest().resting());
    run(length / 2 + kFrame);
    EXPECT_FLOAT_EQ(8.0f, slow.localPosition.x);
    // The loops moved all along; the still time counts from the move's end.
    EXPECT_FALSE(engine.endlessRest().resting());
    run(engine.endlessRest().after() + 2.0);
    EXPECT_TRUE(engine.endlessRest().resting());
}

TEST_F(EndlessRestTest, NoStillTimeKeepsTheLoopsGoing) {
    engine.endlessRest().setAfter(0);
    const double seconds = EndlessRest::kDefaultAfter + 5.0;
    EXPECT_NEAR(run(seconds), EndlessRest::kSettle * 60 + (seconds - EndlessRest::kSettle) * EndlessRest::kLoopFrameRate, 3);
    EXPECT_FALSE(engine.endlessRest().resting());
}

}  // namespace
}  // namespace koikoi::engine
